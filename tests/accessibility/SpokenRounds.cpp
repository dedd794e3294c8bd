// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, as JSON, the set-up the screen-reader test types and, for each of
// the first ROUNDS rounds of that game, what a player must hear in order:
// each question with the answer the test gives it, each computer's turn and
// the round's end. Worked out from the model's deal alone.
//   SpokenRounds ROUNDS
#include "support/CardDirectory.h"
#include "support/HandWords.h"
#include "support/JsonText.h"
#include "support/RecordingStrip.h"

#include "model/U_SpielKartello.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Two named humans, so that their turns are told apart by name alone, a
// computer between them and the absent seat, and an absent seat.
const std::array<SeatEntry, 4> kSeats = {
    SeatEntry{"Lena", SeatKind::human}, SeatEntry{"Jonas", SeatKind::human}, SeatEntry{"Computer", SeatKind::computer},
    SeatEntry{"Spieler 4", SeatKind::absent}};

std::string seatWords(int seat) {
    const std::string label = "Spieler " + std::to_string(seat);
    const std::string& name = kSeats[static_cast<std::size_t>(seat - 1)].name;
    return name == label ? label : label + ", " + name;
}

struct Utterance {
    std::string words;
    std::string answer;  // the key that answers a question; empty otherwise
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc == 2 ? std::atoi(argv[1]) : 0;
    if (rounds < 1) {
        std::cerr << "usage: SpokenRounds ROUNDS\n";
        return 2;
    }
    testsupport::CardDirectory cards;
    std::array<testsupport::RecordingStrip, 4> strips;
    TSpiel* game = nullptr;
    std::vector<Utterance> heard;
    UserInterface ui;
    ui.seatEntry = [] { return kSeats; };
    ui.drawCard = [&](const SeatHand& asked, bool takingAllowed) {
        const TSpieler& spieler = *game->Spieler[asked.seat];
        std::string words = seatWords(asked.seat) + ": " + testsupport::handWords(spieler) + ".";
        if (!takingAllowed) words += " Die Summe ist \u00fcber 21, Ja ist gesperrt, nur Nein bleibt.";
        // Lena takes cards until she is over 21, so every round has a bust;
        // Jonas stops at 15.
        const bool take = takingAllowed && (asked.seat == 1 || spieler.Summe() < 15);
        heard.push_back({words, take ? "j" : "n"});
        return take;
    };
    ui.computerTurnEnded = [&](const SeatHand& played) {
        heard.push_back({seatWords(played.seat) + ": " + testsupport::handWords(*game->Spieler[played.seat]) + ".", ""});
    };
    ui.roundEnded = [&](const std::vector<SeatHand>&) {
        std::string words = "Runde beendet.";
        for (const auto& spieler : game->Spieler)
            if (spieler->Art != SeatKind::absent)
                words += " " + seatWords(spieler->Platz) + ": " + std::to_string(spieler->Summe()) + ".";
        heard.push_back({words, ""});
    };
    TSpiel spiel({&strips[0], &strips[1], &strips[2], &strips[3]}, ui);
    game = &spiel;

    std::cout << "{\"seats\": [";
    for (std::size_t k = 0; k < kSeats.size(); ++k)
        std::cout << (k ? ", " : "") << "{\"name\": " << testsupport::jsonString(kSeats[k].name) << ", \"kind\": " << static_cast<int>(kSeats[k].kind)
                  << "}";
    std::cout << "],\n \"rounds\": [";
    for (int round = 0; round < rounds; ++round) {
        heard.clear();
        spiel.Runde();
        std::cout << (round ? ",\n  [" : "\n  [");
        for (std::size_t i = 0; i < heard.size(); ++i)
            std::cout << (i ? ",\n   " : "") << "{\"words\": " << testsupport::jsonString(heard[i].words)
                      << ", \"answer\": " << testsupport::jsonString(heard[i].answer) << "}";
        std::cout << "]";
    }
    std::cout << "]}\n";
    return 0;
}
