# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DLUPDATE=... -DSETTINGS=lupdate.cmake -DWORK=DIR -P TranslationsTest.cmake:
# brings a copy of kartello_en.ts up to date with the sources, as lupdate
# does, and fails where that copy then holds a text without its English:
# one added or changed in the sources and not yet translated, or one the
# sources no longer hold.
cmake_minimum_required(VERSION 3.25)
include("${SETTINGS}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY_FILE "${TS_FILE}" "${WORK}/kartello_en.ts")
execute_process(COMMAND "${LUPDATE}" ${OPTIONS} ${SOURCES} -ts "${WORK}/kartello_en.ts"
  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
message("${said}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed with ${status}")
endif()
# What lupdate cannot place (a tr() in a class it does not know) it warns of
# and puts in a context of its guessing.
if(said MATCHES "[Ww]arning")
  message(FATAL_ERROR "lupdate warned of the sources")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -DTS_FILE=${WORK}/kartello_en.ts
  -P "${CMAKE_CURRENT_LIST_DIR}/CheckTranslations.cmake" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "A text of the sources has no finished English in translations/kartello_en.ts: "
    "cmake --build BUILD --target update_translations, then translate what it marks unfinished.")
endif()
