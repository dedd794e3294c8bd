// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of a participant: its total, its drawing and its draw decision.
#include "ModelFixture.h"

#include "model/U_Spieler.h"
#include "support/RecordingStrip.h"

#include <optional>

namespace {

using testsupport::RecordingStrip;

// Ranks by their index; suits only tell equal ranks apart.
constexpr int kSix = 4, kSeven = 5, kNine = 7, kTen = 8, kAce = 12, kFive = 3, kTwo = 0, kThree = 1, kKing = 11;

class SpielerTest : public ModelTest {
protected:
    // Hands the cards of the given ranks to the participant, each from the
    // next suit so that repeated ranks are distinct cards.
    void give(TSpieler& spieler, const std::vector<int>& ranks) {
        int farbe = 0;
        for (const int rang : ranks) spieler.KarteAufnehmen(deck_.Karten[1 + 13 * (farbe++ % 4) + rang].get());
    }

    TKartenspiel deck_;
    RecordingStrip strip_;
    std::optional<bool> asked_;  // what the draw-card question was offered
    bool answer_ = false;
    DrawCardQuestion question_ = [this](const SeatHand&, bool allowed) {
        asked_ = allowed;
        return answer_;
    };
};

struct TotalCase {
    const char* name;
    std::vector<int> ranks;
    int expected;
};

void PrintTo(const TotalCase& c, std::ostream* os) { *os << c.name; }

class Summe : public SpielerTest, public testing::WithParamInterface<TotalCase> {};

TEST_P(Summe, CountsAcesAsOneOnlyWhileTooHigh) {
    TSpieler spieler(1, "Spieler", SeatKind::human, strip_, question_);
    give(spieler, GetParam().ranks);
    EXPECT_EQ(spieler.Summe(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Hands, Summe,
                         testing::Values(TotalCase{"Empty", {}, 0}, TotalCase{"AceAce", {kAce, kAce}, 12},
                                         TotalCase{"AceAceTen", {kAce, kAce, kTen}, 12},
                                         TotalCase{"TenSixAce", {kTen, kSix, kAce}, 17},
                                         TotalCase{"AceSix", {kAce, kSix}, 17},
                                         TotalCase{"AceNineFive", {kAce, kNine, kFive}, 15},
                                         TotalCase{"Bust", {kTen, kKing, kTwo}, 22}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DecisionCase {
    const char* name;
    SeatKind art;
    std::vector<int> ranks;
    bool answer;                 // the human's answer, if asked
    std::optional<bool> offered; // what the question offered; none: not asked
    bool takes;
};

void PrintTo(const DecisionCase& c, std::ostream* os) { *os << c.name; }

class WeitereKarte : public SpielerTest, public testing::WithParamInterface<DecisionCase> {};

TEST_P(WeitereKarte, FollowsTheSeatsRule) {
    const DecisionCase& c = GetParam();
    TSpieler spieler(1, "Name", c.art, strip_, question_);
    give(spieler, c.ranks);
    answer_ = c.answer;
    EXPECT_EQ(spieler.WeitereKarte(), c.takes);
    EXPECT_EQ(asked_, c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Seats, WeitereKarte,
    testing::Values(DecisionCase{"ComputerTakesAt16", SeatKind::computer, {kTen, kSix}, false, std::nullopt, true},
                    DecisionCase{"ComputerStandsAt17", SeatKind::computer, {kTen, kSeven}, false, std::nullopt, false},
                    DecisionCase{"ComputerStandsOnSoft17", SeatKind::computer, {kAce, kSix}, false, std::nullopt, false},
                    DecisionCase{"ComputerTakesOnEmptyHand", SeatKind::computer, {}, false, std::nullopt, true},
                    DecisionCase{"HumanMayTakeAt21", SeatKind::human, {kAce, kKing}, true, true, true},
                    DecisionCase{"HumanMayStandAt21", SeatKind::human, {kAce, kKing}, false, true, false},
                    DecisionCase{"HumanAskedButBarredAt22", SeatKind::human, {kTen, kKing, kTwo}, false, false, false},
                    DecisionCase{"HumanAnswerIsTakenAsGiven", SeatKind::human, {kTwo, kThree}, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpielerTest, HandIsShownAndToldBeforeTheQuestionThatNamesIt) {
    std::vector<std::string> seenWhenAsked;
    SeatHand asked;
    TSpieler spieler(3, "Lena", SeatKind::human, strip_, [&](const SeatHand& seat, bool) {
        seenWhenAsked = strip_.operations;
        asked = seat;
        return false;
    });
    give(spieler, {kTen, kKing});
    spieler.WeitereKarte();
    const std::string words = "Pik 10, Kreuz K\xf6nig, Summe: 20";
    EXPECT_EQ(seenWhenAsked, (std::vector<std::string>{"picture 10 0 71x96", "picture 20 0 71x96",
                                                       "text 459 0 Summe: 20", "words " + words}));
    // The question is about this seat and the hand its strip says.
    EXPECT_EQ(asked.seat, 3);
    EXPECT_EQ(asked.name, "Lena");
    EXPECT_EQ(asked.hand, words);
    EXPECT_EQ(asked.total, 20);
}

TEST_F(SpielerTest, BlattZeigenFansTheCardsAndPutsTheTotalFlushRight) {
    TSpieler spieler(1, "Spieler", SeatKind::computer, strip_, question_);
    // The largest hand there is: four aces, four 2s, three 3s and a 4 (of Kreuz).
    give(spieler, {kAce, kAce, kAce, kAce, kTwo, kTwo, kTwo, kTwo, kThree, kThree, kThree, 2});
    spieler.BlattZeigen();

    ASSERT_EQ(strip_.operations.size(), 14u);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(strip_.operations[static_cast<std::size_t>(k - 1)], "picture " + std::to_string(10 * k) + " 0 71x96");
    const std::string text = "Summe: 25";
    EXPECT_EQ(strip_.operations[12], "text " + std::to_string(513 - strip_.textWidth(text)) + " 0 " + text);
    // The words follow the fan from its oldest card to the newest on top.
    EXPECT_EQ(strip_.operations.back(), "words Pik Ass, Kreuz Ass, Pik Ass, Kreuz Ass, Pik 2, Kreuz 2, Pik 2, "
                                        "Kreuz 2, Pik 3, Kreuz 3, Pik 3, Kreuz 4, Summe: 25");

    // The newest card lies fully visible on top at x = 120.
    const std::uint32_t four = 0xFF000000u | testsupport::cardColour("Kreuz_4.bmp");
    EXPECT_EQ(strip_.pixel(121, 50), four);
    EXPECT_EQ(strip_.pixel(189, 50), four);
    EXPECT_EQ(strip_.pixel(120, 50), 0xFF000000u);  // its left frame
    // The total's last ink column touches the strip's right edge.
    EXPECT_EQ(strip_.pixel(511, 6), RecordingStrip::kInk);
}

TEST_F(SpielerTest, EmptyHandShowsOnlyTheTotalZero) {
    TSpieler spieler(1, "", SeatKind::human, strip_, question_);
    spieler.BlattZeigen();
    EXPECT_EQ(strip_.operations, (std::vector<std::string>{"text 465 0 Summe: 0", "words Summe: 0"}));
}

TEST_F(SpielerTest, BlattLeerenEmptiesEverySlotAndBlanksTheStrip) {
    TSpieler spieler(1, "Spieler", SeatKind::computer, strip_, question_);
    give(spieler, {kTen, kNine});
    spieler.BlattZeigen();
    spieler.BlattLeeren();
    for (const TKarte* slot : spieler.Blatt) EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(strip_.operations.back(), "blank");
    EXPECT_EQ(strip_.pixel(50, 50), RecordingStrip::kBackground);
    EXPECT_EQ(spieler.Summe(), 0);
    // The hand fills again from slot 1.
    give(spieler, {kFive});
    EXPECT_EQ(spieler.Blatt[1]->Rang, kFive);
    EXPECT_EQ(spieler.Blatt[2], nullptr);
}

}  // namespace
