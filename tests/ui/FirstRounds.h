// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first round of a fresh game for chosen seats, as a player goes through
// it, written out in the words a player hears, in the run's language: the
// one table that the
// accessibility suite (what the strips and questions say, and the Notices)
// and the Windows notification suite (what UI Automation is told, and when)
// both check a round against.
#pragma once

#include "SeatAnswers.h"
#include "TestLanguage.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace uitest {

struct FirstRound {
    const char* name;
    Kinds kinds;
    // As typed in the player entry; none: the entry's defaults stay.
    QStringList names;
    // Per seat, seat 1 first: how many times it answers "Ja" while it may;
    // -1: until it may not.
    std::array<int, 4> yeses;
    // What each question's buttons lead their names with, in order.
    QStringList questions;
    // What the strips say after the round.
    std::array<QString, 4> strips;
    // In the order it happens: "asked Spieler N" for a seat's run of
    // questions, and what is told without a question: each computer's turn,
    // when it ends, and the round's end.
    QStringList happening;
};

// Every round is the first of a fresh game, whose deck deals Kreuz 4, Pik 6,
// Kreuz 9, Kreuz 7, Pik Bube, Kreuz Ass, Pik 4, Pik 7, Pik 5, ...
inline const std::vector<FirstRound>& firstRoundsInGerman() {
    static const QString over = QStringLiteral(" Die Summe ist über 21, Ja ist gesperrt, nur Nein bleibt.");
    static const std::vector<FirstRound> rounds{
        {"default seats, Ja once",
         kDefaultSeats,
         {},
         {1, 0, 0, 0},
         {QStringLiteral("Spieler 1, Spieler: Summe: 0."), QStringLiteral("Spieler 1, Spieler: Kreuz 4, Summe: 4.")},
         {QStringLiteral("Kreuz 4, Summe: 4"), QStringLiteral("Pik 6, Kreuz 9, Kreuz 7, Summe: 22"), QStringLiteral("leer"),
          QStringLiteral("leer")},
         {QStringLiteral("asked Spieler 1"), QStringLiteral("Spieler 2, Computer: Pik 6, Kreuz 9, Kreuz 7, Summe: 22."),
          QStringLiteral("Runde beendet. Spieler 1, Spieler: 4. Spieler 2, Computer: 22.")}},
        {"two humans over 21, names said as typed",
         {SeatKind::human, SeatKind::human, SeatKind::computer, SeatKind::absent},
         {QStringLiteral(" Łukasz "), QStringLiteral("Jonas %2"), QStringLiteral("Spieler 3"), QString()},
         {-1, -1, 0, 0},
         {QStringLiteral("Spieler 1, Łukasz: Summe: 0."), QStringLiteral("Spieler 1, Łukasz: Kreuz 4, Summe: 4."),
          QStringLiteral("Spieler 1, Łukasz: Kreuz 4, Pik 6, Summe: 10."),
          QStringLiteral("Spieler 1, Łukasz: Kreuz 4, Pik 6, Kreuz 9, Summe: 19."),
          QStringLiteral("Spieler 1, Łukasz: Kreuz 4, Pik 6, Kreuz 9, Kreuz 7, Summe: 26.") + over,
          QStringLiteral("Spieler 2, Jonas %2: Summe: 0."), QStringLiteral("Spieler 2, Jonas %2: Pik Bube, Summe: 10."),
          QStringLiteral("Spieler 2, Jonas %2: Pik Bube, Kreuz Ass, Summe: 21."),
          QStringLiteral("Spieler 2, Jonas %2: Pik Bube, Kreuz Ass, Pik 4, Summe: 15."),
          QStringLiteral("Spieler 2, Jonas %2: Pik Bube, Kreuz Ass, Pik 4, Pik 7, Summe: 22.") + over},
         {QStringLiteral("Kreuz 4, Pik 6, Kreuz 9, Kreuz 7, Summe: 26"),
          QStringLiteral("Pik Bube, Kreuz Ass, Pik 4, Pik 7, Summe: 22"), QStringLiteral("Pik 5, Kreuz 10, Pik 9, Summe: 24"),
          QStringLiteral("leer")},
         {QStringLiteral("asked Spieler 1"), QStringLiteral("asked Spieler 2"),
          QStringLiteral("Spieler 3: Pik 5, Kreuz 10, Pik 9, Summe: 24."),
          QStringLiteral("Runde beendet. Spieler 1, Łukasz: 26. Spieler 2, Jonas %2: 22. Spieler 3: 24.")}},
        // Each computer's turn is told on its own, the first before the
        // human after it is asked: the second does not replace the first
        // before a screen reader has read it.
        {"two computers around a human",
         {SeatKind::computer, SeatKind::human, SeatKind::computer, SeatKind::absent},
         {QStringLiteral("Spieler 1"), QString(), QStringLiteral("%1"), QStringLiteral("Spieler 4")},
         {0, 1, 0, 0},
         {QStringLiteral("Spieler 2: Summe: 0."), QStringLiteral("Spieler 2: Kreuz 7, Summe: 7.")},
         {QStringLiteral("Kreuz 4, Pik 6, Kreuz 9, Summe: 19"), QStringLiteral("Kreuz 7, Summe: 7"),
          QStringLiteral("Pik Bube, Kreuz Ass, Summe: 21"), QStringLiteral("leer")},
         {QStringLiteral("Spieler 1: Kreuz 4, Pik 6, Kreuz 9, Summe: 19."), QStringLiteral("asked Spieler 2"),
          QStringLiteral("Spieler 3, %1: Pik Bube, Kreuz Ass, Summe: 21."),
          QStringLiteral("Runde beendet. Spieler 1: 19. Spieler 2: 7. Spieler 3, %1: 21.")}},
        {"human after an absent seat",
         {SeatKind::absent, SeatKind::computer, SeatKind::absent, SeatKind::human},
         {QStringLiteral("Lena"), QStringLiteral("  "), QStringLiteral("Dora"), QStringLiteral("Spieler 4 ")},
         {0, 0, 0, 2},
         {QStringLiteral("Spieler 4: Summe: 0."), QStringLiteral("Spieler 4: Kreuz 7, Summe: 7."),
          QStringLiteral("Spieler 4: Kreuz 7, Pik Bube, Summe: 17.")},
         {QStringLiteral("leer"), QStringLiteral("Kreuz 4, Pik 6, Kreuz 9, Summe: 19"), QStringLiteral("leer"),
          QStringLiteral("Kreuz 7, Pik Bube, Summe: 17")},
         {QStringLiteral("Spieler 2: Kreuz 4, Pik 6, Kreuz 9, Summe: 19."), QStringLiteral("asked Spieler 4"),
          QStringLiteral("Runde beendet. Spieler 2: 19. Spieler 4: 17.")}},
    };
    return rounds;
}

