// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up for the model tests: card pictures, a fresh random source.
#pragma once

#include "support/CardDirectory.h"
#include "model/U_Kartenspiel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The random source is process-wide; every test starts it from 0 so that no
// test depends on the order in which the tests run.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { Zufallskeim = 0; }

    testsupport::CardDirectory cards_;
};

using SuitRank = std::pair<int, int>;

// The golden deals: every run of the program deals these, because the
// random source starts at 0 and only shuffling advances it. The first two
// rounds of the first game; a freshly built deck, shuffled once and twice.
inline const std::vector<SuitRank> kFirstRound = {{3, 2}, {2, 4}, {3, 7}, {1, 5}, {0, 9}, {3, 12}, {2, 2}, {2, 5}};
inline const std::vector<SuitRank> kSecondRound = {{3, 8}, {0, 12}, {2, 11}, {2, 12},
                                                   {2, 5}, {1, 12}, {1, 6},  {2, 3}};

inline std::vector<SuitRank> drawEight(TKartenspiel& deck) {
    std::vector<SuitRank> drawn;
    for (int i = 0; i < 8; ++i) {
        const TKarte* karte = deck.Ziehen();
        drawn.emplace_back(karte->Farbe, karte->Rang);
    }
    return drawn;
}
