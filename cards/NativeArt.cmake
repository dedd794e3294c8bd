# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A cross build's own native build of the same tree, in art_dir, for the
# pictures and the icons alone; art_target names it. It is built with this
# machine's compiler and Qt (in Debian, qt6-base-dev:native and
# qt6-svg-dev:native), whatever this build's toolchain file names.
include(ExternalProject)

set(art_dir ${CMAKE_CURRENT_BINARY_DIR}/native)
set(art_target native_card_art)

# What it draws, named for the builds that ask which rule makes a file.
set(native_files)
foreach(card_file IN LISTS card_files)
  get_filename_component(name ${card_file} NAME)
  list(APPEND native_files ${art_dir}/bin/${name})
endforeach()
foreach(side IN LISTS KARTELLO_ICON_SIDES)
  list(APPEND native_files ${art_dir}/icons/hicolor/${side}x${side}/apps/${KARTELLO_APP_ID}.png)
endforeach()

# The variables that name a compiler, its flags or a toolchain file are the
# target's in a cross build (dpkg-buildpackage exports the target's flags):
# the native build configures without them.
set(native_environment ${CMAKE_COMMAND} -E env)
foreach(variable IN ITEMS CC CXX CFLAGS CXXFLAGS CPPFLAGS LDFLAGS CMAKE_TOOLCHAIN_FILE)
  list(APPEND native_environment --unset=${variable})
endforeach()
set(native_options -DCMAKE_BUILD_TYPE=Release -DKARTELLO_ART_ONLY=ON -DBUILD_TESTING=OFF
                   -DKARTELLO_BENCHMARKS=OFF -DKARTELLO_WERROR=${KARTELLO_WERROR})
if(KARTELLO_DECK_FILE)
  list(APPEND native_options -DKARTELLO_DECK_FILE=${KARTELLO_DECK_FILE})
endif()
# Make's own recursion shares this build's jobs with it.
if(CMAKE_GENERATOR MATCHES "Makefiles")
  set(native_build $(MAKE) card_pictures application_icons)
else()
  set(native_build ${CMAKE_COMMAND} --build <BINARY_DIR> --target card_pictures application_icons)
endif()

ExternalProject_Add(${art_target}
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${art_dir}
  CONFIGURE_COMMAND ${native_environment} ${CMAKE_COMMAND} -G ${CMAKE_GENERATOR} -S <SOURCE_DIR> -B <BINARY_DIR>
                    ${native_options}
  BUILD_COMMAND ${native_build}
  # Its own build knows when the tool or the deck changed.
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${native_files}
  INSTALL_COMMAND "")
