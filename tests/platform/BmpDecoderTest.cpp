// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The BMP decoder on tiny files built byte by byte: every variant it reads.
#include "support/BmpBuilder.h"
#include "support/ByteWriter.h"

#include "platform/BmpDecoder.h"
#include "cards/BmpEncoder.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace bmptest;

// Colours of the tests' palettes, chosen so that no two are alike and none is
// the fill colour.
constexpr std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF, K = 0x000000;
constexpr std::uint32_t P0 = 0x102030, P1 = 0x405060, P2 = 0x708090, P3 = 0xA0B0C0;

struct WellFormed {
    std::string name;
    std::vector<std::uint8_t> bytes;
    int width;
    int height;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB, rows top to bottom; 0xAARRGGBB with alpha
    bool alpha = false;              // the header marks an alpha channel
};

// Failures name the row, not a dump of its bytes.
void PrintTo(const WellFormed& file, std::ostream* out) { *out << file.name; }

std::vector<std::uint8_t> build(const std::function<void(ByteWriter&)>& write) {
    ByteWriter w;
    write(w);
    return w.bytes();
}

void fourColourTable(ByteWriter& w) {
    rgbQuad(w, P0);
    rgbQuad(w, P1);
    rgbQuad(w, P2);
    rgbQuad(w, P3);
}

