# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DTS_FILE=kartello_en.ts -P CheckTranslations.cmake: fails, naming
# them, where an entry of the translation is unfinished (a text without its
# English yet, or with an empty one) or obsolete (a text the sources no
# longer hold). The texts are read as strings, never as CMake lists: they
# hold semicolons.
cmake_minimum_required(VERSION 3.25)
file(READ "${TS_FILE}" rest)
set(count 0)
set(faults 0)
set(listed "")
while(TRUE)
  string(FIND "${rest}" "<message" start)
  if(start EQUAL -1)
    break()
  endif()
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(FIND "${rest}" "</message>" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "${TS_FILE}: a <message> without its end")
  endif()
  string(SUBSTRING "${rest}" 0 ${end} entry)
  string(SUBSTRING "${rest}" ${end} -1 rest)
  string(SUBSTRING "${rest}" 10 -1 rest)
  math(EXPR count "${count} + 1")
  string(REGEX MATCH "<source>([^<]*)</source>" _ "${entry}")
  set(source "${CMAKE_MATCH_1}")
  set(fault "")
  if(entry MATCHES "<translation type=\"(unfinished|obsolete|vanished)\"")
    set(fault "${CMAKE_MATCH_1}")
  elseif(NOT entry MATCHES "<translation>[^<]*[^< \t\r\n][^<]*</translation>")
    set(fault "no English")
  endif()
  if(fault)
    math(EXPR faults "${faults} + 1")
    string(APPEND listed "\n  ${fault}: ${source}")
  endif()
endwhile()
if(count EQUAL 0)
  message(FATAL_ERROR "${TS_FILE} holds no text at all")
endif()
if(faults GREATER 0)
  message(FATAL_ERROR "${TS_FILE}: ${faults} of ${count} entries lack their English:${listed}\n"
    "Translate them, and remove what is obsolete "
    "(cmake --build BUILD --target update_translations removes it).")
endif()
message(STATUS "${TS_FILE}: all ${count} entries translated")
