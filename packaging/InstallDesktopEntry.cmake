# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time, from the install rule in CMakeLists.txt. Writes the
# desktop entry with Exec= naming the game and Path= the card folder under the
# prefix being installed to, then installs it like any other file (DESTDIR
# and the install manifest included).
#   ENTRY_TEMPLATE     the desktop entry with @KARTELLO_GAME@ and @KARTELLO_CARD_DIR@ in it
#   ENTRY_FILE         where to write the filled-in entry before installing it
#   GAME_DIR, CARD_DIR, ENTRY_DIR  install folders, absolute or relative to the prefix
foreach(dir GAME_DIR CARD_DIR ENTRY_DIR)
  if(NOT IS_ABSOLUTE "${${dir}}")
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()
set(KARTELLO_GAME "${GAME_DIR}/Kartello")
set(KARTELLO_CARD_DIR "${CARD_DIR}")
configure_file("${ENTRY_TEMPLATE}" "${ENTRY_FILE}" @ONLY)
file(INSTALL DESTINATION "${ENTRY_DIR}" TYPE FILE FILES "${ENTRY_FILE}")
