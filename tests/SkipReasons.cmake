# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints why each skipped test was skipped, which ctest's own summary does
# not say: the reasons come from ctest's JUnit report (ctest --output-junit),
# which holds each skipped test's output. tests/run_ctest.sh runs it after
# the tests.
#   cmake -DJUNIT=.../junit.xml -P SkipReasons.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${JUNIT}")
  message(FATAL_ERROR "SkipReasons.cmake: no JUnit report at ${JUNIT}")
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
set(rest "${report}")
while(TRUE)
  # A test skipped by its output or its exit code; others that did not run
  # (disabled, or missing their executable) ctest names with their cause.
  string(REGEX MATCH "<testcase name=\"([^\"]*)\"[^>]*>[ \t\n]*<skipped message=\"SKIP_[^\"]*\"/>[ \t\n]*(<system-out>([^<]*)</system-out>)?"
    found "${rest}")
  if(NOT found)
    break()
  endif()
  unescape(name "${CMAKE_MATCH_1}")
  unescape(output "\n${CMAKE_MATCH_3}")
  string(FIND "${rest}" "${found}" at)
  string(LENGTH "${found}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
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
