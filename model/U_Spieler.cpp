// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "U_Spieler.h"

#include <stdexcept>

TSpieler::TSpieler(int platz, const std::string& name, SeatKind art, platform::Strip& anzeige,
                   DrawCardQuestion frage, Translation worte)
    : Platz(platz), Name(name), Art(art), Anzeige(&anzeige), frage_(std::move(frage)), worte_(std::move(worte)) {}

TSpieler::~TSpieler() = default;

std::int32_t TSpieler::Summe() const {
    std::int32_t summe = 0;
    for (const TKarte* karte : Blatt)
        if (karte) summe += karte->Wert();
    // Each ace, in hand order, counts 1 instead of 11 while the total is too high.
    for (const TKarte* karte : Blatt)
        if (karte && summe > 21 && karte->Wert() == 11) summe -= 10;
    return summe;
}

void TSpieler::KarteAufnehmen(TKarte* karte) {
    for (TKarte*& slot : Blatt) {
        if (!slot) {
            slot = karte;
            return;
        }
    }
    // Unreachable in play: no hand holds more than 12 cards.
    throw std::out_of_range("Das Blatt ist voll");
}

void TSpieler::BlattLeeren() {
    for (TKarte*& slot : Blatt) slot = nullptr;
    Anzeige->blank();
}

void TSpieler::BlattZeigen() {
    for (int i = Blatt.kFirst; i <= Blatt.kLast; ++i)
        if (Blatt[i]) Blatt[i]->ZeichneAuf(10 * i, 0, *Anzeige);
    const std::string text = summenText();
    Anzeige->writeText(Anzeige->width() - Anzeige->textWidth(text), 0, text);
    Anzeige->describe(BlattWorte());
}

std::string TSpieler::BlattWorte() const {
    // Every card is named, a card whose picture is empty too: it counts in
    // the total all the same.
    std::string worte;
    for (const TKarte* karte : Blatt)
        if (karte) worte += karte->Worte(worte_) + ", ";
    return worte + summenText();
}

std::string TSpieler::summenText() const {
    //: The total of a hand, at the right of its strip; %1 is the number.
    return filledIn(translated(worte_, "TSpieler", KARTELLO_WORD("TSpieler", "Summe: %1")), {std::to_string(Summe())});
}

SeatHand TSpieler::Stand() const {
    return {Platz, Name, BlattWorte(), Summe()};
}

bool TSpieler::WeitereKarte() {
    BlattZeigen();
    switch (Art) {
    case SeatKind::human: {
        // The dialog disables "Ja" above 21, but the rule belongs to the game:
        // a hand above 21 never takes a card, whatever the answer.
        const bool erlaubt = Summe() <= 21;
        return frage_(Stand(), erlaubt) && erlaubt;
    }
    case SeatKind::computer:
        return Summe() <= 16;
    case SeatKind::absent:
        break;
    }
    return false;
}
