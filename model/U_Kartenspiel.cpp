// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "U_Kartenspiel.h"

#include "model/Bilddateien.h"

#include <array>
#include <stdexcept>

std::uint32_t Zufallskeim = 0;

std::int32_t Zufallszahl(std::int32_t n) {
    Zufallskeim = Zufallskeim * 134775813u + 1u;  // modulo 2^32 by unsigned wrap-around
    const std::uint64_t product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(n)) * Zufallskeim;
    return static_cast<std::int32_t>(product >> 32);
}

namespace {

// Spoken names, by suit and by rank, in German and marked for translation.
// Suits 0 and 2 show the same pictures, and so do 1 and 3: a card is named
// after what it shows. The numbers are the same in every language.
constexpr std::array<const char*, 4> kSuitWords = {KARTELLO_WORD("TKarte", "Pik"), KARTELLO_WORD("TKarte", "Kreuz"),
                                                   KARTELLO_WORD("TKarte", "Pik"), KARTELLO_WORD("TKarte", "Kreuz")};
constexpr std::array<const char*, 13> kRankWords = {
    "2", "3", "4", "5", "6", "7", "8", "9", "10",
    KARTELLO_WORD("TKarte", "Bube"), KARTELLO_WORD("TKarte", "Dame"), KARTELLO_WORD("TKarte", "König"),
    KARTELLO_WORD("TKarte", "Ass")};
constexpr std::array<std::int32_t, 13> kValue = {2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 11};

}  // namespace

std::string BilddateiName(std::uint8_t rang, std::uint8_t farbe) {
    if (farbe > 3 || rang > 12) throw std::out_of_range("Keine solche Karte");
    return std::string(kBilddateien[13u * (farbe % 2u) + rang]);
}

std::string DetailDateiName(std::uint8_t rang, std::uint8_t farbe) { return DetailDateiName(BilddateiName(rang, farbe)); }

std::string DetailDateiName(std::string_view bilddatei) {
    std::string name(bilddatei);
    constexpr std::string_view kEnding = ".bmp";
    return name.insert(name.size() - kEnding.size(), kDetailZusatz);
}

TKarte::TKarte(std::uint8_t rang, std::uint8_t farbe, const std::string& ordner)
    : Bild(std::make_unique<platform::Bitmap>()), Farbe(farbe), Rang(rang) {
    Bild->loadFromFile(BilddateiName(rang, farbe), ordner);
}

TKarte::~TKarte() = default;

std::int32_t TKarte::Wert() const {
    return Rang < kValue.size() ? kValue[Rang] : -1;
}

std::string TKarte::Worte(const Translation& worte) const {
    //: A card as a player names it: %1 is its suit (Pik, Kreuz), %2 its rank
    //: (2 ... 10, Bube, Dame, König, Ass).
    const char* const karte = KARTELLO_WORD("TKarte", "%1 %2");
    return filledIn(translated(worte, "TKarte", karte),
                    {translated(worte, "TKarte", kSuitWords.at(Farbe)), translated(worte, "TKarte", kRankWords.at(Rang))});
}

void TKarte::ZeichneAuf(int x, int y, platform::Strip& strip) const {
    if (!Bild->empty()) strip.drawPicture(x, y, *Bild);
}

// The order in which the cards are built, together with Zufallszahl, fixes
// every deal of every run: changing either changes all of them.
TKartenspiel::TKartenspiel(bool mitDetail, const std::string& ordner, std::int64_t detailBudget) {
    platform::PicturePool pool;
    std::int64_t pictureBytes = 0;
    std::int64_t detailBytes = 0;
    for (std::uint8_t farbe = 0; farbe <= 3; ++farbe)
        for (std::uint8_t rang = 0; rang <= 12; ++rang) {
            auto karte = std::make_unique<TKarte>(rang, farbe, ordner);
            const platform::Bitmap& bild = *karte->Bild;
            // Counted before sharing: the bound is what the files claim, so
            // it holds whether or not they happen to be equal.
            pictureBytes += std::int64_t{bild.width()} * bild.height() * 4;
            if (pictureBytes > kMaxDeckPictureBytes) throw DeckTooLargeError(BilddateiName(rang, farbe));
            pool.share(*karte->Bild);
            if (mitDetail) {
                // Suits 2 and 3 load the files of suits 0 and 1 again; where
                // that gave the same picture, its detail is the same too.
                const TKarte* gleiche = farbe >= 2 ? Karten[1 + 13 * (farbe - 2) + rang].get() : nullptr;
                if (gleiche != nullptr && karte->Bild->sharesPixelsWith(*gleiche->Bild)) {
                    karte->Bild->shareDetailOf(*gleiche->Bild);
                } else {
                    karte->Bild->loadDetailFromFile(DetailDateiName(rang, farbe), ordner);
                    if (const platform::Image* detail = karte->Bild->detail()) {
                        const std::int64_t bytes = std::int64_t{detail->width} * detail->height * 4;
                        if (detailBytes + bytes > detailBudget)
                            karte->Bild->dropDetail();
                        else
                            detailBytes += bytes;
                    }
                }
            }
            Karten[1 + 13 * farbe + rang] = std::move(karte);
        }
}

TKartenspiel::~TKartenspiel() = default;

void TKartenspiel::Mischen() {
    Gezogen = 0;
    for (int i = 0; i < 1000; ++i) {
        const int a = Zufallszahl(52) + 1;
        const int b = Zufallszahl(52) + 1;
        std::swap(Karten[a], Karten[b]);
    }
}

TKarte* TKartenspiel::Ziehen() {
    if (Gezogen >= Karten.kLast) throw std::out_of_range("Keine Karte mehr im Kartenspiel");
    ++Gezogen;
    return Karten[Gezogen].get();
}
