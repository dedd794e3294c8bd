# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# SkipReasons.cmake on the JUnit report of a real ctest run, in parallel: a
# GoogleTest skip under a name that XML must escape, a Qt Test skip, a
# script's skip with characters that XML and CMake lists treat specially, a
# skip by exit code, one without a reason, and a test that passed while
# printing a skip's words.
#   cmake -DSCRIPT=.../SkipReasons.cmake -DWORK=FOLDER -P SkipReasonsTest.cmake
cmake_minimum_required(VERSION 3.25)
set(work "${WORK}/skip-reasons")
file(REMOVE_RECURSE "${work}")
file(WRITE "${work}/print.cmake" [=[
execute_process(COMMAND "${CMAKE_COMMAND}" -E cat "${OUT}")
if(FAIL)
  message(FATAL_ERROR "ends with a failure status")
endif()
]=])
set(tests "")
function(add_case name output properties)
  string(MAKE_C_IDENTIFIER "${name}" file)
  file(WRITE "${work}/${file}.txt" "${output}")
  string(APPEND tests "add_test(NAME [==[${name}]==] COMMAND \"${CMAKE_COMMAND}\" -DOUT=${work}/${file}.txt ${ARGN} -P ${work}/print.cmake)\n"
    "set_tests_properties([==[${name}]==] PROPERTIES ${properties})\n")
  set(tests "${tests}" PARENT_SCOPE)
endfunction()
set(by_output "SKIP_REGULAR_EXPRESSION \"\\\\[  SKIPPED \\\\]$<SEMICOLON>SKIP +: $<SEMICOLON>SKIP: \"")
add_case("Files/BitmapLoad.X/Held<&>  # GetParam() = \"Held\""
  "[ RUN      ] Files/BitmapLoad.X/Held\nBitmapTest.cpp:71: Skipped\nPOSIX has no share modes\n[  SKIPPED ] Files/BitmapLoad.X/Held (1 ms)\n[  SKIPPED ] 1 test, listed below:\n[  SKIPPED ] Files/BitmapLoad.X/Held\n"
  "${by_output}")
add_case("Passing" "[  PASSED  ] 1 test.\nSKIP: not a skip, this test passed\n" "TIMEOUT 60")
add_case("QtTests@1" "PASS   : T::initTestCase()\nSKIP   : T::f(row) no such screen here\n   Loc: [T.cpp(9)]\n" "${by_output}")
add_case("ScriptTest" "SKIP: no FIFO here; not <one> & \"none\" [at all]\n" "${by_output}")
add_case("ByStatus" "SKIP: the chroot is not made\n" "SKIP_RETURN_CODE 1" -DFAIL=1)
add_case("Silent" "nothing said\n" "SKIP_RETURN_CODE 1" -DFAIL=1)
file(WRITE "${work}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\nproject(skips NONE)\nenable_testing()\n${tests}")

execute_process(COMMAND "${CMAKE_COMMAND}" -S "${work}" -B "${work}/build" OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the skipping project does not configure")
endif()
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${work}/build" --parallel 4
  --output-junit "${work}/junit.xml" OUTPUT_VARIABLE ctest_out ERROR_VARIABLE ctest_out)
execute_process(COMMAND "${CMAKE_COMMAND}" "-DJUNIT=${work}/junit.xml" -P "${SCRIPT}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
set(expected "
Why they were skipped:
\tFiles/BitmapLoad.X/Held<&>  # GetParam() = \"Held\"
\t    POSIX has no share modes
\tQtTests@1
\t    no such screen here
\tScriptTest
\t    no FIFO here; not <one> & \"none\" [at all]
\tByStatus
\t    the chroot is not made
\tSilent
\t    (the test printed no reason)

")
if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "${expected}")
  message(FATAL_ERROR "SkipReasons.cmake printed (status ${status}):\n[${out}${err}]\nexpected:\n[${expected}]\n"
    "ctest said:\n${ctest_out}")
endif()
message(STATUS "SkipReasons.cmake gives each skip its reason")
