# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The 26 picture files beside the game, and the icon's sizes, whether drawn
# here or taken from a native build.
set(card_files)
foreach(suit Pik Kreuz)
  foreach(rank 2 3 4 5 6 7 8 9 10 Bube Dame Koenig Ass)
    list(APPEND card_files ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${suit}_${rank}.bmp)
  endforeach()
endforeach()
set(KARTELLO_ICON_SIDES 32 48 64 128)
