// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 52 cards, the deck, and the random source that fixes every deal.
#pragma once

#include "OneBased.h"

#include "platform/Bitmap.h"
#include "platform/LiveCount.h"
#include "platform/Strip.h"

#include <cstdint>
#include <memory>
#include <string>

// The process-wide state of the random source: 0 at start, advanced only by
// Zufallszahl. It is never seeded from the clock, so the same menu choices
// give the same deals in every run. Tests set it back to 0 between cases.
extern std::uint32_t Zufallskeim;

// An integer in 0 .. n-1 for n >= 1; advances Zufallskeim.
std::int32_t Zufallszahl(std::int32_t n);

class TKarte : public platform::LiveCount<TKarte> {
public:
    // Rank first. Loads the picture from the current directory; a failed
    // load releases the picture and passes the error on.
    TKarte(std::uint8_t rang, std::uint8_t farbe);
    ~TKarte();

    std::int32_t Wert() const;
    // The card as a player names it from its picture: "Pik Dame",
    // "Kreuz K\xf6nig" (Windows-1252).
    std::string Worte() const;
    void ZeichneAuf(int x, int y, platform::Strip& strip) const;

    std::unique_ptr<platform::Bitmap> Bild;
    std::uint8_t Farbe;
    std::uint8_t Rang;
};

// "Pik_2.bmp" ... "Kreuz_Ass.bmp": the picture file of a card.
std::string BilddateiName(std::uint8_t rang, std::uint8_t farbe);

class TKartenspiel : public platform::LiveCount<TKartenspiel> {
public:
    TKartenspiel();
    ~TKartenspiel();

    void Mischen();
    // The next card; it stays owned by the deck. Throws std::out_of_range
    // rather than hand out a 53rd card.
    TKarte* Ziehen();

    OneBased<std::unique_ptr<TKarte>, 52> Karten;
    std::int32_t Gezogen = 0;
};
