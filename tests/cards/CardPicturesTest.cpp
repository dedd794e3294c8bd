// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 26 generated card files: format, round trip through our loader, and looks.
#include "cards/CardPainter.h"
#include "platform/Bitmap.h"
#include "support/CardDirectory.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string kCardDir = KARTELLO_CARD_DIR;
constexpr int kWidth = 71;
constexpr int kHeight = 96;

struct Card {
    std::string fileName;
    int rang;
    int farbe;
};

// Index i of the deck's load order is farbe i / 13 (Pik, then Kreuz) and
// rang i % 13, so the names come from the test support's own list rather
// than from the generator.
std::vector<Card> allCards() {
    std::vector<Card> cards;
    const std::vector<std::string> names = testsupport::cardFileNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        cards.push_back({names[i], static_cast<int>(i % 13), static_cast<int>(i / 13)});
    return cards;
}

platform::Image load(const std::string& fileName) {
    platform::Bitmap bitmap;
    bitmap.loadFromFile(kCardDir + "/" + fileName);
    return bitmap.image();
}

bool isDark(std::uint32_t pixel) {
    const std::uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return r + g + b < 3 * 128;
}

int darkPixels(const platform::Image& image, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) count += isDark(image.pixel(x, y)) ? 1 : 0;
    return count;
}

std::vector<std::uint8_t> fileBytes(const std::string& fileName) {
    std::ifstream in(kCardDir + "/" + fileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}
std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}

// Keeps gtest from printing the parameter's raw bytes in every test name.
void PrintTo(const Card& card, std::ostream* out) { *out << card.fileName; }

class CardFile : public testing::TestWithParam<Card> {};

// What the game reads must be what the painter drew, pixel for pixel, after
// our own writer and our own loader.
TEST_P(CardFile, DecodesToThePaintedCard) {
    const Card& card = GetParam();
    const platform::Image decoded = load(card.fileName);
    ASSERT_EQ(decoded.width, kWidth);
    ASSERT_EQ(decoded.height, kHeight);

    const QImage painted = cardart::paintCard(card.rang, card.farbe);
    int worst = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const QRgb want = painted.pixel(x, y);
            const std::uint32_t got = decoded.pixel(x, y);
            for (const int shift : {16, 8, 0}) {
                const int delta = std::abs(static_cast<int>((want >> shift) & 0xFF) -
                                           static_cast<int>((got >> shift) & 0xFF));
                if (delta > worst) worst = delta;
            }
        }
    EXPECT_LE(worst, 1);
}

// Old viewers and the game's original loader read exactly this layout, so
// check the header itself and not only that our lenient loader copes.
TEST_P(CardFile, IsUncompressedBottomUp24BitBmp) {
    const std::vector<std::uint8_t> bytes = fileBytes(GetParam().fileName);
    constexpr std::uint32_t rowBytes = 216;  // 71 * 3 = 213, padded to a multiple of 4
    ASSERT_EQ(bytes.size(), 54u + rowBytes * kHeight);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(le32(bytes, 2), bytes.size());        // file size
    EXPECT_EQ(le32(bytes, 10), 54u);                // pixels follow the two headers
    EXPECT_EQ(le32(bytes, 14), 40u);                // BITMAPINFOHEADER
    EXPECT_EQ(le32(bytes, 18), std::uint32_t{kWidth});
    EXPECT_EQ(le32(bytes, 22), std::uint32_t{kHeight});  // positive: bottom-up
    EXPECT_EQ(le16(bytes, 26), 1);                  // planes
    EXPECT_EQ(le16(bytes, 28), 24);                 // bits per pixel
    EXPECT_EQ(le32(bytes, 30), 0u);                 // BI_RGB
    EXPECT_EQ(le32(bytes, 46), 0u);                 // no palette
}

// In a fan only the leftmost 10 px of a card show, so the rank and suit
// must both be there, clear of the border.
TEST_P(CardFile, CornerIndexShowsInTheFanSliver) {
    const platform::Image image = load(GetParam().fileName);
    EXPECT_GT(darkPixels(image, 2, 4, 10, 12), 6) << "rank";
    EXPECT_GT(darkPixels(image, 2, 13, 10, 21), 6) << "suit";
    EXPECT_EQ(darkPixels(image, 10, 2, 13, 22), 0) << "ink the next card would hide";
    // The turned-round index in the opposite corner.
    EXPECT_GT(darkPixels(image, kWidth - 10, kHeight - 12, kWidth - 2, kHeight - 4), 6);
}

INSTANTIATE_TEST_SUITE_P(AllCards, CardFile, testing::ValuesIn(allCards()),
                         [](const testing::TestParamInfo<Card>& info) {
                             return info.param.fileName.substr(0, info.param.fileName.size() - 4);
                         });

constexpr int kTopPipRow = 18;
constexpr int kLeftPipColumn = 21;

