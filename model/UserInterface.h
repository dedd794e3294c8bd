// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two questions the game model asks of the user; the windows supply them.
#pragma once

#include <array>
#include <functional>
#include <string>

// Asks modally whether the seat takes another card; taking is offered only
// when takingAllowed. Answers true exactly when the user takes a card.
using DrawCardQuestion = std::function<bool(bool takingAllowed)>;

struct SeatEntry {
    std::string name;
    int kind = 0;  // the radio group's item index: 0 human, 1 computer, 2 absent
};

// Shows the player-entry dialog modally and, once it has closed, gives the
// four seats' entries, seat 1 first.
using SeatEntryOperation = std::function<std::array<SeatEntry, 4>()>;

struct UserInterface {
    DrawCardQuestion drawCard;
    SeatEntryOperation seatEntry;
};
