// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player entry answered as a test's seats say, and a first round played
// by them: the UI suites that play whole rounds share it.
#pragma once

#include "ModalAnswers.h"

#include "model/UserInterface.h"

#include <QStringList>

#include <array>
#include <functional>

class TForm1;

namespace uitest {

using Kinds = std::array<SeatKind, 4>;

// The entry's own defaults: a human, the computer, two empty seats.
inline constexpr Kinds kDefaultSeats{SeatKind::human, SeatKind::computer, SeatKind::absent, SeatKind::absent};

// Queues a step that enters the seats' kinds and, unless names is empty,
// their names, and takes them with OK.
void answerSeats(ModalAnswers& answers, Kinds kinds, const QStringList& names = {});

// Builds a game in form with the seats (and, unless empty, names) given and
// plays its first round: each human, in seat order, answers "Ja" as often as
// its count in yeses says while it may (-1: until it may not), then "Nein".
// asked(seat) runs at each question, before it is answered. Checks that
// every human was asked and nothing else was shown.
void playFirstRound(TForm1& form, Kinds kinds, std::array<int, 4> yeses, const QStringList& names,
                    const std::function<void(int seat)>& asked);

}  // namespace uitest