std::vector<WellFormed> wellFormedFiles() {
    std::vector<WellFormed> files;

    files.push_back({"Core24", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 12);
                         coreHeader(w, 2, 2, 24);
                         bgr(w, B); bgr(w, W); w.fill(2, 0);  // bottom row, padded to 8 bytes
                         bgr(w, R); bgr(w, G); w.fill(2, 0);  // top row
                     }),
                     2, 2, {R, G, B, W}});
    files.push_back({"Core1WithTriples", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 12 + 6);
                         coreHeader(w, 3, 2, 1);
                         rgbTriple(w, P0); rgbTriple(w, P1);  // a core table has 2^bpp entries
                         w.u8(0b10100000).fill(3, 0);         // bottom row: 1 0 1
                         w.u8(0b01100000).fill(3, 0);         // top row: 0 1 1
                     }),
                     3, 2, {P0, P1, P1, P1, P0, P1}});
    files.push_back({"Info1AcrossAByte", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 40 + 8);
                         infoHeader(w, {.width = 9, .bitCount = 1});
                         rgbQuad(w, K); rgbQuad(w, W);
                         w.u8(0b10000001).u8(0b10000000).fill(2, 0);  // most significant bit first
                     }),
                     9, 1, {W, K, K, K, K, K, K, W, W}});
    files.push_back({"Info4OddWidth", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 40 + 12);
                         infoHeader(w, {.width = 3, .height = 2, .bitCount = 4, .clrUsed = 3});
                         rgbQuad(w, R); rgbQuad(w, G); rgbQuad(w, B);
                         w.u8(0x21).u8(0x00).fill(2, 0);  // bottom row: 2 1 0, high nibble first
                         w.u8(0x01).u8(0x20).fill(2, 0);  // top row: 0 1 2
                     }),
                     3, 2, {R, G, B, B, G, R}});
    files.push_back({"Info8", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 40 + 16);
                         infoHeader(w, {.width = 3, .height = 2, .bitCount = 8, .clrUsed = 4});
                         fourColourTable(w);
                         w.u8(3).u8(2).u8(1).u8(0);  // bottom row and its padding byte
                         w.u8(0).u8(1).u8(2).u8(0);  // top row
                     }),
                     3, 2, {P0, P1, P2, P3, P2, P1}});
    files.push_back({"Info24BottomUp", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 40);
                         infoHeader(w, {.width = 2, .height = 2});
                         bgr(w, B); bgr(w, W); w.fill(2, 0);
                         bgr(w, R); bgr(w, G); w.fill(2, 0);
                     }),
                     2, 2, {R, G, B, W}});
    files.push_back({"Info24TopDown", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 40);
                         infoHeader(w, {.width = 2, .height = -2});
                         bgr(w, R); bgr(w, G); w.fill(2, 0);  // the first row stored is the top
                         bgr(w, B); bgr(w, W); w.fill(2, 0);
                     }),
                     2, 2, {R, G, B, W}});
    files.push_back({"Info24WithUnusedTable", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 40 + 8);
                         infoHeader(w, {.clrUsed = 2});
                         rgbQuad(w, P0); rgbQuad(w, P1);  // a hint for palette devices only
                         bgr(w, P3); w.fill(1, 0);
                     }),
                     1, 1, {P3}});
    files.push_back({"Info24GapBeforePixels", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 40 + 4);
                         infoHeader(w, {});
                         w.u32(0xDEADBEEF);  // unused bytes up to bfOffBits
                         bgr(w, P2); w.fill(1, 0);
                     }),
                     1, 1, {P2}});
    files.push_back({"Info16Is555", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 40);
                         infoHeader(w, {.width = 5, .bitCount = 16});
                         w.u16(0x7C00);  // red
                         w.u16(0x83E0);  // green, with the unused top bit set
                         w.u16(0x001F);  // blue
                         w.u16(0x7FFF);  // 5-bit white is 255, not 248
                         w.u16(0x0421);  // 1 in each channel: 1 -> 8 by bit replication
                         w.fill(2, 0);
                     }),
                     5, 1, {R, G, B, W, 0x080808}});
    files.push_back({"Info16Bitfields565", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 40 + 12);
                         infoHeader(w, {.width = 5, .bitCount = 16, .compression = 3});
                         masks(w, 0xF800, 0x07E0, 0x001F);  // after a 40-byte header: 12 bytes
                         w.u16(0xF800).u16(0x07E0).u16(0x001F).u16(0xFFFF);
                         w.u16(0x0821);  // 1 in each channel: 6-bit green 1 -> 4
                         w.fill(2, 0);
                     }),
                     5, 1, {R, G, B, W, 0x080408}});
    files.push_back({"Info32IgnoresAlphaByte", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 40);
                         infoHeader(w, {.width = 2, .bitCount = 32});
                         w.u8(0x30).u8(0x20).u8(0x10).u8(0x7F);  // blue, green, red, "alpha"
                         w.u8(0xFF).u8(0xFF).u8(0xFF).u8(0x00);
                     }),
                     2, 1, {0x102030, W}});
    files.push_back({"Info32BitfieldsReordered", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 40 + 12);
                         infoHeader(w, {.bitCount = 32, .compression = 3});
                         masks(w, 0x000000FF, 0x0000FF00, 0x00FF0000);  // red in the low byte
                         w.u32(0x00302010);
                     }),
                     1, 1, {0x102030}});
    files.push_back({"V2HeaderHoldsMasks", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 52);
                         infoHeader(w, {.width = 2, .bitCount = 32, .compression = 3, .size = 52});
                         masks(w, 0xFFC00000, 0x003FF800, 0x000007FF);  // 10, 11 and 11 bits
                         w.u32(0xFFFFFFFF);
                         w.u32(0x80000000);  // wide channels keep their top 8 bits
                     }),
                     2, 1, {W, 0x800000}});
    files.push_back({"V3Header4444", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 56);
                         infoHeader(w, {.width = 3, .bitCount = 16, .compression = 3, .size = 56});
                         masks(w, 0x0F00, 0x00F0, 0x000F);
                         w.u32(0xF000);                    // alpha mask
                         w.u16(0xF800);                    // 4-bit 8 -> 0x88, opaque
                         w.u16(0x0FFF).u16(0x50F0).fill(2, 0);  // clear; alpha 5 -> 0x55
                     }),
                     3, 1, {0xFF880000, 0x00FFFFFF, 0x5500FF00}, true});
    files.push_back({"V3BitfieldsWithoutAlphaMaskIsOpaque", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 56);
                         infoHeader(w, {.bitCount = 32, .compression = 3, .size = 56});
                         masks(w, 0x00FF0000, 0x0000FF00, 0x000000FF);
                         w.u32(0);            // no alpha mask
                         w.u32(0x7F112233);  // so the top byte is padding, not coverage
                     }),
                     1, 1, {0x112233}});
    files.push_back({"Info32BitfieldsTopByteIsNotAlpha", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 40 + 12);
                         infoHeader(w, {.bitCount = 32, .compression = 3});
                         masks(w, 0x00FF0000, 0x0000FF00, 0x000000FF);  // three masks: no room for alpha
                         w.u32(0x00112233);   // would be clear if read as alpha
                     }),
                     1, 1, {0x112233}});
    files.push_back({"V4Palette", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 108 + 8);
                         infoHeader(w, {.width = 2, .bitCount = 8, .clrUsed = 2, .size = 108});
                         masks(w, 0, 0, 0); w.u32(0);  // unused at 8 bits
                         v4ColourSpace(w);
                         rgbQuad(w, P0); rgbQuad(w, P1);
                         w.u8(1).u8(0).fill(2, 0);
                     }),
                     2, 1, {P1, P0}});
    files.push_back({"V4RgbIgnoresHeaderMasks", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 108);
                         infoHeader(w, {.bitCount = 32, .size = 108});
                         masks(w, 0x000000FF, 0, 0); w.u32(0);  // BI_RGB: the default layout applies
                         v4ColourSpace(w);
                         w.u8(0x33).u8(0x22).u8(0x11).u8(0);
                     }),
                     1, 1, {0x112233}});
    files.push_back({"V5TopDownBitfields", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 124);
                         infoHeader(w, {.width = 1, .height = -2, .bitCount = 32, .compression = 3, .size = 124});
                         masks(w, 0x00FF0000, 0x0000FF00, 0x000000FF); w.u32(0xFF000000);
                         v4ColourSpace(w);
                         v5Extra(w);
                         w.u32(0x80112233);  // top row, half covered; straight, not premultiplied
                         w.u32(0x00445566);  // clear, and its colour kept
                     }),
                     1, 2, {0x80112233, 0x00445566}, true});
    files.push_back({"V5AlphaInTheLowByte", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 124);
                         infoHeader(w, {.width = 2, .bitCount = 32, .compression = 3, .size = 124});
                         masks(w, 0xFF000000, 0x00FF0000, 0x0000FF00); w.u32(0x000000FF);
                         v4ColourSpace(w);
                         v5Extra(w);
                         w.u32(0x11223344).u32(0xFFFFFF00);
                     }),
                     2, 1, {0x44112233, 0x00FFFFFF}, true});
    files.push_back({"V5BitfieldsWithoutAlphaMaskIsOpaque", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 124);
                         infoHeader(w, {.bitCount = 32, .compression = 3, .size = 124});
                         masks(w, 0x00FF0000, 0x0000FF00, 0x000000FF); w.u32(0);
                         v4ColourSpace(w);
                         v5Extra(w);
                         w.u32(0x00112233);  // the top byte is not alpha
                     }),
                     1, 1, {0x112233}});
    files.push_back({"V5RgbIgnoresAlphaMask", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 124);
                         infoHeader(w, {.bitCount = 32, .size = 124});
                         masks(w, 0x00FF0000, 0x0000FF00, 0x000000FF); w.u32(0xFF000000);
                         v4ColourSpace(w);
                         v5Extra(w);
                         w.u32(0x00112233);  // BI_RGB: masks and alpha do not apply
                     }),
                     1, 1, {0x112233}});
    files.push_back({"V4Alpha1Bit555", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 108);
                         infoHeader(w, {.width = 2, .bitCount = 16, .compression = 3, .size = 108});
                         masks(w, 0x7C00, 0x03E0, 0x001F); w.u32(0x8000);
                         v4ColourSpace(w);
                         w.u16(0xFC00).u16(0x001F);  // opaque red, clear blue
                     }),
                     2, 1, {0xFFFF0000, 0x000000FF}, true});
    files.push_back({"V4BitfieldsWithoutAlphaMaskIsOpaque", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 108);
                         infoHeader(w, {.width = 2, .bitCount = 16, .compression = 3, .size = 108});
                         masks(w, 0x7C00, 0x03E0, 0x001F); w.u32(0);
                         v4ColourSpace(w);
                         w.u16(0xFC00).u16(0x001F);  // the top bit set on the first pixel only
                     }),
                     2, 1, {R, B}});
    files.push_back({"V5PaletteIgnoresAlphaMask", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 124 + 8);
                         infoHeader(w, {.width = 2, .bitCount = 8, .clrUsed = 2, .size = 124});
                         masks(w, 0x00FF0000, 0x0000FF00, 0x000000FF); w.u32(0xFF000000);
                         v4ColourSpace(w);
                         v5Extra(w);
                         w.u32(0x00000000 | P0).u32(0x80000000u | P1);  // rgbReserved 0 and 0x80
                         w.u8(0).u8(1).fill(2, 0);
                     }),
                     2, 1, {P0, P1}});
    files.push_back({"Rle8", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 40 + 16);
                         infoHeader(w, {.width = 4, .height = 3, .bitCount = 8, .compression = 1, .clrUsed = 4});
                         fourColourTable(w);
                         w.u8(0).u8(3).u8(3).u8(2).u8(1).u8(0);  // bottom row: absolute 3 2 1, padded
                         w.u8(1).u8(0);                          // run of one 0
                         w.u8(0).u8(0);                          // end of line
                         w.u8(4).u8(2).u8(0).u8(0);              // middle row: four 2s, end of line
                         w.u8(0).u8(2).u8(1).u8(0);              // top row: delta one right
                         w.u8(2).u8(3);                          // two 3s
                         w.u8(0).u8(1);                          // end of bitmap: the rest stays fill
                     }),
                     4, 3, {K, P3, P3, K, P2, P2, P2, P2, P3, P2, P1, P0}});
    files.push_back({"Rle8TopDownWithDelta", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 40 + 16);
                         infoHeader(w, {.width = 3, .height = -3, .bitCount = 8, .compression = 1, .clrUsed = 4});
                         fourColourTable(w);
                         w.u8(3).u8(1).u8(0).u8(0);  // top row: three 1s, end of line
                         w.u8(0).u8(2).u8(1).u8(1);  // delta one right and one row on, downwards
                         w.u8(2).u8(2).u8(0).u8(1);  // two 2s, end of bitmap
                     }),
                     3, 3, {P1, P1, P1, K, K, K, K, P2, P2}});
    files.push_back({"Rle4", build([](ByteWriter& w) {
                         fileHeader(w, 14 + 40 + 16);
                         infoHeader(w, {.width = 5, .height = 3, .bitCount = 4, .compression = 2, .clrUsed = 4});
                         fourColourTable(w);
                         w.u8(5).u8(0x12).u8(0).u8(0);             // bottom row: 1 2 1 2 1, end of line
                         w.u8(0).u8(5).u8(0x32).u8(0x10).u8(0x30);  // absolute 3 2 1 0 3 ...
                         w.u8(0).u8(0).u8(0);                       // ... padded to 16 bits; end of line
                         w.u8(0).u8(2).u8(2).u8(0);                 // top row: delta two right
                         w.u8(3).u8(0x30).u8(0).u8(1);              // 3 0 3, end of bitmap
                     }),
                     5, 3, {K, K, P3, P0, P3, P3, P2, P1, P0, P3, P1, P2, P1, P2, P1}});
    return files;
}