// The same rounds in English. A name typed in German ("Spieler 3") is the
// player's own and stays as typed, where the German seat's label is left out.
inline const std::vector<FirstRound>& firstRoundsInEnglish() {
    static const QString over = QStringLiteral(" The total is over 21, Yes is disabled, only No is left.");
    static const std::vector<FirstRound> rounds{
        {"default seats, Yes once",
         kDefaultSeats,
         {},
         {1, 0, 0, 0},
         {QStringLiteral("Player 1, Player: Total: 0."), QStringLiteral("Player 1, Player: 4 of Clubs, Total: 4.")},
         {QStringLiteral("4 of Clubs, Total: 4"), QStringLiteral("6 of Spades, 9 of Clubs, 7 of Clubs, Total: 22"),
          QStringLiteral("empty"), QStringLiteral("empty")},
         {QStringLiteral("asked Spieler 1"),
          QStringLiteral("Player 2, Computer: 6 of Spades, 9 of Clubs, 7 of Clubs, Total: 22."),
          QStringLiteral("Round over. Player 1, Player: 4. Player 2, Computer: 22.")}},
        {"two humans over 21, names said as typed",
         {SeatKind::human, SeatKind::human, SeatKind::computer, SeatKind::absent},
         {QStringLiteral(" Łukasz "), QStringLiteral("Jonas %2"), QStringLiteral("Spieler 3"), QString()},
         {-1, -1, 0, 0},
         {QStringLiteral("Player 1, Łukasz: Total: 0."), QStringLiteral("Player 1, Łukasz: 4 of Clubs, Total: 4."),
          QStringLiteral("Player 1, Łukasz: 4 of Clubs, 6 of Spades, Total: 10."),
          QStringLiteral("Player 1, Łukasz: 4 of Clubs, 6 of Spades, 9 of Clubs, Total: 19."),
          QStringLiteral("Player 1, Łukasz: 4 of Clubs, 6 of Spades, 9 of Clubs, 7 of Clubs, Total: 26.") + over,
          QStringLiteral("Player 2, Jonas %2: Total: 0."), QStringLiteral("Player 2, Jonas %2: Jack of Spades, Total: 10."),
          QStringLiteral("Player 2, Jonas %2: Jack of Spades, Ace of Clubs, Total: 21."),
          QStringLiteral("Player 2, Jonas %2: Jack of Spades, Ace of Clubs, 4 of Spades, Total: 15."),
          QStringLiteral("Player 2, Jonas %2: Jack of Spades, Ace of Clubs, 4 of Spades, 7 of Spades, Total: 22.") + over},
         {QStringLiteral("4 of Clubs, 6 of Spades, 9 of Clubs, 7 of Clubs, Total: 26"),
          QStringLiteral("Jack of Spades, Ace of Clubs, 4 of Spades, 7 of Spades, Total: 22"),
          QStringLiteral("5 of Spades, 10 of Clubs, 9 of Spades, Total: 24"), QStringLiteral("empty")},
         {QStringLiteral("asked Spieler 1"), QStringLiteral("asked Spieler 2"),
          QStringLiteral("Player 3, Spieler 3: 5 of Spades, 10 of Clubs, 9 of Spades, Total: 24."),
          QStringLiteral("Round over. Player 1, Łukasz: 26. Player 2, Jonas %2: 22. Player 3, Spieler 3: 24.")}},
        {"two computers around a human",
         {SeatKind::computer, SeatKind::human, SeatKind::computer, SeatKind::absent},
         {QStringLiteral("Spieler 1"), QString(), QStringLiteral("%1"), QStringLiteral("Spieler 4")},
         {0, 1, 0, 0},
         {QStringLiteral("Player 2: Total: 0."), QStringLiteral("Player 2: 7 of Clubs, Total: 7.")},
         {QStringLiteral("4 of Clubs, 6 of Spades, 9 of Clubs, Total: 19"), QStringLiteral("7 of Clubs, Total: 7"),
          QStringLiteral("Jack of Spades, Ace of Clubs, Total: 21"), QStringLiteral("empty")},
         {QStringLiteral("Player 1, Spieler 1: 4 of Clubs, 6 of Spades, 9 of Clubs, Total: 19."),
          QStringLiteral("asked Spieler 2"), QStringLiteral("Player 3, %1: Jack of Spades, Ace of Clubs, Total: 21."),
          QStringLiteral("Round over. Player 1, Spieler 1: 19. Player 2: 7. Player 3, %1: 21.")}},
        {"human after an absent seat",
         {SeatKind::absent, SeatKind::computer, SeatKind::absent, SeatKind::human},
         {QStringLiteral("Lena"), QStringLiteral("  "), QStringLiteral("Dora"), QStringLiteral("Player 4 ")},
         {0, 0, 0, 2},
         {QStringLiteral("Player 4: Total: 0."), QStringLiteral("Player 4: 7 of Clubs, Total: 7."),
          QStringLiteral("Player 4: 7 of Clubs, Jack of Spades, Total: 17.")},
         {QStringLiteral("empty"), QStringLiteral("4 of Clubs, 6 of Spades, 9 of Clubs, Total: 19"),
          QStringLiteral("empty"), QStringLiteral("7 of Clubs, Jack of Spades, Total: 17")},
         {QStringLiteral("Player 2: 4 of Clubs, 6 of Spades, 9 of Clubs, Total: 19."), QStringLiteral("asked Spieler 4"),
          QStringLiteral("Round over. Player 2: 19. Player 4: 17.")}},
    };
    return rounds;
}

inline const std::vector<FirstRound>& firstRounds() {
    return expectedLanguage() == Language::english ? firstRoundsInEnglish() : firstRoundsInGerman();
}

}  // namespace uitest
