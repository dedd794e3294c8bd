# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window icon built into the program from the files in icon_files.
add_library(application_icon STATIC ApplicationIcon.cpp)
target_include_directories(application_icon PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(application_icon PUBLIC Qt6::Gui)
# The program names each size's file itself (see ApplicationIcon.cpp).
list(JOIN KARTELLO_ICON_SIDES "," icon_sides_list)
target_compile_definitions(application_icon PRIVATE KARTELLO_ICON_SIDES=${icon_sides_list})
qt_add_resources(application_icon application_icon_files PREFIX /kartello/icons FILES ${icon_files}
                 OUTPUT_TARGETS icon_resource_targets)
# application_icons alone makes the icons' files. Make would also make them
# for the target Qt makes to compile the resource, both at once, and rcc could
# read a half-written file; after application_icons, that target finds them.
add_dependencies(application_icon application_icons)
if(icon_resource_targets)
  add_dependencies(${icon_resource_targets} application_icons)
endif()
