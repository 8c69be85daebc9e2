# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metainfo passes appstreamcli's pedantic validation with no remark at all (error,
# warning, info or pedantic), but one: the developer is named the way AppStream 1.0 asks, in a
# <developer> element with an id, and a validator older than 1.0 (Debian 12's 0.16) does not know
# that element and says so in one info line. The old <developer_name> would do for 0.16 and is
# what 1.0 reports as deprecated, so no one file is silent on both.
#   cmake -DAPPSTREAMCLI=... -DMETAINFO=... -P check_metainfo.cmake
include(${CMAKE_CURRENT_LIST_DIR}/expect.cmake)

expect_run(version ${APPSTREAMCLI} --version)
string(REGEX MATCH "[0-9]+\\.[0-9]+(\\.[0-9]+)?" version "${version}")
# --no-net: the screenshot's address is not fetched, so the test needs no network.
execute_process(COMMAND ${APPSTREAMCLI} validate --pedantic --no-net --explain ${METAINFO}
  RESULT_VARIABLE rc OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("appstreamcli ${version}:\n${report}")
if(NOT rc EQUAL 0)
  expect_fail("appstreamcli found the metainfo invalid (${rc})")
endif()
string(REGEX MATCHALL "(^|\n)[EWIP]: [^\n]*" remarks "${report}")
foreach(remark IN LISTS remarks)
  string(STRIP "${remark}" remark)
  if(version VERSION_LESS 1.0 AND remark MATCHES "^I: [^:]+:[0-9]+: unknown-tag developer$")
    continue()
  endif()
  expect_fail("appstreamcli ${version} remarks: ${remark}")
endforeach()
file(READ ${METAINFO} metainfo)
expect_match("metainfo developer" "${metainfo}"
  "<developer id=\"io\\.github\\.tavix\">[ \n]*<name>The Tavix developers</name>[ \n]*</developer>")
expect_no_match("metainfo" "${metainfo}" "<developer_name>")
expect_done()
