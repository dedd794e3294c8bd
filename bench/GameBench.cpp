// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up a deck from the card files, and playing a round of four
// computer seats, each against the floor of what it cannot avoid doing.
#include "Benchmarks.h"

#include "model/U_SpielKartello.h"
#include "support/CardDirectory.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <string>

namespace bench {

namespace {

namespace fs = std::filesystem;

// The 52 file names in the order the deck opens them; withDetails, each
// followed by its detail's, as a deck for a dense screen could at most open
// them.
std::vector<std::string> deckFileNames(bool withDetails) {
    std::vector<std::string> names;
    for (std::uint8_t farbe = 0; farbe <= 3; ++farbe)
        for (std::uint8_t rang = 0; rang <= 12; ++rang) {
            names.push_back(BilddateiName(rang, farbe));
            if (withDetails) names.push_back(DetailDateiName(rang, farbe));
        }
    return names;
}

// The deck loads its pictures by relative name, so each benchmark runs in a
// temporary current folder whose 26 pictures and 26 details are the
// generated cards.
class CardCopy {
public:
    explicit CardCopy(const fs::path& cards) {
        for (const std::string& name : testsupport::cardFileNames()) {
            folder_.write(name, readFile(cards / name));
            const std::string detail = DetailDateiName(name);
            folder_.write(detail, readFile(cards / detail));
        }
    }

private:
    testsupport::CardDirectory folder_;
};

// withDetails: the deck for a screen at a ratio above 1.
void deckOurs(benchmark::State& state, const fs::path& cards, bool withDetails) {
    const CardCopy copy(cards);
    for (auto _ : state) {
        TKartenspiel deck(withDetails);
        benchmark::DoNotOptimize(deck.Karten[52].get());
    }
    if (TKartenspiel deck(withDetails); (deck.Karten[52]->Bild->detail() != nullptr) != withDetails)
        state.SkipWithError("the deck's details are not what was asked");
}

// The floor: a deck opens, reads whole and closes each of its 52 files, and
// no way of building it can do less. Each file's bytes are read into a
// buffer of their own that is freed before the next file is opened, as the
// picture's loading frees them once decoded. What a deck keeps, its
// decoded pictures, is the deck's own cost and not the floor's. With
// details, the floor reads each card's detail file too; the deck reads only
// the 26 of its first two suits, the other two share them, so this floor is
// more than it must do.
void deckRead(benchmark::State& state, const fs::path& cards, bool withDetails) {
    const CardCopy copy(cards);
    const std::vector<std::string> names = deckFileNames(withDetails);
    for (auto _ : state) {
        for (const std::string& name : names) {
            const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat info {};
            if (fd < 0 || ::fstat(fd, &info) != 0) {
                state.SkipWithError("cannot open a card");
                break;
            }
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
            std::size_t have = 0;
            while (have < bytes.size()) {
                const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
                if (got <= 0) break;
                have += static_cast<std::size_t>(got);
            }
            ::close(fd);
            benchmark::DoNotOptimize(bytes.data());
        }
    }
}

// Records what the game draws, without rendering it, so that the round's
// own cost is measured and not a rasteriser's.
class CountingStrip : public platform::Strip {
public:
    int width() const override { return 513; }
    void drawPicture(int, int, const platform::Bitmap& picture) override { pictures += picture.width(); }
    int textWidth(const std::string& text) const override { return 6 * static_cast<int>(text.size()); }
    void writeText(int, int, const std::string& text) override { texts += text.size(); }
    void blank() override { ++blanks; }
    void describe(const std::string& words) override { texts += words.size(); }

    std::size_t pictures = 0;
    std::size_t texts = 0;
    std::size_t blanks = 0;
};

void roundOurs(benchmark::State& state, const fs::path& cards) {
    const CardCopy copy(cards);
    std::array<CountingStrip, 4> strips;
    UserInterface ui;
    ui.drawCard = [](const SeatHand&, bool) { return false; };
    ui.seatEntry = [] {
        std::array<SeatEntry, 4> seats;
        for (std::size_t k = 0; k < seats.size(); ++k) seats[k] = {"Computer " + std::to_string(k + 1), SeatKind::computer};
        return seats;
    };
    TSpiel spiel({&strips[0], &strips[1], &strips[2], &strips[3]}, ui);
    for (auto _ : state) {
        spiel.Runde();
        benchmark::DoNotOptimize(spiel.Kartenspiel->Gezogen);
    }
    if (strips[3].blanks == 0) state.SkipWithError("the round drew nothing");
}

// The floor: the round's own shuffle and nothing else. Every round starts
// with TKartenspiel::Mischen, 2000 draws of the random source and 1000
// exchanges of two cards, and the rest of the round (dealing, totals,
// drawing on the strips) only adds to it; so this is the same code on the
// same deck, and the round can never be faster than it.
void roundFloor(benchmark::State& state, const fs::path& cards) {
    const CardCopy copy(cards);
    TKartenspiel deck;
    for (auto _ : state) {
        deck.Mischen();
        benchmark::DoNotOptimize(deck.Karten[1].get());
        benchmark::ClobberMemory();
    }
}

}  // namespace

void registerGameBenchmarks(const fs::path& cardDirectory) {
    benchmark::RegisterBenchmark("deck/ours", deckOurs, cardDirectory, false);
    benchmark::RegisterBenchmark("deck/read", deckRead, cardDirectory, false);
    benchmark::RegisterBenchmark("deck2x/ours", deckOurs, cardDirectory, true);
    benchmark::RegisterBenchmark("deck2x/read", deckRead, cardDirectory, true);
    benchmark::RegisterBenchmark("round/ours", roundOurs, cardDirectory);
    benchmark::RegisterBenchmark("round/floor", roundFloor, cardDirectory);
}

}  // namespace bench
