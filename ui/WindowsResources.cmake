# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows executable's icon, from the same drawings as the icon theme's
# (the icon_files of cards/), and its version resource, from the project's
# version.
find_program(KARTELLO_MAGICK convert)
if(NOT KARTELLO_MAGICK)
  message(FATAL_ERROR
    "The Windows icon is put together with ImageMagick's convert. Install it with:\n"
    "  sudo apt-get install imagemagick")
endif()
include(${PROJECT_SOURCE_DIR}/cards/CardFiles.cmake)
set(icon_pngs)
foreach(side IN LISTS KARTELLO_ICON_SIDES)
  list(APPEND icon_pngs ${KARTELLO_ICON_THEME_BUILD_DIR}/${side}x${side}/apps/${KARTELLO_APP_ID}.png)
endforeach()
set(KARTELLO_WINDOWS_ICON ${CMAKE_CURRENT_BINARY_DIR}/Kartello.ico)
add_custom_command(OUTPUT ${KARTELLO_WINDOWS_ICON}
  COMMAND ${KARTELLO_MAGICK} ${icon_pngs} ${KARTELLO_WINDOWS_ICON}
  DEPENDS ${icon_pngs} application_icons
  COMMENT "Putting the Windows icon together"
  VERBATIM)
add_custom_target(windows_icon DEPENDS ${KARTELLO_WINDOWS_ICON})

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/Kartello.rc.in ${CMAKE_CURRENT_BINARY_DIR}/Kartello.rc @ONLY)
target_sources(Kartello PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/Kartello.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/Kartello.rc PROPERTIES
  OBJECT_DEPENDS ${KARTELLO_WINDOWS_ICON})
add_dependencies(Kartello windows_icon)
