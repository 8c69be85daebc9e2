# SPDX-License-Identifier: GPL-3.0-or-later
# What configuring the tree asks of a machine, with GoogleTest hidden from CMake as if it were not
# installed (CMAKE_DISABLE_FIND_PACKAGE_GTest):
#   - the README's Install configure builds the game and no tests, with Tahoma taken from the
#     folder TAVIX_TAHOMA_DIR names;
#   - asking for the tests fails, and says that GoogleTest is what is missing;
#   - a TAVIX_TAHOMA_DIR without the font fails, and names the variable.
# Configure only: the build itself is the same as every other build's.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DCXX_COMPILER=... -DTAHOMA_DIR=...
#         -P check_configure.cmake
include(${CMAKE_CURRENT_LIST_DIR}/expect.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(fonts ${WORK_DIR}/fonts)
file(MAKE_DIRECTORY ${fonts} ${WORK_DIR}/no-fonts)
file(COPY ${TAHOMA_DIR}/tahoma.ttf ${TAHOMA_DIR}/tahomabd.ttf DESTINATION ${fonts})

# configure(NAME RESULT_VARIABLE OUTPUT_VARIABLE ARGS...): configures the tree into WORK_DIR/NAME.
function(configure name rc_var out_var)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/${name} -G ${GENERATOR}
      -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${rc_var} ${rc} PARENT_SCOPE)
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

configure(install rc text -DCMAKE_BUILD_TYPE=Release -DTAVIX_TAHOMA_DIR=${fonts})
string(REGEX MATCH "CMake Error.*" errors "${text}")
expect_equal("the README's Install configure without GoogleTest: exit code (${errors})" "${rc}" 0)
if(rc EQUAL 0)
  file(STRINGS ${WORK_DIR}/install/CMakeCache.txt testing REGEX "^BUILD_TESTING:")
  expect_equal("BUILD_TESTING of the README's Install configure" "${testing}" "BUILD_TESTING:BOOL=OFF")
  if(EXISTS ${WORK_DIR}/install/tests)
    expect_fail("the README's Install configure set up the tests")
  endif()
  file(STRINGS ${WORK_DIR}/install/CMakeCache.txt tahoma REGEX "^TAVIX_TAHOMA_DIR:")
  expect_equal("TAVIX_TAHOMA_DIR of the README's Install configure" "${tahoma}" "TAVIX_TAHOMA_DIR:PATH=${fonts}")
endif()

configure(tests rc text -DBUILD_TESTING=ON -DTAVIX_TAHOMA_DIR=${fonts})
if(rc EQUAL 0)
  expect_fail("asking for the tests without GoogleTest configured")
endif()
expect_match("the failure when the tests are asked for without GoogleTest" "${text}" "need GoogleTest.*libgtest-dev")

configure(no-tahoma rc text -DTAVIX_TAHOMA_DIR=${WORK_DIR}/no-fonts)
if(rc EQUAL 0)
  expect_fail("a TAVIX_TAHOMA_DIR without Tahoma configured")
endif()
expect_match("the failure when Tahoma is missing" "${text}" "tahoma.ttf is not in[ \n]+TAVIX_TAHOMA_DIR")

expect_done()
