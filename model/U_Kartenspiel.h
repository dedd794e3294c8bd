// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 52 cards, the deck, and the random source that fixes every deal.
#pragma once

#include "OneBased.h"
#include "Words.h"

#include "platform/Bitmap.h"
#include "platform/LiveCount.h"
#include "platform/Strip.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// The process-wide state of the random source: 0 at start, advanced only by
// Zufallszahl. It is never seeded from the clock, so the same menu choices
// give the same deals in every run. Tests set it back to 0 between cases.
extern std::uint32_t Zufallskeim;

// An integer in 0 .. n-1 for n >= 1; advances Zufallskeim.
std::int32_t Zufallszahl(std::int32_t n);

class TKarte : public platform::LiveCount<TKarte> {
public:
    // Rank first. Loads the picture from the folder ordner, or from the
    // current directory where it is empty; a failed load releases the
    // picture and passes the error on.
    TKarte(std::uint8_t rang, std::uint8_t farbe, const std::string& ordner = {});
    ~TKarte();

    std::int32_t Wert() const;
    // The card as a player names it from its picture: "Pik Dame",
    // "Kreuz K\xf6nig" (Windows-1252), or in the language worte gives.
    std::string Worte(const Translation& worte = {}) const;
    void ZeichneAuf(int x, int y, platform::Strip& strip) const;

    std::unique_ptr<platform::Bitmap> Bild;
    std::uint8_t Farbe;
    std::uint8_t Rang;
};

// "Pik_2.bmp" ... "Kreuz_Ass.bmp": the picture file of a card.
std::string BilddateiName(std::uint8_t rang, std::uint8_t farbe);
// "Pik_2@2x.bmp" ... "Kreuz_Ass@2x.bmp": the card at twice the detail.
std::string DetailDateiName(std::uint8_t rang, std::uint8_t farbe);
// "Pik_2@2x.bmp" for "Pik_2.bmp": a picture's partner at twice the detail.
std::string DetailDateiName(std::string_view bilddatei);

// The most the 52 decoded pictures of a deck may take together, counted as if
// none shared its pixels with another. One picture may be as large as 64 MiB,
// so a few tiny files claiming huge sizes could otherwise make a deck of
// gigabytes; real card pictures take about 27 KB each.
inline constexpr std::int64_t kMaxDeckPictureBytes = 256LL * 1024 * 1024;

// A deck whose pictures would pass kMaxDeckPictureBytes; it names the first
// file that did.
class DeckTooLargeError : public std::runtime_error {
public:
    explicit DeckTooLargeError(const std::string& fileName)
        : std::runtime_error("The card pictures pass " + std::to_string(kMaxDeckPictureBytes >> 20) +
                             " MiB together at " + fileName) {}
};

class TKartenspiel : public platform::LiveCount<TKartenspiel> {
public:
    // Loads the 52 cards in build order. Equal pictures are kept once. Throws
    // what a card's load throws, or DeckTooLargeError; either way nothing of
    // the deck is left.
    // mitDetail, for screens with more than one device pixel per pixel, adds
    // each picture's partner at twice the detail where it has one that
    // belongs to it (platform::Bitmap::loadDetailFromFile); without it no
    // such file is opened. A partner that is missing or does not belong is
    // no error, and neither is one that would take the details of the deck
    // together past detailBudget bytes (decoded, each shared detail counted
    // once): that card is drawn from its picture alone. The game keeps the
    // default; a test passes a small budget to reach it with small files.
    // ordner is the folder of the pictures, or empty for the current one.
    explicit TKartenspiel(bool mitDetail = false, const std::string& ordner = {},
                          std::int64_t detailBudget = kMaxDeckPictureBytes);
    ~TKartenspiel();

    void Mischen();
    // The next card; it stays owned by the deck. Throws std::out_of_range
    // rather than hand out a 53rd card.
    TKarte* Ziehen();

    OneBased<std::unique_ptr<TKarte>, 52> Karten;
    std::int32_t Gezogen = 0;
};