class WellFormedFile : public testing::TestWithParam<WellFormed> {};

TEST_P(WellFormedFile, DecodesToItsPixels) {
    const WellFormed& file = GetParam();
    const platform::Image image = platform::decodeBmp(file.bytes);
    ASSERT_EQ(image.width, file.width);
    ASSERT_EQ(image.height, file.height);
    std::vector<std::uint32_t> expected;
    for (std::uint32_t rgb : file.rgb) expected.push_back(file.alpha ? rgb : 0xFF000000u | rgb);
    EXPECT_EQ(image.pixels, expected);
    EXPECT_EQ(image.alpha, file.alpha);
}

INSTANTIATE_TEST_SUITE_P(Variants, WellFormedFile, testing::ValuesIn(wellFormedFiles()),
                         [](const auto& info) { return info.param.name; });

// What the card generator writes must come back exactly: straight alpha,
// clear pixels keeping their colour, and rows in the right order. The 24-bit
// form of the same picture drops the alpha and stays opaque.
TEST(BmpEncoder, Bmp32KeepsAlphaAnd24BitDropsIt) {
    platform::Image image;
    image.width = 3;
    image.height = 2;
    image.alpha = true;
    image.pixels = {0x00000000, 0x80FF0000, 0xFF00FF00,  // top row
                    0x010000FF, 0x7F102030, 0x00FFFFFF};
    const platform::Image decoded = platform::decodeBmp(cardart::encodeBmp32(image));
    EXPECT_TRUE(decoded.alpha);
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_EQ(decoded.pixels, image.pixels);

    const platform::Image flat = platform::decodeBmp(cardart::encodeBmp24(image));
    EXPECT_FALSE(flat.alpha);
    std::vector<std::uint32_t> opaque;
    for (const std::uint32_t pixel : image.pixels) opaque.push_back(0xFF000000u | pixel);
    EXPECT_EQ(flat.pixels, opaque);
}

