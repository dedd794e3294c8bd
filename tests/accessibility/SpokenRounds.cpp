// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, as JSON, the set-up the screen-reader test types and, for each of
// the first ROUNDS rounds of that game, what a player must hear in order, in
// German or in English: each question with the key the test answers it by,
// each computer's turn and the round's end. The cards come from the model's
// deal; the words are written out below as a player hears them.
//   SpokenRounds ROUNDS [de|en]
#include "support/CardDirectory.h"
#include "support/JsonText.h"
#include "support/RecordingStrip.h"

#include "model/U_SpielKartello.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

struct Seat {
    const char* typed;  // UTF-8, as the test types it
    SeatKind kind;
    const char* said;   // what a player hears for the seat, in German
    const char* saidInEnglish;
};

// Two named humans, so that their turns are told apart by name alone, a
// computer between them and the absent seat, and an absent seat. The names
// are typed with spaces around, outside Latin-1, holding "%2", and equal to
// the seat's German label, which in English is a name like any other.
const std::array<Seat, 4> kSeats = {
    Seat{" \u0141ukasz ", SeatKind::human, "Spieler 1, \u0141ukasz", "Player 1, \u0141ukasz"},
    Seat{"Jonas %2", SeatKind::human, "Spieler 2, Jonas %2", "Player 2, Jonas %2"},
    Seat{"Spieler 3", SeatKind::computer, "Spieler 3", "Player 3, Spieler 3"},
    Seat{"", SeatKind::absent, "", ""},
};

// The words that differ between the languages, as a player hears them.
struct Language {
    bool english;
    const char* over21;
    const char* roundEnd;
    const char* yes;
    const char* no;
};
const Language kGerman{false, " Die Summe ist \u00fcber 21, Ja ist gesperrt, nur Nein bleibt.", "Runde beendet.", "j",
                       "n"};
const Language kEnglish{true, " The total is over 21, Yes is disabled, only No is left.", "Round over.", "y", "n"};
Language language = kGerman;

std::string said(int seat) {
    const Seat& s = kSeats.at(static_cast<std::size_t>(seat - 1));
    return language.english ? s.saidInEnglish : s.said;
}

// The model's words in English, as a player hears them: the cards' names
// and the total. What is not listed (the numbers) is the same in both.
std::string inEnglish(const char*, const char* source) {
    static const std::map<std::string, std::string> words{
        {"Pik", "Spades"}, {"Kreuz", "Clubs"}, {"Bube", "Jack"},     {"Dame", "Queen"},
        {"K\u00f6nig", "King"}, {"Ass", "Ace"},   {"%1 %2", "%2 of %1"}, {"Summe: %1", "Total: %1"}};
    const auto found = words.find(source);
    return found == words.end() ? std::string(source) : found->second;
}

// The model's words for a hand ("Kreuz K\xf6nig") are Latin-1; the JSON is
// UTF-8.
std::string utf8(const std::string& latin1) {
    std::string out;
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xc0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3f));
        }
    }
    return out;
}

struct Utterance {
    std::string words;
    std::string answer;  // the key that answers a question; empty otherwise
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc >= 2 ? std::atoi(argv[1]) : 0;
    const bool english = argc == 3 && std::strcmp(argv[2], "en") == 0;
    if (rounds < 1 || argc > 3 || (argc == 3 && !english && std::strcmp(argv[2], "de") != 0)) {
        std::cerr << "usage: SpokenRounds ROUNDS [de|en]\n";
        return 2;
    }
    if (english) language = kEnglish;
    testsupport::CardDirectory cards;
    std::array<testsupport::RecordingStrip, 4> strips;
    TSpiel* game = nullptr;
    std::vector<Utterance> heard;
    UserInterface ui;
    ui.seatEntry = [] {
        std::array<SeatEntry, 4> entries;
        for (std::size_t k = 0; k < kSeats.size(); ++k) entries[k] = {kSeats[k].typed, kSeats[k].kind};
        return entries;
    };
    ui.drawCard = [&](const SeatHand& asked, bool takingAllowed) {
        const TSpieler& spieler = *game->Spieler[asked.seat];
        std::string words = said(asked.seat) + ": " + utf8(spieler.BlattWorte()) + ".";
        if (!takingAllowed) words += language.over21;
        // Seat 1 takes cards until it is over 21, so every round has a bust;
        // seat 2 stops at 15.
        const bool take = takingAllowed && (asked.seat == 1 || spieler.Summe() < 15);
        heard.push_back({words, take ? language.yes : language.no});
        return take;
    };
    ui.computerTurnEnded = [&](const SeatHand& played) {
        heard.push_back({said(played.seat) + ": " + utf8(game->Spieler[played.seat]->BlattWorte()) + ".", ""});
    };
    ui.roundEnded = [&](const std::vector<SeatHand>&) {
        std::string words = language.roundEnd;
        for (const auto& spieler : game->Spieler)
            if (spieler->Art != SeatKind::absent)
                words += " " + said(spieler->Platz) + ": " + std::to_string(spieler->Summe()) + ".";
        heard.push_back({words, ""});
    };
    if (english) ui.words = inEnglish;
    TSpiel spiel({&strips[0], &strips[1], &strips[2], &strips[3]}, ui);
    game = &spiel;

    std::cout << "{\"seats\": [";
    for (std::size_t k = 0; k < kSeats.size(); ++k)
        std::cout << (k ? ", " : "") << "{\"name\": " << testsupport::jsonString(kSeats[k].typed) << ", \"kind\": " << static_cast<int>(kSeats[k].kind)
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
