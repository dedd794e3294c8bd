# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints why each skipped test was skipped, which ctest's own summary does
# not say: the reasons come from ctest's JUnit report (ctest --output-junit),
# which holds each skipped test's output. tests/run_ctest.sh runs it after
# the tests.
#   cmake -DJUNIT=.../junit.xml -P SkipReasons.cmake
cmake_minimum_required(VERSION 3.25)
# No report: ctest ran no test, or this is the post-test command that build
# folders configured before the report was used still hold.
if(NOT EXISTS "${JUNIT}")
  return()
endif()
file(READ "${JUNIT}" report)

# The report's text is XML with the five entities; the output of a test,
# once escaped, holds no "<", so every field below ends at the next "<".
function(unescape variable text)
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

set(reasons "")
string(FIND "${report}" "<testcase " at)
while(at GREATER -1)
  # A test's record runs up to the next test's, whatever it holds between.
  string(SUBSTRING "${report}" ${at} -1 report)
  string(SUBSTRING "${report}" 1 -1 after)
  string(FIND "${after}" "<testcase " at)
  if(at GREATER -1)
    math(EXPR length "${at} + 1")
    string(SUBSTRING "${report}" 0 ${length} record)
    math(EXPR at "${at} + 1")
  else()
    set(record "${report}")
  endif()
  # Tests skipped by their output or their exit status; ctest itself names
  # the cause of the others that did not run (disabled, no executable).
  if(NOT record MATCHES "<skipped message=\"SKIP_")
    continue()
  endif()
  string(REGEX MATCH "^<testcase name=\"([^\"]*)\"" name "${record}")
  unescape(name "${CMAKE_MATCH_1}")
  set(output "")
  if(record MATCHES "<system-out>([^<]*)</system-out>")
    unescape(output "\n${CMAKE_MATCH_1}")
  endif()
  # GoogleTest: "file:line: Skipped" and the reason, up to "[  SKIPPED ]";
  # Qt Test: "SKIP   : test() reason"; a script: "SKIP: reason".
  set(reason "")
  if(output MATCHES ": Skipped\n(.*)\n\\[  SKIPPED \\]")
    set(reason "${CMAKE_MATCH_1}")
    string(FIND "${reason}" "\n[  SKIPPED ]" cut)
    if(cut GREATER -1)
      string(SUBSTRING "${reason}" 0 ${cut} reason)
    endif()
  elseif(output MATCHES "\nSKIP +: [^ ]+ ([^\n]*)")
    set(reason "${CMAKE_MATCH_1}")
  elseif(output MATCHES "\nSKIP: ([^\n]*)")
    set(reason "${CMAKE_MATCH_1}")
  endif()
  string(STRIP "${reason}" reason)
  if(reason STREQUAL "")
    set(reason "(the test printed no reason)")
  endif()
  string(REPLACE "\n" " " reason "${reason}")
  string(APPEND reasons "\t${name}\n\t    ${reason}\n")
endwhile()
if(reasons)
  message(NOTICE "\nWhy they were skipped:\n${reasons}")
endif()
