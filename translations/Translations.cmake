# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's words in English, from ui/CMakeLists.txt: kartello_en.ts holds
# the English for every German text of the game's, and its .qm goes into the
# program as a resource, :/i18n/kartello_en.qm. German is the texts' own
# language and needs no file.
#
# After changing a text, `cmake --build BUILD --target update_translations`
# brings the .ts up to date (lupdate): translate what it marks unfinished.
# The build refuses a .ts with an unfinished or obsolete entry, and the test
# TranslationsTest fails while a text in the sources has no English.
find_package(Qt6 6.4 QUIET COMPONENTS LinguistTools)
if(NOT Qt6LinguistTools_FOUND)
  message(FATAL_ERROR
    "The game's English is built with Qt's translation tools (lupdate, lrelease), which the Debian "
    "packages qt6-l10n-tools and qt6-tools-dev provide. Install them with the rest of the build "
    "dependencies, as root:\n"
    "  apt-get build-dep ${PROJECT_SOURCE_DIR}")
endif()

set(KARTELLO_TS_FILE ${PROJECT_SOURCE_DIR}/translations/kartello_en.ts)
# Every source that holds a text the game shows or speaks: the model's
# (marked with KARTELLO_WORD, which lupdate is told reads as
# QT_TRANSLATE_NOOP), our Qt platform layer's and the windows'.
set(KARTELLO_TRANSLATED_SOURCES)
foreach(target model platform_qt ui)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(files ${target} SOURCES)
  foreach(file IN LISTS files)
    if(NOT file MATCHES "\\.(cpp|h)$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${dir})
    list(APPEND KARTELLO_TRANSLATED_SOURCES ${file})
    # What one platform's file says, the other's says in its place: both
    # hold texts of the one translation, whichever platform is built.
    if(file MATCHES "^(.*)_(posix|win)\\.cpp$")
      foreach(platform posix win)
        if(EXISTS ${CMAKE_MATCH_1}_${platform}.cpp)
          list(APPEND KARTELLO_TRANSLATED_SOURCES ${CMAKE_MATCH_1}_${platform}.cpp)
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES KARTELLO_TRANSLATED_SOURCES)
# No line numbers: the .ts changes only where a text does.
set(KARTELLO_LUPDATE_OPTIONS -locations none -tr-function-alias QT_TRANSLATE_NOOP+=KARTELLO_WORD)
# The same for TranslationsTest, which runs lupdate on a copy of the .ts.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/translations/lupdate.cmake CONTENT [[
set(TS_FILE "@KARTELLO_TS_FILE@")
set(SOURCES "@KARTELLO_TRANSLATED_SOURCES@")
set(OPTIONS "@KARTELLO_LUPDATE_OPTIONS@")
]] @ONLY)

# The check runs before the windows are built: a .qm would otherwise carry
# an unfinished text as German, or an obsolete one for nothing.
set(translations_checked ${CMAKE_CURRENT_BINARY_DIR}/kartello_en.ts.checked)
add_custom_command(OUTPUT ${translations_checked}
  COMMAND ${CMAKE_COMMAND} -DTS_FILE=${KARTELLO_TS_FILE} -P ${PROJECT_SOURCE_DIR}/translations/CheckTranslations.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${translations_checked}
  DEPENDS ${KARTELLO_TS_FILE} ${PROJECT_SOURCE_DIR}/translations/CheckTranslations.cmake
  COMMENT "Checking that every text in kartello_en.ts has its English"
  VERBATIM)
add_custom_target(translations_checked DEPENDS ${translations_checked})

# Qt 6.7 made the call project-wide by default: put off to the end of the
# project, with the sources of every target and targets named after the
# project. This one is made here, as Qt 6.4 makes it, for the one target and
# the sources named.
set(as_qt_6_4)
if(Qt6LinguistTools_VERSION VERSION_GREATER_EQUAL 6.7)
  set(as_qt_6_4 IMMEDIATE_CALL SOURCE_TARGETS ui LUPDATE_TARGET ui_lupdate LRELEASE_TARGET ui_lrelease)
endif()
qt_add_translations(ui ${as_qt_6_4}
  TS_FILES ${KARTELLO_TS_FILE}
  SOURCES ${KARTELLO_TRANSLATED_SOURCES}
  RESOURCE_PREFIX /i18n
  # Brought up to date, a text no longer in the sources leaves the .ts.
  LUPDATE_OPTIONS ${KARTELLO_LUPDATE_OPTIONS} -no-obsolete
  LRELEASE_OPTIONS -silent)
add_dependencies(ui translations_checked)
