// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 26 generated card files, their 26 partners at twice the detail, and
// the application icon, as the game and the desktop read them.
#include "cards/ApplicationIcon.h"
#include "model/U_Kartenspiel.h"
#include "platform/Bitmap.h"
#include "platform/DetailPicture.h"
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

// One pixel inked and the other not. A pixel half covered by a diagonal
// rounds to 127 in one corner and to 128 in the turned one; that is the
// same ink, so a few levels either side of the threshold are let pass.
bool inkDiffers(std::uint32_t p, std::uint32_t q) {
    auto sum = [](std::uint32_t pixel) { return int(pixel >> 16 & 0xFF) + int(pixel >> 8 & 0xFF) + int(pixel & 0xFF); };
    return isDark(p) != isDark(q) && std::abs(sum(p) - sum(q)) > 3 * 4;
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

// One picture file: its name and its scale, 1 for the picture the game
// defines the card by and 2 for its partner at twice the detail. Every
// length below is in the 71 x 96 picture's pixels, times the scale.
struct CardCase {
    std::string file;
    int scale;
};

void PrintTo(const CardCase& c, std::ostream* out) { *out << c.file; }

std::vector<CardCase> cardCases(int scale) {
    std::vector<CardCase> cases;
    for (const std::string& name : testsupport::cardFileNames())
        cases.push_back({scale == 1 ? name : DetailDateiName(name), scale});
    return cases;
}

class CardFile : public testing::TestWithParam<CardCase> {};

// The header that marks the alpha channel, so that other programs reading
// the pictures see the round corners as the game does. A detail keeps its
// partner record between the header and the pixels.
TEST_P(CardFile, Is32BitBmpWithAlphaMaskInAV5Header) {
    const int s = GetParam().scale;
    const std::uint32_t gap = s == 1 ? 0 : platform::kPartnerRecordSize;
    const std::vector<std::uint8_t> bytes = fileBytes(GetParam().file);
    ASSERT_EQ(bytes.size(), 14u + 124u + gap + 4u * kWidth * kHeight * s * s);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(le32(bytes, 2), bytes.size());        // file size
    EXPECT_EQ(le32(bytes, 10), 14u + 124u + gap);   // pixels follow the two headers
    EXPECT_EQ(le32(bytes, 14), 124u);               // BITMAPV5HEADER
    EXPECT_EQ(le32(bytes, 18), std::uint32_t(kWidth * s));
    EXPECT_EQ(le32(bytes, 22), std::uint32_t(kHeight * s));  // positive: bottom-up
    EXPECT_EQ(le16(bytes, 26), 1);                  // planes
    EXPECT_EQ(le16(bytes, 28), 32);                 // bits per pixel
    EXPECT_EQ(le32(bytes, 30), 3u);                 // BI_BITFIELDS
    EXPECT_EQ(le32(bytes, 54), 0x00FF0000u);        // red mask
    EXPECT_EQ(le32(bytes, 58), 0x0000FF00u);        // green mask
    EXPECT_EQ(le32(bytes, 62), 0x000000FFu);        // blue mask
    EXPECT_EQ(le32(bytes, 66), 0xFF000000u);        // alpha mask
}

TEST_P(CardFile, DecodesToTheCardSizeWithClearCorners) {
    const int s = GetParam().scale;
    const int width = kWidth * s, height = kHeight * s;
    const platform::Image image = load(GetParam().file);
    ASSERT_EQ(image.width, width);
    ASSERT_EQ(image.height, height);
    EXPECT_TRUE(image.alpha);
    for (const auto& [x, y] : {std::pair{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}}) {
        SCOPED_TRACE("corner (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        EXPECT_EQ(alphaOf(image.pixel(x, y)), 0u);
    }
    // The border itself and the face inside it cover the strip entirely.
    EXPECT_EQ(alphaOf(image.pixel(width / 2, 0)), 0xFFu) << "the top border";
    EXPECT_EQ(alphaOf(image.pixel(0, height / 2)), 0xFFu) << "the left border";
    for (int y = 3 * s; y < height - 3 * s; ++y)
        for (int x = 3 * s; x < width - 3 * s; ++x)
            if (alphaOf(image.pixel(x, y)) != 0xFFu) FAIL() << "face pixel (" << x << ", " << y << ") not opaque";
}

// In a fan only the leftmost 10 px of a card show, so the rank and suit
// must both be there, clear of the card's border and of the next card's.
TEST_P(CardFile, IndexShowsInTheFanBand) {
    const int s = GetParam().scale;
    const platform::Image image = load(GetParam().file);
    EXPECT_GT(darkPixels(image, 2 * s, 4 * s, kFanBand * s, 16 * s), 10 * s * s) << "rank";
    EXPECT_GT(darkPixels(image, 2 * s, 18 * s, kFanBand * s, 28 * s), 10 * s * s) << "suit";
    EXPECT_EQ(darkPixels(image, kFanBand * s, 3 * s, (kFanBand + 2) * s, 18 * s), 0) << "ink the next card would hide";
}

// The opposite corner shows the same rank turned round, not the deck's own
// index with its English court letters.
TEST_P(CardFile, OppositeCornerShowsTheRankTurnedRound) {
    const int s = GetParam().scale;
    const platform::Image image = load(GetParam().file);
    int differing = 0;
    std::string at;
    for (int y = 3 * s; y < 17 * s; ++y)
        for (int x = s; x < kFanBand * s; ++x)
            if (inkDiffers(image.pixel(x, y), image.pixel(kWidth * s - 1 - x, kHeight * s - 1 - y))) {
                ++differing;
                at += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
    EXPECT_EQ(differing, 0) << at;
}

std::string caseName(const testing::TestParamInfo<CardCase>& info) {
    std::string name = info.param.file.substr(0, info.param.file.size() - 4);
    const std::size_t at = name.find('@');
    return at == std::string::npos ? name : name.substr(0, at) + "_at2x";
}

INSTANTIATE_TEST_SUITE_P(AllCards, CardFile, testing::ValuesIn(cardCases(1)), caseName);
INSTANTIATE_TEST_SUITE_P(AllDetails, CardFile, testing::ValuesIn(cardCases(2)), caseName);

// Files in load order: 13 ranks of Pik, then 13 of Kreuz.
std::vector<platform::Image> allCards(int scale) {
    std::vector<platform::Image> images;
    for (const CardCase& c : cardCases(scale)) images.push_back(load(c.file));
    return images;
}

class CardSet : public testing::TestWithParam<int> {};

// Clearly different, not one stray pixel apart: a misnamed element or a
// rank drawn twice would give two equal faces.
TEST_P(CardSet, NoTwoLookTheSame) {
    const int s = GetParam();
    const std::vector<CardCase> cases = cardCases(s);
    const std::vector<platform::Image> images = allCards(s);
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = i + 1; j < images.size(); ++j)
            EXPECT_GT(differingPixels(images[i], images[j], 0, kWidth * s), 20 * s * s)
                << cases[i].file << " and " << cases[j].file;
}

// A player reads a hand from the bands alone, so within a suit no two ranks
// may show the same band.
TEST_P(CardSet, FanBandDiffersForEveryRankOfASuit) {
    const int s = GetParam();
    const std::vector<CardCase> cases = cardCases(s);
    const std::vector<platform::Image> images = allCards(s);
    for (std::size_t suit = 0; suit < 2; ++suit)
        for (std::size_t i = 0; i < 13; ++i)
            for (std::size_t j = i + 1; j < 13; ++j) {
                const std::size_t a = suit * 13 + i, b = suit * 13 + j;
                EXPECT_GT(differingPixels(images[a], images[b], 0, kFanBand * s), 8 * s * s)
                    << cases[a].file << " and " << cases[b].file;
            }
}

TEST_P(CardSet, SpadesAndClubsDiffer) {
    const int s = GetParam();
    const std::vector<platform::Image> images = allCards(s);
    for (std::size_t rang = 0; rang < 13; ++rang) {
        SCOPED_TRACE("rang " + std::to_string(rang));
        EXPECT_GT(differingPixels(images[rang], images[13 + rang], 0, kFanBand * s), 8 * s * s) << "the suit in the band";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, CardSet, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) { return "at" + std::to_string(info.param) + "x"; });

// Averaging each 2 x 2 block: the detail at the picture's size.
platform::Image reduced(const platform::Image& detail) {
    platform::Image image;
    image.width = detail.width / 2;
    image.height = detail.height / 2;
    image.alpha = true;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t pixel = 0;
            for (const int shift : {0, 8, 16, 24}) {
                unsigned sum = 0;
                for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
                    sum += detail.pixel(2 * x + dx, 2 * y + dy) >> shift & 0xFF;
                pixel |= (sum / 4) << shift;
            }
            image.pixels.push_back(pixel);
        }
    return image;
}

// Each detail is taken for its own picture, as the game takes it, and
// shows that card: reduced, it is nearer its own picture than any other
// card's, over the whole face and in the fan band alone. A detail written
// under another card's name would be nearer that card's. The two sizes are
// drawn separately, so their thin lines round differently: only the
// nearest, not a fixed count, says which card a detail shows.
TEST(AllDetails, BelongToTheirPicturesAndShowTheSameCard) {
    const std::vector<std::string> names = testsupport::cardFileNames();
    const std::vector<platform::Image> pictures = allCards(1);
    const std::vector<platform::Image> details = allCards(2);
    for (std::size_t i = 0; i < details.size(); ++i) {
        SCOPED_TRACE(names[i]);
        platform::Bitmap picture;
        picture.loadFromFile(kCardDir + "/" + names[i]);
        picture.loadDetailFromFile(kCardDir + "/" + DetailDateiName(names[i]));
        ASSERT_NE(picture.detail(), nullptr) << "the game passes the detail over";
        const platform::Image small = reduced(details[i]);
        for (const int right : {kWidth, kFanBand}) {
            const int own = differingPixels(small, pictures[i], 0, right);
            for (std::size_t j = 0; j < pictures.size(); ++j) {
                if (j == i) continue;
                EXPECT_LT(own, differingPixels(small, pictures[j], 0, right))
                    << "nearer " << names[j] << " in columns 0 to " << right;
            }
        }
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

// The window shows the same drawings, built into the program. A pixmap
// holds its pixels premultiplied, and both sides are compared so: taking
// them back to straight alpha divides, which Qt does in floating point on
// x86 and by a table elsewhere (arm64, s390x), and the two round some exact
// halves apart, one pixel of each size off by one.
TEST(ApplicationIcon, WindowIconIsTheThemeFiles) {
    const QIcon icon = cardart::applicationIcon();
    for (const int side : kIconSides) {
        SCOPED_TRACE("side " + std::to_string(side));
        ASSERT_TRUE(icon.availableSizes().contains(QSize(side, side)));
        EXPECT_EQ(icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  themeIcon(side).convertToFormat(QImage::Format_ARGB32_Premultiplied));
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
