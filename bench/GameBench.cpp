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

// The 52 file names in the order the deck opens them.
std::vector<std::string> deckFileNames() {
    std::vector<std::string> names;
    for (std::uint8_t farbe = 0; farbe <= 3; ++farbe)
        for (std::uint8_t rang = 0; rang <= 12; ++rang) names.push_back(BilddateiName(rang, farbe));
    return names;
}

// The deck loads its pictures by relative name, so each benchmark runs in a
// temporary current folder whose 26 pictures are the generated cards.
class CardCopy {
public:
    explicit CardCopy(const fs::path& cards) {
        for (const std::string& name : testsupport::cardFileNames()) folder_.write(name, readFile(cards / name));
    }

private:
    testsupport::CardDirectory folder_;
};

void deckOurs(benchmark::State& state, const fs::path& cards) {
    const CardCopy copy(cards);
    for (auto _ : state) {
        TKartenspiel deck;
        benchmark::DoNotOptimize(deck.Karten[52].get());
    }
}

// Open, read whole and close each of the 52 files, keeping their bytes as a
// deck keeps its pictures.
void deckRead(benchmark::State& state, const fs::path& cards) {
    const CardCopy copy(cards);
    const std::vector<std::string> names = deckFileNames();
    for (auto _ : state) {
        std::array<std::vector<std::uint8_t>, 52> files;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int fd = ::open(names[i].c_str(), O_RDONLY | O_CLOEXEC);
            struct stat info {};
            if (fd < 0 || ::fstat(fd, &info) != 0) {
                state.SkipWithError("cannot open a card");
                break;
            }
            files[i].resize(static_cast<std::size_t>(info.st_size));
            std::size_t have = 0;
            while (have < files[i].size()) {
                const ssize_t got = ::read(fd, files[i].data() + have, files[i].size() - have);
                if (got <= 0) break;
                have += static_cast<std::size_t>(got);
            }
            ::close(fd);
        }
        benchmark::DoNotOptimize(files[51].data());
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
        for (std::size_t k = 0; k < seats.size(); ++k) seats[k] = {"Computer " + std::to_string(k + 1), kComputer};
        return seats;
    };
    TSpiel spiel({&strips[0], &strips[1], &strips[2], &strips[3]}, ui);
    for (auto _ : state) {
        spiel.Runde();
        benchmark::DoNotOptimize(spiel.Kartenspiel->Gezogen);
    }
    if (strips[3].blanks == 0) state.SkipWithError("the round drew nothing");
}

// What every round must do at the least: shuffle, that is 2000 draws of the
// random source and 1000 exchanges of two cards.
void roundFloor(benchmark::State& state) {
    std::array<std::unique_ptr<int>, 53> karten;
    for (std::size_t i = 0; i < karten.size(); ++i) karten[i] = std::make_unique<int>(static_cast<int>(i));
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const int a = Zufallszahl(52) + 1;
            const int b = Zufallszahl(52) + 1;
            std::swap(karten[static_cast<std::size_t>(a)], karten[static_cast<std::size_t>(b)]);
        }
        benchmark::DoNotOptimize(karten.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

void registerGameBenchmarks(const fs::path& cardDirectory) {
    benchmark::RegisterBenchmark("deck/ours", deckOurs, cardDirectory);
    benchmark::RegisterBenchmark("deck/read", deckRead, cardDirectory);
    benchmark::RegisterBenchmark("round/ours", roundOurs, cardDirectory);
    benchmark::RegisterBenchmark("round/floor", roundFloor);
}

}  // namespace bench
