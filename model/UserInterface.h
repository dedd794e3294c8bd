// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two questions the game model asks of the user; the windows supply them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// Asks modally whether the seat takes another card; taking is offered only
// when takingAllowed. Answers true exactly when the user takes a card.
using DrawCardQuestion = std::function<bool(bool takingAllowed)>;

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

struct UserInterface {
    DrawCardQuestion drawCard;
    SeatEntryOperation seatEntry;
};