TEST(BmpDecoder, EmptyFileGivesEmptyPicture) {
    const platform::Image image = platform::decodeBmp({});
    EXPECT_TRUE(image.empty());
    EXPECT_TRUE(image.pixels.empty());
}


// Each pixel its own colour, so that a pixel taken from the wrong place shows.
std::uint32_t distinctColour(int x, int y) {
    return (static_cast<std::uint32_t>(x + 1) * 0x9E3779u ^ static_cast<std::uint32_t>(y + 1) * 0x5BD1E9u) & 0xFFFFFFu;
}

// 1- and 4-bit rows are decoded a whole byte at a time and then the pixels
// of a last, partly filled byte. Every width from 1 to 20 meets each mix, the
// indexes differ from pixel to pixel, and the file ends at the last byte that
// holds a pixel, so a read past it is a heap overflow under the sanitizers.
TEST(BmpDecoder, PackedRowsOfEveryWidth) {
    for (const unsigned bits : {1u, 4u}) {
        const unsigned colours = 1u << bits;
        auto index = [bits](int x, int y) { return static_cast<unsigned>(x * 5 + y * 3 + x / 4) & ((1u << bits) - 1); };
        auto colour = [](unsigned i) { return 0x123456u * (i + 1) & 0xFFFFFFu; };
        for (int width = 1; width <= 20; ++width) {
            SCOPED_TRACE("bits " + std::to_string(bits) + ", width " + std::to_string(width));
            const int height = 2;
            const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
            ByteWriter w;
            fileHeader(w, 14 + 40 + 4 * colours);
            infoHeader(w, {.width = width, .height = -height, .bitCount = static_cast<std::uint16_t>(bits)});
            for (unsigned i = 0; i < colours; ++i) rgbQuad(w, colour(i));
            std::vector<std::uint8_t> rows(stride * height, 0);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const std::size_t bit = static_cast<std::size_t>(x) * bits;
                    rows[y * stride + bit / 8] |= static_cast<std::uint8_t>(index(x, y) << (8 - bits - bit % 8));
                }
            rows.resize(stride * (height - 1) + (static_cast<std::size_t>(width) * bits + 7) / 8);
            for (const std::uint8_t byte : rows) w.u8(byte);

            const std::vector<std::uint8_t> written = w.bytes();
            const std::vector<std::uint8_t> exact(written.begin(), written.end());  // no spare capacity
            const platform::Image image = platform::decodeBmp(exact);
            ASSERT_EQ(image.width, width);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(image.pixel(x, y), 0xFF000000u | colour(index(x, y))) << "at (" << x << ", " << y << ")";
        }
    }
}

