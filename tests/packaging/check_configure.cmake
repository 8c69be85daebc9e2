# SPDX-License-Identifier: GPL-3.0-or-later
# What configuring the tree asks of a machine, with GoogleTest hidden from CMake as if it were not
# installed (CMAKE_DISABLE_FIND_PACKAGE_GTest), in a copy of the files git tracks (as a clone has
# them):
#   - the README's Install configure builds the game and no tests, and needs no font from the
#     machine: Tahoma is the tree's own;
#   - asking for the tests fails, and says that GoogleTest is what is missing;
#   - a font file of the tree that is not the one the program is drawn with fails: one byte added
#     to tahomabd.ttf fails the next build of a tree configured before (the build configures again)
#     and a fresh configure, each naming the file and its SHA-256; a missing tahoma.ttf fails the
#     configure and says it is missing.
# Configure only: the build itself is the same as every other build's.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DCXX_COMPILER=...
#         -P check_configure.cmake
include(${CMAKE_CURRENT_LIST_DIR}/expect.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(source ${WORK_DIR}/source)
expect_run(tracked git -C ${SOURCE_DIR} ls-files --cached)
file(WRITE ${WORK_DIR}/tracked.txt "${tracked}")
file(MAKE_DIRECTORY ${source})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${WORK_DIR}/source.tar --files-from=${WORK_DIR}/tracked.txt
  WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${WORK_DIR}/source.tar
  WORKING_DIRECTORY ${source} COMMAND_ERROR_IS_FATAL ANY)

# run(RESULT_VARIABLE OUTPUT_VARIABLE COMMAND...): its stdout and stderr, every run of spaces and
# line ends as one space (CMake wraps the lines of an error message).
function(run rc_var out_var)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE text)
  string(REGEX REPLACE "[ \n]+" " " text "${text}")
  set(${rc_var} ${rc} PARENT_SCOPE)
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# configure(NAME RESULT_VARIABLE OUTPUT_VARIABLE ARGS...): configures the copy into WORK_DIR/NAME.
function(configure name rc_var out_var)
  run(rc text ${CMAKE_COMMAND} -S ${source} -B ${WORK_DIR}/${name} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON ${ARGN})
  set(${rc_var} ${rc} PARENT_SCOPE)
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

configure(install rc text -DCMAKE_BUILD_TYPE=Release)
string(REGEX MATCH "CMake Error.*" errors "${text}")
expect_equal("the README's Install configure without GoogleTest: exit code (${errors})" "${rc}" 0)
if(rc EQUAL 0)
  file(STRINGS ${WORK_DIR}/install/CMakeCache.txt testing REGEX "^BUILD_TESTING:")
  expect_equal("BUILD_TESTING of the README's Install configure" "${testing}" "BUILD_TESTING:BOOL=OFF")
  if(EXISTS ${WORK_DIR}/install/tests)
    expect_fail("the README's Install configure set up the tests")
  endif()
endif()

configure(tests rc text -DBUILD_TESTING=ON)
if(rc EQUAL 0)
  expect_fail("asking for the tests without GoogleTest configured")
endif()
expect_match("the failure when the tests are asked for without GoogleTest" "${text}" "need GoogleTest.*libgtest-dev")

# One byte more: the file's SHA-256 is another. The build of the tree configured above first checks
# whether it must configure again (the step each generator runs before any target), and must fail.
set(bold ${source}/app/fonts/tahomabd.ttf)
file(APPEND ${bold} "x")
file(SHA256 ${bold} changed_sha256)
set(changed_failure
  "tahomabd\\.ttf is not the Tahoma the program is drawn with: its SHA-256 is ${changed_sha256}")
if(GENERATOR MATCHES "Ninja")
  set(regenerate build.ninja)
else()
  set(regenerate cmake_check_build_system)
endif()
run(rc text ${CMAKE_COMMAND} --build ${WORK_DIR}/install --target ${regenerate})
if(rc EQUAL 0)
  expect_fail("the build after tahomabd.ttf changed succeeded")
endif()
expect_match("the build's failure after tahomabd.ttf changed" "${text}" "${changed_failure}")

configure(changed-font rc text)
if(rc EQUAL 0)
  expect_fail("a changed tahomabd.ttf configured")
endif()
expect_match("the failure of a changed tahomabd.ttf" "${text}" "${changed_failure}")

file(REMOVE ${source}/app/fonts/tahoma.ttf)
configure(missing-font rc text)
if(rc EQUAL 0)
  expect_fail("a tree without tahoma.ttf configured")
endif()
expect_match("the failure of a missing tahoma.ttf" "${text}" "tahoma\\.ttf is missing")

expect_done()