// The pips: the middle of the face is inked exactly for the layouts with a
// centre pip, and every pip is drawn in a place of its own, so the ink grows
// with the count.
TEST(NumberCards, PipsFollowTheClassicLayouts) {
    for (int farbe = 0; farbe < 2; ++farbe) {
        double inkPerPip = 0.0;
        for (int count = 2; count <= 10; ++count) {
            SCOPED_TRACE("farbe " + std::to_string(farbe) + ", count " + std::to_string(count));
            const platform::Image image = load(testsupport::cardFileNames()[static_cast<std::size_t>(farbe * 13 + count - 2)]);
            const bool centrePip = count == 3 || count == 5 || count == 9;
            EXPECT_EQ(isDark(image.pixel(kWidth / 2, kHeight / 2)), centrePip);
            // The top row holds one middle pip up to 3, then two side pips.
            EXPECT_EQ(isDark(image.pixel(kWidth / 2, kTopPipRow)), count < 4);
            EXPECT_EQ(isDark(image.pixel(kLeftPipColumn, kTopPipRow)), count >= 4);

            const double ink = darkPixels(image, 12, 4, kWidth - 12, kHeight - 4);
            if (count == 2) inkPerPip = ink / 2;
            EXPECT_NEAR(ink / count, inkPerPip, inkPerPip * 0.03);
        }
    }
}

TEST(Suits, SpadesAndClubsDifferAndRepeatForTheOtherTwoSuits) {
    const platform::Image pikAss = load("Pik_Ass.bmp");
    const platform::Image kreuzAss = load("Kreuz_Ass.bmp");
    int differing = 0;
    for (int y = 28; y < 68; ++y)
        for (int x = 15; x < 56; ++x) differing += isDark(pikAss.pixel(x, y)) != isDark(kreuzAss.pixel(x, y));
    EXPECT_GT(differing, 100) << "the big centre symbols of the two aces";

    for (int rang = 0; rang < 13; ++rang) {
        SCOPED_TRACE("rang " + std::to_string(rang));
        EXPECT_EQ(cardart::paintCard(rang, 2), cardart::paintCard(rang, 0));
        EXPECT_EQ(cardart::paintCard(rang, 3), cardart::paintCard(rang, 1));
    }
}

TEST(AllCards, AreDistinct) {
    const std::vector<std::string> names = testsupport::cardFileNames();
    std::vector<platform::Image> images;
    for (const std::string& name : names) images.push_back(load(name));
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i].pixels, images[j].pixels) << names[i] << " and " << names[j];
}

// Every size the window or the icon theme uses, and a large one besides.
TEST(ApplicationIcon, IsACardWithTransparentSurroundsAtEverySize) {
    for (const int side : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE("side " + std::to_string(side));
        const QImage image = cardart::paintIcon(side).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(side, side));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "outside the card";
        EXPECT_EQ(qAlpha(image.pixel(side - 1, side / 2)), 0) << "beside the card";
        const QRgb centre = image.pixel(side / 2, side / 2);
        EXPECT_EQ(qAlpha(centre), 255);
        EXPECT_LT(qGray(centre), 64) << "the spade";
        EXPECT_EQ(image.pixel(side / 2, 2), qRgb(255, 255, 255)) << "the card's white face";
    }
}

TEST(ApplicationIcon, WindowIconIsThePaintedIconAtBothSmallSizes) {
    const QIcon icon = cardart::applicationIcon();
    for (const int side : {16, 32}) {
        SCOPED_TRACE("side " + std::to_string(side));
        ASSERT_TRUE(icon.availableSizes().contains(QSize(side, side)));
        const QImage shown = icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, cardart::paintIcon(side).convertToFormat(QImage::Format_ARGB32));
    }
}

// The files an installed copy puts in the icon theme, as the build wrote
// them: each at its folder's size and pixel for pixel the painted icon,
// transparency included.
TEST(ApplicationIcon, ThemeFilesAreThePaintedIcon) {
    for (const int side : {32, 48, 64, 128}) {
        const std::string file = std::string(KARTELLO_ICON_THEME_DIR) + "/" + std::to_string(side) + "x" +
                                 std::to_string(side) + "/apps/" + KARTELLO_APP_ID + ".png";
        SCOPED_TRACE(file);
        QImage loaded;
        ASSERT_TRUE(loaded.load(QString::fromStdString(file), "PNG"));
        ASSERT_TRUE(loaded.hasAlphaChannel());
        EXPECT_EQ(loaded.convertToFormat(QImage::Format_ARGB32),
                  cardart::paintIcon(side).convertToFormat(QImage::Format_ARGB32));
    }
}

// Fonts and pixmaps need a GUI application; it is made only when tests run,
// not when the build lists them.
class GuiEnvironment : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "CardPicturesTest";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new GuiEnvironment);  // gtest owns it
    return RUN_ALL_TESTS();
}
