# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The 26 picture files beside the game and their 26 partners at twice the
# detail, and the icon's sizes, whether drawn here or taken from a native
# build; and where an install puts them either way.
list(TRANSFORM KARTELLO_CARD_FILES PREPEND ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ OUTPUT_VARIABLE card_files)
set(KARTELLO_ICON_SIDES 32 48 64 128)

install(FILES ${card_files} DESTINATION ${KARTELLO_CARD_INSTALL_DIR})
foreach(side IN LISTS KARTELLO_ICON_SIDES)
  set(icon_dir ${side}x${side}/apps)
  install(FILES ${KARTELLO_ICON_THEME_BUILD_DIR}/${icon_dir}/${KARTELLO_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${icon_dir})
endforeach()
