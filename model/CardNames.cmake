# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The card pictures' file names, the one table of them: the game loads its
# cards by them (Bilddateien.h, made from this list), the build draws and
# installs them, and the tests write and check them.
#
# Rank 0 to 12 (2 ... 10, Bube, Dame, Koenig, Ass) of suit 0, Pik, then of
# suit 1, Kreuz. Suits 2 and 3 show the pictures of suits 0 and 1, so these
# 26 files picture all 52 cards.
set(KARTELLO_CARD_NAMES
  Pik_2.bmp Pik_3.bmp Pik_4.bmp Pik_5.bmp Pik_6.bmp Pik_7.bmp Pik_8.bmp
  Pik_9.bmp Pik_10.bmp Pik_Bube.bmp Pik_Dame.bmp Pik_Koenig.bmp Pik_Ass.bmp
  Kreuz_2.bmp Kreuz_3.bmp Kreuz_4.bmp Kreuz_5.bmp Kreuz_6.bmp Kreuz_7.bmp Kreuz_8.bmp
  Kreuz_9.bmp Kreuz_10.bmp Kreuz_Bube.bmp Kreuz_Dame.bmp Kreuz_Koenig.bmp Kreuz_Ass.bmp
)
# Beside each picture, "Pik_2@2x.bmp" holds the same card at twice the width
# and height, under the name Qt's own look-up gives such a picture: the
# picture's name with this before its ".bmp".
set(KARTELLO_DETAIL_SUFFIX @2x)