// Cut anywhere in its pixel data, a file gives the whole pixels it holds and
// the fill colour elsewhere. The copy has no byte past the cut, so a read
// beyond it is a heap overflow under the sanitizers.
TEST(BmpDecoder, Rgb24CutShortAtEveryByte) {
    const int width = 21;  // 63 bytes a row, then one byte of padding
    const int height = 2;
    const std::size_t stride = 64;
    const std::vector<std::uint8_t> whole = testsupport::bmp24(width, height, distinctColour);
    const std::size_t offset = whole.size() - stride * height;
    for (std::size_t cut = offset; cut <= whole.size(); ++cut) {
        SCOPED_TRACE("cut after " + std::to_string(cut) + " bytes");
        const std::vector<std::uint8_t> exact(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        const platform::Image image = platform::decodeBmp(exact);
        ASSERT_EQ(image.width, width);
        for (int fileRow = 0; fileRow < height; ++fileRow) {
            const int y = height - 1 - fileRow;
            const std::size_t rowStart = offset + static_cast<std::size_t>(fileRow) * stride;
            for (int x = 0; x < width; ++x) {
                const bool present = rowStart + 3 * static_cast<std::size_t>(x) + 3 <= cut;
                const std::uint32_t want = present ? 0xFF000000u | distinctColour(x, y) : platform::kBmpFillColour;
                ASSERT_EQ(image.pixel(x, y), want) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

}  // namespace
