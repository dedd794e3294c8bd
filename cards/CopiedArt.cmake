# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The pictures and the icons of the native build in KARTELLO_CARD_ART_DIR,
# copied to where this build's own drawing would put them.
include(${CMAKE_CURRENT_LIST_DIR}/CardFiles.cmake)

set(copied_files)
foreach(card_file IN LISTS card_files)
  get_filename_component(name ${card_file} NAME)
  set(source ${KARTELLO_CARD_ART_DIR}/bin/${name})
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "${source} is missing: build ${KARTELLO_CARD_ART_DIR} natively first.")
  endif()
  add_custom_command(OUTPUT ${card_file}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${card_file}
    DEPENDS ${source} VERBATIM)
endforeach()
add_custom_target(card_pictures ALL DEPENDS ${card_files})

set(icon_files)
foreach(side IN LISTS KARTELLO_ICON_SIDES)
  set(icon_dir ${side}x${side}/apps)
  set(icon_file ${KARTELLO_ICON_THEME_BUILD_DIR}/${icon_dir}/${KARTELLO_APP_ID}.png)
  set(source ${KARTELLO_CARD_ART_DIR}/icons/hicolor/${icon_dir}/${KARTELLO_APP_ID}.png)
  add_custom_command(OUTPUT ${icon_file}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${icon_file}
    DEPENDS ${source} VERBATIM)
  set_source_files_properties(${icon_file} PROPERTIES QT_RESOURCE_ALIAS ${side}.png)
  list(APPEND icon_files ${icon_file})
endforeach()
add_custom_target(application_icons ALL DEPENDS ${icon_files})

include(${CMAKE_CURRENT_LIST_DIR}/IconLibrary.cmake)
