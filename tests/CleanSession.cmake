# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A terminal in a desktop session exports what changes how Qt, GTK, Orca and
# the C library behave: the desktop's name and session type, its display and
# buses, its platform theme, style, scale and font DPI, its input method and
# its language. No test inherits any of it: each starts as on a machine
# without a session, in the C.UTF-8 locale, and a test that needs one of
# these names it in its own ENVIRONMENT, which then stands. The machine's
# fonts, FONTCONFIG_FILE included, are left as they are: the tests hold in
# whatever face the machine gives.
set(kartello_session_variables
  # the session and its display; a test that needs X starts its own server
  DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_SESSION_DESKTOP XDG_CURRENT_DESKTOP DESKTOP_SESSION
  KDE_FULL_SESSION KDE_SESSION_VERSION GNOME_DESKTOP_SESSION_ID
  DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
  # Qt's platform, theme, style and scale
  QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
  QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY QT_FONT_DPI
  QT_USE_PHYSICAL_DPI QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
  # GTK's, which Orca is drawn with
  GTK_THEME GDK_SCALE GDK_DPI_SCALE GDK_BACKEND
  # the input method
  QT_IM_MODULE QT_IM_MODULES GTK_IM_MODULE XMODIFIERS
  # the language, which LC_ALL below sets
  LANGUAGE LANG LC_CTYPE LC_MESSAGES LC_NUMERIC LC_COLLATE)

# kartello_clean_session_modification(VARIABLE [NAME...]): in VARIABLE, the
# ENVIRONMENT_MODIFICATION entries that clear the session, leaving alone the
# NAMEs a test sets itself.
function(kartello_clean_session_modification variable)
  set(entries)
  foreach(name IN LISTS kartello_session_variables)
    if(NOT name IN_LIST ARGN)
      list(APPEND entries "${name}=unset:")
    endif()
  endforeach()
  if(NOT LC_ALL IN_LIST ARGN)
    list(APPEND entries "LC_ALL=set:C.UTF-8")
  endif()
  set(${variable} "${entries}" PARENT_SCOPE)
endfunction()

# kartello_clean_session(): every test that add_test makes in the calling
# folder starts without the session, its own ENVIRONMENT and
# ENVIRONMENT_MODIFICATION applied after. Called at the folder's top, it
# acts at the folder's end, once all are added: CMake sets a test's
# properties only in the folder that added it.
function(kartello_clean_session)
  cmake_language(DEFER CALL kartello_clean_session_now)
endfunction()

function(kartello_clean_session_now)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property("${test}" ENVIRONMENT environment)
    get_test_property("${test}" ENVIRONMENT_MODIFICATION modification)
    set(own)
    foreach(entry IN LISTS environment)
      string(REGEX REPLACE "=.*" "" name "${entry}")
      list(APPEND own "${name}")
    endforeach()
    kartello_clean_session_modification(clean ${own})
    if(modification)
      list(APPEND clean ${modification})
    endif()
    set_tests_properties("${test}" PROPERTIES ENVIRONMENT_MODIFICATION "${clean}")
  endforeach()
endfunction()

# kartello_discover_gtests(TARGET [NAME=VALUE...]): gtest_discover_tests for
# TARGET, each test found starting without the session and with NAME=VALUE
# set. The tests are found only when CTest runs, where add_test's do not
# reach: a file of CTest's own sets theirs, once the discovered ones are
# added. (gtest_discover_tests' own PROPERTIES would split a list of entries
# into arguments of their own.)
function(kartello_discover_gtests target)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT ${KARTELLO_DISCOVERY_TIMEOUT} TEST_LIST ${target}_TESTS)
  set(names)
  set(entries)
  foreach(entry IN LISTS ARGN)
    string(REGEX REPLACE "=.*" "" name "${entry}")
    string(REGEX REPLACE "^[^=]*=" "" value "${entry}")
    list(APPEND names "${name}")
    list(APPEND entries "${name}=set:${value}")
  endforeach()
  kartello_clean_session_modification(clean ${names})
  list(APPEND clean ${entries})
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_clean_session.cmake")
  file(WRITE "${script}"
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT_MODIFICATION [==[${clean}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
