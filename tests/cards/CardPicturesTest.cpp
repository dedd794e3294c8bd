// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 26 generated card files and the application icon, as the game and the
// desktop read them.
#include "cards/ApplicationIcon.h"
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
// What a fan shows of every card but the last.
constexpr int kFanBand = 10;

platform::Image load(const std::string& fileName) {
    platform::Bitmap bitmap;
    bitmap.loadFromFile(kCardDir + "/" + fileName);
    return bitmap.image();
}

std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24; }

bool isDark(std::uint32_t pixel) {
    const std::uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return alphaOf(pixel) >= 128 && r + g + b < 3 * 128;
}

int darkPixels(const platform::Image& image, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) count += isDark(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Pixels in [left, right) x [0, height) that a viewer would see as different:
// one is inked and the other not, or their colours are far apart.
int differingPixels(const platform::Image& a, const platform::Image& b, int left, int right) {
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = left; x < right; ++x) {
            const std::uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
            int far = 0;
            for (const int shift : {0, 8, 16, 24})
                far = std::max(far, std::abs(static_cast<int>(p >> shift & 0xFF) - static_cast<int>(q >> shift & 0xFF)));
            count += (isDark(p) != isDark(q) || far > 96) ? 1 : 0;
        }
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

class CardFile : public testing::TestWithParam<std::string> {};

// The header that marks the alpha channel, so that other programs reading
// the pictures see the round corners as the game does.
TEST_P(CardFile, Is32BitBmpWithAlphaMaskInAV5Header) {
    const std::vector<std::uint8_t> bytes = fileBytes(GetParam());
    ASSERT_EQ(bytes.size(), 14u + 124u + 4u * kWidth * kHeight);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(le32(bytes, 2), bytes.size());        // file size
    EXPECT_EQ(le32(bytes, 10), 14u + 124u);         // pixels follow the two headers
    EXPECT_EQ(le32(bytes, 14), 124u);               // BITMAPV5HEADER
    EXPECT_EQ(le32(bytes, 18), std::uint32_t{kWidth});
    EXPECT_EQ(le32(bytes, 22), std::uint32_t{kHeight});  // positive: bottom-up
    EXPECT_EQ(le16(bytes, 26), 1);                  // planes
    EXPECT_EQ(le16(bytes, 28), 32);                 // bits per pixel
    EXPECT_EQ(le32(bytes, 30), 3u);                 // BI_BITFIELDS
    EXPECT_EQ(le32(bytes, 54), 0x00FF0000u);        // red mask
    EXPECT_EQ(le32(bytes, 58), 0x0000FF00u);        // green mask
    EXPECT_EQ(le32(bytes, 62), 0x000000FFu);        // blue mask
    EXPECT_EQ(le32(bytes, 66), 0xFF000000u);        // alpha mask
}

TEST_P(CardFile, DecodesToTheCardSizeWithClearCorners) {
    const platform::Image image = load(GetParam());
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    EXPECT_TRUE(image.alpha);
    for (const auto& [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}}) {
        SCOPED_TRACE("corner (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        EXPECT_EQ(alphaOf(image.pixel(x, y)), 0u);
    }
    // The border itself and the face inside it cover the strip entirely.
    EXPECT_EQ(alphaOf(image.pixel(kWidth / 2, 0)), 0xFFu) << "the top border";
    EXPECT_EQ(alphaOf(image.pixel(0, kHeight / 2)), 0xFFu) << "the left border";
    for (int y = 3; y < kHeight - 3; ++y)
        for (int x = 3; x < kWidth - 3; ++x)
            if (alphaOf(image.pixel(x, y)) != 0xFFu) FAIL() << "face pixel (" << x << ", " << y << ") not opaque";
}

// In a fan only the leftmost 10 px of a card show, so the rank and suit
// must both be there, clear of the card's border and of the next card's.
TEST_P(CardFile, IndexShowsInTheFanBand) {
    const platform::Image image = load(GetParam());
    EXPECT_GT(darkPixels(image, 2, 4, kFanBand, 16), 10) << "rank";
    EXPECT_GT(darkPixels(image, 2, 18, kFanBand, 28), 10) << "suit";
    EXPECT_EQ(darkPixels(image, kFanBand, 3, kFanBand + 2, 18), 0) << "ink the next card would hide";
}

// The opposite corner shows the same rank turned round, not the deck's own
// index with its English court letters.
TEST_P(CardFile, OppositeCornerShowsTheRankTurnedRound) {
    const platform::Image image = load(GetParam());
    int differing = 0;
    for (int y = 3; y < 17; ++y)
        for (int x = 1; x < kFanBand; ++x)
            differing += isDark(image.pixel(x, y)) != isDark(image.pixel(kWidth - 1 - x, kHeight - 1 - y)) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(AllCards, CardFile, testing::ValuesIn(testsupport::cardFileNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(0, info.param.size() - 4);
                         });

// Files in load order: 13 ranks of Pik, then 13 of Kreuz.
std::vector<platform::Image> allCards() {
    std::vector<platform::Image> images;
    for (const std::string& name : testsupport::cardFileNames()) images.push_back(load(name));
    return images;
}

// Clearly different, not one stray pixel apart: a misnamed element or a
// rank drawn twice would give two equal faces.
TEST(AllCards, NoTwoLookTheSame) {
    const std::vector<std::string> names = testsupport::cardFileNames();
    const std::vector<platform::Image> images = allCards();
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = i + 1; j < images.size(); ++j)
            EXPECT_GT(differingPixels(images[i], images[j], 0, kWidth), 20) << names[i] << " and " << names[j];
}

// A player reads a hand from the bands alone, so within a suit no two ranks
// may show the same band.
TEST(AllCards, FanBandDiffersForEveryRankOfASuit) {
    const std::vector<std::string> names = testsupport::cardFileNames();
    const std::vector<platform::Image> images = allCards();
    for (std::size_t suit = 0; suit < 2; ++suit)
        for (std::size_t i = 0; i < 13; ++i)
            for (std::size_t j = i + 1; j < 13; ++j) {
                const std::size_t a = suit * 13 + i, b = suit * 13 + j;
                EXPECT_GT(differingPixels(images[a], images[b], 0, kFanBand), 8) << names[a] << " and " << names[b];
            }
}

TEST(AllCards, SpadesAndClubsDiffer) {
    const std::vector<platform::Image> images = allCards();
    for (std::size_t rang = 0; rang < 13; ++rang) {
        SCOPED_TRACE("rang " + std::to_string(rang));
        EXPECT_GT(differingPixels(images[rang], images[13 + rang], 0, kFanBand), 8) << "the suit in the band";
    }
}

QImage themeIcon(int side) {
    const std::string file = std::string(KARTELLO_ICON_THEME_DIR) + "/" + std::to_string(side) + "x" +
                             std::to_string(side) + "/apps/" + KARTELLO_APP_ID + ".png";
    QImage loaded;
    if (!loaded.load(QString::fromStdString(file), "PNG")) ADD_FAILURE() << "cannot load " << file;
    return loaded.convertToFormat(QImage::Format_ARGB32);
}

const int kIconSides[] = {32, 48, 64, 128};

// The files an installed copy puts in the icon theme, as the build wrote
// them: white cards with black ink, clear in the square's corners.
TEST(ApplicationIcon, ThemeFilesAreCardsOnClear) {
    for (const int side : kIconSides) {
        SCOPED_TRACE("side " + std::to_string(side));
        const QImage image = themeIcon(side);
        ASSERT_EQ(image.size(), QSize(side, side));
        for (const QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << corner.x() << ", " << corner.y();
        EXPECT_EQ(qAlpha(image.pixel(side / 2, side / 2)), 255) << "the middle";
        int white = 0, ink = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) < 255) continue;
                white += qGray(pixel) > 224 ? 1 : 0;
                ink += qGray(pixel) < 64 ? 1 : 0;
            }
        EXPECT_GT(white, side * side * 3 / 10) << "the cards' faces";
        EXPECT_GT(ink, side * side / 40) << "the indices and the spade";
    }
}

// The window shows the same drawings, built into the program.
TEST(ApplicationIcon, WindowIconIsTheThemeFiles) {
    const QIcon icon = cardart::applicationIcon();
    for (const int side : kIconSides) {
        SCOPED_TRACE("side " + std::to_string(side));
        ASSERT_TRUE(icon.availableSizes().contains(QSize(side, side)));
        EXPECT_EQ(icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32), themeIcon(side));
    }
}

// Pixmaps need a GUI application; it is made only when tests run, not when
// the build lists them.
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
