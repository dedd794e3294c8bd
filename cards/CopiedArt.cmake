# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The pictures and the icons of a native build, copied to where this build's
# own drawing would put them: of the one in KARTELLO_CARD_ART_DIR, or else of
# the one this build makes for itself.
include(${CMAKE_CURRENT_LIST_DIR}/CardFiles.cmake)

if(KARTELLO_CARD_ART_DIR)
  set(art_dir ${KARTELLO_CARD_ART_DIR})
  set(art_target)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/NativeArt.cmake)
endif()

# A native build named from outside has to have drawn its files already;
# this build's own draws them before they are copied.
function(kartello_art_source variable source)
  if(NOT art_target AND NOT EXISTS ${source})
    message(FATAL_ERROR "${source} is missing: build ${KARTELLO_CARD_ART_DIR} natively first.")
  endif()
  set(${variable} ${source} PARENT_SCOPE)
endfunction()

foreach(card_file IN LISTS card_files)
  get_filename_component(name ${card_file} NAME)
  kartello_art_source(source ${art_dir}/bin/${name})
  add_custom_command(OUTPUT ${card_file}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${card_file}
    DEPENDS ${source} ${art_target} VERBATIM)
endforeach()
add_custom_target(card_pictures ALL DEPENDS ${card_files})

set(icon_files)
foreach(side IN LISTS KARTELLO_ICON_SIDES)
  set(icon_dir ${side}x${side}/apps)
  set(icon_file ${KARTELLO_ICON_THEME_BUILD_DIR}/${icon_dir}/${KARTELLO_APP_ID}.png)
  kartello_art_source(source ${art_dir}/icons/hicolor/${icon_dir}/${KARTELLO_APP_ID}.png)
  add_custom_command(OUTPUT ${icon_file}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${icon_file}
    DEPENDS ${source} ${art_target} VERBATIM)
  set_source_files_properties(${icon_file} PROPERTIES QT_RESOURCE_ALIAS ${side}.png)
  list(APPEND icon_files ${icon_file})
endforeach()
add_custom_target(application_icons ALL DEPENDS ${icon_files})

include(${CMAKE_CURRENT_LIST_DIR}/IconLibrary.cmake)
