// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game model needs of the user interface: two questions answered
// modally (the draw-card question and the seat entry) and two reports told
// without a question. The windows supply them.
#pragma once

#include "Words.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A seat as the game tells the user about it. Texts are 8-bit
// (Windows-1252), like everything the game writes on a strip.
struct SeatHand {
    int seat = 0;  // 1 to 4
    std::string name;
    // What the seat's strip shows, in words: "Kreuz 4, Pik Dame, Summe: 14".
    std::string hand;
    std::int32_t total = 0;
};

// Asks modally whether the seat takes another card; taking is offered only
// when takingAllowed. Answers true exactly when the user takes a card.
using DrawCardQuestion = std::function<bool(const SeatHand& asked, bool takingAllowed)>;
// Told once, when a computer seat has stopped taking cards.
using TurnReport = std::function<void(const SeatHand& played)>;
// Told once, when a round is over: every seat that took part, in seat order.
using RoundReport = std::function<void(const std::vector<SeatHand>& seats)>;

// What sits on a seat. The values are the player-entry dialog's item indices
// in its "Typ" groups, so the dialog hands its choice over as it stands.
enum class SeatKind : std::uint8_t { human = 0, computer = 1, absent = 2 };

struct SeatEntry {
    std::string name;
    SeatKind kind = SeatKind::human;
};

// Shows the player-entry dialog modally and, once it has closed, gives the
// four seats' entries, seat 1 first.
using SeatEntryOperation = std::function<std::array<SeatEntry, 4>()>;

// Whether any screen shows more than one device pixel per pixel; asked when
// a game builds its deck, which then reads the pictures at twice the detail.
using DenseScreenQuestion = std::function<bool()>;

struct UserInterface {
    DrawCardQuestion drawCard;
    SeatEntryOperation seatEntry;
    // Left empty: no, and the deck reads its pictures alone.
    DenseScreenQuestion denseScreen;
    // The folder each new game's deck reads its pictures from; empty for the
    // current folder.
    std::string pictureFolder;
    // Either may be left empty: nothing is told then.
    TurnReport computerTurnEnded;
    RoundReport roundEnded;
    // The player's language, for what the strips write and the seats' words
    // say; left empty, the game's own German.
    Translation words;
};
