// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the random source, the cards and the deck.
#include "ModelFixture.h"

#include "platform/Errors.h"

#include "support/ByteWriter.h"
#include "support/RecordingStrip.h"

#include <array>
#include <functional>
#include <set>
#include <stdexcept>
#include <typeinfo>

namespace {

TEST(Zufallszahl, FirstResultsFromStart) {
    Zufallskeim = 0;
    std::vector<int> results;
    for (int i = 0; i < 6; ++i) {
        results.push_back(Zufallszahl(52));
        if (i == 0) {
            EXPECT_EQ(Zufallskeim, 1u);
        }
    }
    EXPECT_EQ(results, (std::vector<int>{0, 1, 44, 10, 14, 34}));
}

// The deck alone, shuffled from the start value, deals the golden orders:
// which slots each of the 1000 exchanges takes, and how many there are, all
// show in the cards that come out.
TEST_F(ModelTest, ShufflesDealTheGoldenOrders) {
    TKartenspiel deck;
    deck.Mischen();
    EXPECT_EQ(drawEight(deck), kFirstRound);
    deck.Mischen();
    EXPECT_EQ(drawEight(deck), kSecondRound);
}

// The result is the top of n times the state after the step, for any n: the
// states before are those that step to 0, 2^31 and 2^32 - 1, so the table
// pins both ends of the range and its middle.
TEST(Zufallszahl, MapsTheNewStateOntoTheWholeRange) {
    struct Case {
        std::uint32_t before;
        std::int32_t n;
        std::int32_t result;
    };
    const Case cases[] = {
        {0x26B05733u, 52, 0},
        {0xA6B05733u, 52, 26},
        {0x4D60AE66u, 52, 51},
        {0x4D60AE66u, 1, 0},
        {0xA6B05733u, 2, 1},
        {0xA6B05733u, 0x7FFFFFFF, 0x3FFFFFFF},
        {0x4D60AE66u, 0x7FFFFFFF, 0x7FFFFFFE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state 0x" << std::hex << c.before << std::dec << ", n " << c.n);
        Zufallskeim = c.before;
        EXPECT_EQ(Zufallszahl(c.n), c.result);
    }
}

TEST_F(ModelTest, WertOverAllRanks) {
    TKartenspiel deck;
    const std::array<int, 13> expected = {2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 11};
    for (int farbe = 0; farbe < 4; ++farbe)
        for (int rang = 0; rang < 13; ++rang) {
            SCOPED_TRACE(testing::Message() << "suit " << farbe << " rank " << rang);
            TKarte& karte = *deck.Karten[1 + 13 * farbe + rang];
            EXPECT_EQ(karte.Rang, rang);
            EXPECT_EQ(karte.Farbe, farbe);
            EXPECT_EQ(karte.Wert(), expected[static_cast<std::size_t>(rang)]);
        }
    TKarte& karte = *deck.Karten[1];
    karte.Rang = 13;  // no card has it, but the value is still defined
    EXPECT_EQ(karte.Wert(), -1);
}

// What a player calls a card from its picture, as the strips and the screen
// reader say it (Windows-1252): every rank once, every suit at both ends.
TEST_F(ModelTest, WorteNameEveryRankAndSuit) {
    TKartenspiel deck;
    const struct {
        int slot;
        const char* worte;
    } cases[] = {
        {1, "Pik 2"},      {2, "Pik 3"},      {3, "Pik 4"},     {4, "Pik 5"},          {5, "Pik 6"},
        {6, "Pik 7"},      {7, "Pik 8"},      {8, "Pik 9"},     {9, "Pik 10"},         {10, "Pik Bube"},
        {11, "Pik Dame"},  {12, "Pik K\xf6nig"}, {13, "Pik Ass"}, {14, "Kreuz 2"},     {26, "Kreuz Ass"},
        {27, "Pik 2"},     {39, "Pik Ass"},   {40, "Kreuz 2"},  {51, "Kreuz K\xf6nig"}, {52, "Kreuz Ass"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot);
        EXPECT_EQ(deck.Karten[c.slot]->Worte(), c.worte);
    }
}

// In the language the windows give: each text is looked up in its context
// by its German source, in UTF-8 as the translation tools read it ("K\xc3\xb6nig"),
// and a translation may put the card's rank before its suit.
TEST_F(ModelTest, WorteInTheLanguageGiven) {
    std::set<std::string> asked;
    const Translation english = [&asked](const char* context, const char* source) -> std::string {
        const std::string key = std::string(context) + '|' + source;
        asked.insert(key);
        if (key == "TKarte|%1 %2") return "%2 of %1";
        if (key == "TKarte|Kreuz") return "Clubs";
        if (key == "TKarte|Pik") return "Spades";
        if (key == "TKarte|K\xc3\xb6nig") return "King";
        return source;
    };
    TKartenspiel deck;
    EXPECT_EQ(deck.Karten[51]->Worte(english), "King of Clubs");
    EXPECT_EQ(deck.Karten[9]->Worte(english), "10 of Spades");
    EXPECT_EQ(asked, (std::set<std::string>{"TKarte|%1 %2", "TKarte|Kreuz", "TKarte|K\xc3\xb6nig", "TKarte|Pik",
                                            "TKarte|10"}));
}

// Each marker is filled once, in one pass: an argument holding a marker
// keeps it.
TEST(FilledIn, ReplacesEachMarkerOnce) {
    EXPECT_EQ(filledIn("%2 of %1", {"Clubs", "King"}), "King of Clubs");
    EXPECT_EQ(filledIn("%1 %2", {"%2", "x"}), "%2 x");
    EXPECT_EQ(filledIn("Summe: %1", {"21"}), "Summe: 21");
    EXPECT_EQ(filledIn("100%", {"a"}), "100%");
}

TEST(BilddateiName, JoinsPrefixRankAndExtension) {
    EXPECT_EQ(BilddateiName(9, 1), "Kreuz_Bube.bmp");
    EXPECT_EQ(BilddateiName(12, 2), "Pik_Ass.bmp");
    EXPECT_EQ(BilddateiName(8, 0), "Pik_10.bmp");
    EXPECT_EQ(BilddateiName(11, 3), "Kreuz_Koenig.bmp");
    EXPECT_EQ(DetailDateiName(9, 1), "Kreuz_Bube@2x.bmp");
    EXPECT_EQ(DetailDateiName(8, 2), "Pik_10@2x.bmp");
}

// For a dense screen each card gets the detail beside its picture, and the
// suits that share their files share the details too; otherwise there are
// none, although the files are there.
TEST_F(ModelTest, DeckReadsDetailsOnlyWhenAskedAndKeepsEachOnce) {
    cards_.writeDetails();
    for (const bool mitDetail : {false, true}) {
        SCOPED_TRACE(mitDetail ? "with details" : "without");
        TKartenspiel deck(mitDetail);
        for (int farbe = 0; farbe < 4; ++farbe)
            for (int rang = 0; rang < 13; ++rang) {
                SCOPED_TRACE(testing::Message() << "suit " << farbe << " rank " << rang);
                const platform::Bitmap& bild = *deck.Karten[1 + 13 * farbe + rang]->Bild;
                EXPECT_EQ(bild.width(), testsupport::CardDirectory::kWidth);
                if (!mitDetail) {
                    EXPECT_EQ(bild.detail(), nullptr);
                    continue;
                }
                ASSERT_NE(bild.detail(), nullptr);
                const std::string file = BilddateiName(static_cast<std::uint8_t>(rang), static_cast<std::uint8_t>(farbe));
                EXPECT_EQ(bild.detail()->pixel(10, 10), 0xFF000000u | testsupport::detailColour(file));
                if (farbe >= 2) {
                    EXPECT_EQ(bild.detail(), deck.Karten[1 + 13 * (farbe - 2) + rang]->Bild->detail());
                }
            }
    }
}

// A player's own Kreuz_4.bmp shows as it is at every scale, and a broken
// detail beside another card costs only that detail: no error, no other
// card without its own.
TEST_F(ModelTest, DetailsPassedOverLeaveTheRestOfTheDeck) {
    cards_.writeDetails();
    cards_.write("Kreuz_4.bmp", testsupport::bmp24(71, 96, [](int, int) { return 0x123456u; }));
    cards_.write("Pik_Dame@2x.bmp", {'B', 'M', 1, 2, 3});
    TKartenspiel deck(true);
    for (int farbe = 0; farbe < 4; ++farbe)
        for (int rang = 0; rang < 13; ++rang) {
            const std::string file = BilddateiName(static_cast<std::uint8_t>(rang), static_cast<std::uint8_t>(farbe));
            SCOPED_TRACE(file);
            const platform::Bitmap& bild = *deck.Karten[1 + 13 * farbe + rang]->Bild;
            EXPECT_EQ(bild.detail() != nullptr, file != "Kreuz_4.bmp" && file != "Pik_Dame.bmp");
        }
    EXPECT_EQ(deck.Karten[1 + 13 + 2]->Bild->image().pixel(5, 5), 0xFF123456u);
}

// The details of a deck share a budget of their own, spent in build order:
// a detail that would pass it is dropped without a word and its card is
// drawn from its picture, and each detail the other suits share costs once.
// Budgets of a few details' bytes reach it with the small test pictures.
TEST_F(ModelTest, DetailBudgetKeepsTheFirstDetailsThatFit) {
    cards_.writeDetails();
    constexpr std::int64_t kDetailBytes =
        std::int64_t{2 * testsupport::CardDirectory::kWidth} * (2 * testsupport::CardDirectory::kHeight) * 4;
    const std::vector<std::string> files = testsupport::cardFileNames();
    const struct {
        const char* name;
        std::int64_t budget;
        std::size_t kept;  // of the 26 files, in build order
    } cases[] = {
        {"none", 0, 0},
        {"one byte short of one", kDetailBytes - 1, 0},
        {"exactly one", kDetailBytes, 1},
        {"one byte short of two", 2 * kDetailBytes - 1, 1},
        {"exactly two", 2 * kDetailBytes, 2},
        {"one byte short of all", 26 * kDetailBytes - 1, 25},
        {"exactly all", 26 * kDetailBytes, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TKartenspiel deck(true, {}, c.budget);
        // A card with its detail is "2", one without it "1"; a line per suit.
        std::string wanted, got;
        for (int farbe = 0; farbe < 4; ++farbe) {
            for (int rang = 0; rang < 13; ++rang) {
                const std::size_t file = static_cast<std::size_t>(13 * (farbe % 2) + rang);
                const platform::Bitmap& bild = *deck.Karten[1 + 13 * farbe + rang]->Bild;
                EXPECT_EQ(bild.image().pixel(10, 10), 0xFF000000u | testsupport::cardColour(files[file])) << files[file];
                wanted += file < c.kept ? '2' : '1';
                got += bild.detail() != nullptr ? '2' : '1';
            }
            wanted += '\n';
            got += '\n';
        }
        EXPECT_EQ(got, wanted);
    }
}

TEST_F(ModelTest, NewDeckDealsInBuildOrderWithPictures) {
    TKartenspiel deck;
    EXPECT_EQ(TKarte::live(), 52);
    EXPECT_EQ(platform::Bitmap::live(), 52);
    const TKarte* first = deck.Ziehen();
    const TKarte* second = deck.Ziehen();
    EXPECT_EQ(std::make_pair(int{first->Farbe}, int{first->Rang}), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(int{second->Farbe}, int{second->Rang}), std::make_pair(0, 1));
    EXPECT_EQ(first->Wert(), 2);
    // Pik_2.bmp, as the test directory paints it.
    EXPECT_EQ(first->Bild->width(), testsupport::CardDirectory::kWidth);
    EXPECT_EQ(first->Bild->image().pixel(5, 5), 0xFF000000u | testsupport::cardColour("Pik_2.bmp"));
}

TEST_F(ModelTest, ShuffleKeepsEveryCardOnceAndResetsTheCount) {
    TKartenspiel deck;
    deck.Ziehen();
    deck.Ziehen();
    deck.Mischen();
    EXPECT_EQ(deck.Gezogen, 0);
    std::set<const TKarte*> seen;
    for (const auto& karte : deck.Karten) seen.insert(karte.get());
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(seen.count(nullptr), 0u);
}

TEST_F(ModelTest, DrawingPastTheLastSlotIsAnError) {
    TKartenspiel deck;
    for (int i = 0; i < 52; ++i) deck.Ziehen();
    EXPECT_THROW(deck.Ziehen(), std::out_of_range);
    EXPECT_EQ(deck.Gezogen, 52);
}

TEST_F(ModelTest, EmptyPictureFileDrawsNothing) {
    cards_.write("Pik_2.bmp", {});
    TKartenspiel deck;
    testsupport::RecordingStrip strip;
    deck.Karten[1]->ZeichneAuf(10, 0, strip);
    EXPECT_TRUE(deck.Karten[1]->Bild->empty());
    EXPECT_TRUE(strip.operations.empty());
    // It still counts, and is still named.
    EXPECT_EQ(deck.Karten[1]->Worte(), "Pik 2");
}

// 54 bytes that claim 4096 x 4096 pixels of 32 bits: within the limit for
// one picture (64 MiB), and drawn black, as any file cut short is.
std::vector<std::uint8_t> hugeHeader() { return testsupport::bmpHeaderOnly(4096, 4096, 32); }

std::vector<std::string> deckFiles() { return testsupport::cardFileNames(); }

// Which of the 26 files are changed, and what the failed deck says.
struct DeckFailure {
    const char* name;
    std::function<void(const testsupport::CardDirectory&)> change;
    const std::type_info* type;
    std::string expected;
};

void PrintTo(const DeckFailure& c, std::ostream* os) { *os << c.name; }

std::vector<DeckFailure> deckFailures() {
    auto removed = [](std::vector<std::string> names) {
        return [names](const testsupport::CardDirectory& cards) {
            for (const std::string& name : names) cards.remove(name);
        };
    };
    // The named files hold the huge header and, unless every file does, the
    // others are empty, which gives empty pictures of no size.
    auto huge = [](std::vector<std::string> names) {
        return [names](const testsupport::CardDirectory& cards) {
            for (const std::string& name : deckFiles()) cards.write(name, {});
            for (const std::string& name : names) cards.write(name, hugeHeader());
        };
    };
    const auto* missing = &typeid(platform::FileOpenError);
    const auto* tooLarge = &typeid(DeckTooLargeError);
    return {
        {"FirstOfAll", removed({"Pik_2.bmp"}), missing, "Cannot open file Pik_2.bmp"},
        {"LaterInBuildOrderWins", removed({"Kreuz_2.bmp", "Pik_Ass.bmp"}), missing, "Cannot open file Pik_Ass.bmp"},
        {"LastOfAll", removed({"Kreuz_Ass.bmp"}), missing, "Cannot open file Kreuz_Ass.bmp"},
        // Four such pictures take the whole 256 MiB; the fifth in build order passes it.
        {"HugeHeaderAsEveryCard", huge(deckFiles()), tooLarge, "The card pictures pass 256 MiB together at Pik_6.bmp"},
        // Suit 3 loads Pik_2 and Pik_3 again: a picture kept once still
        // counts for every card that shows it.
        {"RepeatedFilesCountEachTime", huge({"Pik_2.bmp", "Pik_3.bmp", "Pik_4.bmp"}), tooLarge,
         "The card pictures pass 256 MiB together at Pik_3.bmp"},
    };
}

class DeckConstructionFailure : public ModelTest, public testing::WithParamInterface<DeckFailure> {};

TEST_P(DeckConstructionFailure, NamesTheFileAndReleasesEverything) {
    GetParam().change(cards_);
    try {
        TKartenspiel deck;
        FAIL() << "the deck was built";
    } catch (const std::exception& error) {
        EXPECT_EQ(typeid(error), *GetParam().type);
        EXPECT_STREQ(error.what(), GetParam().expected.c_str());
    }
    EXPECT_EQ(TKarte::live(), 0);
    EXPECT_EQ(platform::Bitmap::live(), 0);
    EXPECT_EQ(TKartenspiel::live(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeckConstructionFailure, testing::ValuesIn(deckFailures()),
                         [](const auto& info) { return std::string(info.param.name); });

// Exactly the bound is still a deck: Pik_2 and Pik_3 as suits 1 and 3 make
// four pictures of 64 MiB, and the other cards are empty.
TEST_F(ModelTest, DeckOfExactlyTheBoundIsBuilt) {
    for (const std::string& name : deckFiles()) cards_.write(name, {});
    for (const char* name : {"Pik_2.bmp", "Pik_3.bmp"}) cards_.write(name, hugeHeader());
    TKartenspiel deck;
    EXPECT_EQ(deck.Karten[1 + 26 + 1]->Bild->width(), 4096);
}

// Suits 3 and 4 load the files of suits 1 and 2 again; the pictures are kept
// once. Pictures that differ are not merged.
TEST_F(ModelTest, EqualPicturesAreKeptOnce) {
    TKartenspiel deck;
    for (int rang = 0; rang <= 12; ++rang) {
        SCOPED_TRACE("rank " + std::to_string(rang));
        const platform::Bitmap& pik = *deck.Karten[1 + rang]->Bild;
        const platform::Bitmap& kreuz = *deck.Karten[1 + 13 + rang]->Bild;
        EXPECT_TRUE(deck.Karten[1 + 26 + rang]->Bild->sharesPixelsWith(pik));
        EXPECT_TRUE(deck.Karten[1 + 39 + rang]->Bild->sharesPixelsWith(kreuz));
        EXPECT_FALSE(pik.sharesPixelsWith(kreuz));
        EXPECT_EQ(deck.Karten[1 + 26 + rang]->Bild->image().pixel(5, 5),
                  0xFF000000u | testsupport::cardColour(BilddateiName(static_cast<std::uint8_t>(rang), 0)));
    }
    EXPECT_FALSE(deck.Karten[1]->Bild->sharesPixelsWith(*deck.Karten[2]->Bild));
}

TEST_F(ModelTest, CorruptPicturePassesItsErrorOnUnchanged) {
    cards_.write("Pik_7.bmp", {'X', 'Y', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_THROW({ TKartenspiel deck; }, platform::InvalidBitmapError);
    EXPECT_EQ(platform::Bitmap::live(), 0);
}

}  // namespace
