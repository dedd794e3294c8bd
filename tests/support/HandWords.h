// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader should say for a hand, worked out from the model.
#pragma once

#include "model/U_Kartenspiel.h"
#include "model/U_Spieler.h"

#include <string>

namespace testsupport {

// "Pik Dame", "Kreuz König": suits 0 and 2 show the same pictures and are
// both "Pik", suits 1 and 3 "Kreuz". UTF-8.
std::string cardWords(const TKarte& karte);

// The seat's cards in hand order, then its total: "Kreuz 4, Pik Dame,
// Summe: 14"; an empty hand is "Summe: 0".
std::string handWords(const TSpieler& spieler);

}  // namespace testsupport
