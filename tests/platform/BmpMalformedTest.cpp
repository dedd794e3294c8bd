// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The BMP decoder on hostile files: each is rejected with its text or gives a defined picture.
#include "support/BmpBuilder.h"

#include "platform/BmpDecoder.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace bmptest;

constexpr const char* kNotValid = "Bitmap image is not valid";
constexpr const char* kStreamRead = "Stream read error";
constexpr std::uint32_t K = 0x000000;  // the fill colour, and palette entries the file does not give
constexpr std::uint32_t P0 = 0x102030, P1 = 0x405060, P2 = 0x708090;

// Either an error text, or a picture: its size, its first pixels (0xRRGGBB,
// rows top to bottom) and the colour of every pixel after those.
struct Outcome {
    std::string error;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> first{};
    std::uint32_t rest = K;
};

Outcome fails(const char* text) { return {text}; }
Outcome picture(int width, int height, std::vector<std::uint32_t> first = {}, std::uint32_t rest = K) {
    return {"", width, height, std::move(first), rest};
}

struct Hostile {
    std::string name;
    std::vector<std::uint8_t> bytes;
    Outcome outcome;
};

// Failures name the row, not a dump of its bytes.
void PrintTo(const Hostile& file, std::ostream* out) { *out << file.name; }

std::vector<std::uint8_t> build(const std::function<void(ByteWriter&)>& write) {
    ByteWriter w;
    write(w);
    return w.bytes();
}

// A complete 24-bit file with the given header and no pixel data at all.
std::vector<std::uint8_t> headerOnly(const Info& info) {
    return build([&](ByteWriter& w) {
        fileHeader(w, 14 + 40);
        infoHeader(w, info);
    });
}

// An 8-bit file with a two-colour table (P0, P1) and one row of indices.
std::vector<std::uint8_t> twoColours(const std::vector<std::uint8_t>& indices, std::uint32_t compression = 0,
                                     int height = 1) {
    return build([&](ByteWriter& w) {
        fileHeader(w, 14 + 40 + 8);
        infoHeader(w, {.width = compression == 0 ? static_cast<std::int32_t>(indices.size()) : 2,
                       .height = height, .bitCount = 8, .compression = compression, .clrUsed = 2});
        rgbQuad(w, P0);
        rgbQuad(w, P1);
        w.append(indices);
    });
}

std::vector<Hostile> hostileFiles() {
    std::vector<Hostile> files;
    auto add = [&files](std::string name, std::vector<std::uint8_t> bytes, Outcome outcome) {
        files.push_back({std::move(name), std::move(bytes), std::move(outcome)});
    };

    // The file header.
    add("OneByte", {'B'}, fails(kStreamRead));
    add("CutInsideFileHeader", cut(headerOnly({}), 13), fails(kStreamRead));
    add("ShortAndNotBm", {'h', 'e', 'l', 'l', 'o'}, fails(kStreamRead));  // too short is checked first
    add("SignatureBA", build([](ByteWriter& w) {
            w.text("BA").u32(0).u16(0).u16(0).u32(54);  // an OS/2 bitmap array, not a bitmap
            infoHeader(w, {});
            w.fill(4, 0);
        }),
        fails(kNotValid));

    // The info header: its size, then its fields.
    add("CutInsideHeaderSize", cut(headerOnly({}), 16), fails(kStreamRead));
    add("CutInsideInfoHeader", cut(headerOnly({}), 14 + 30), fails(kStreamRead));
    add("CutInsideV5Header", build([](ByteWriter& w) {
            fileHeader(w, 14 + 124);
            infoHeader(w, {.size = 124});
            w.fill(40, 0);  // masks and part of the colour space: 44 bytes short
        }),
        fails(kStreamRead));
    for (std::uint32_t size : {0u, 16u, 64u, 66u, 0xFFFFFFFFu})
        add("HeaderSize" + std::to_string(size), headerOnly({.size = size}), fails(kNotValid));
    add("Planes0", headerOnly({.planes = 0}), fails(kNotValid));
    add("Planes2", headerOnly({.planes = 2}), fails(kNotValid));
    add("CorePlanes2", build([](ByteWriter& w) {
            fileHeader(w, 14 + 12);
            coreHeader(w, 1, 1, 24, 2);
            w.fill(4, 0);
        }),
        fails(kNotValid));
    for (std::uint16_t bits : {0, 2, 3, 48, 64, 0xFFFF})
        add("BitCount" + std::to_string(bits), headerOnly({.bitCount = bits}), fails(kNotValid));
    for (std::uint16_t bits : {16, 32})
        add("CoreBitCount" + std::to_string(bits), build([bits](ByteWriter& w) {
                fileHeader(w, 14 + 12);
                coreHeader(w, 1, 1, bits);  // the core header knows 1, 4, 8 and 24 only
                w.fill(4, 0);
            }),
            fails(kNotValid));
    struct Mismatch {
        const char* name;
        std::uint16_t bits;
        std::uint32_t compression;
    };
    for (const Mismatch& m : {Mismatch{"Rle8At4Bits", 4, 1}, Mismatch{"Rle8At24Bits", 24, 1},
                              Mismatch{"Rle4At8Bits", 8, 2}, Mismatch{"BitfieldsAt8Bits", 8, 3},
                              Mismatch{"BitfieldsAt24Bits", 24, 3}, Mismatch{"Jpeg", 24, 4}, Mismatch{"Png", 24, 5},
                              Mismatch{"AlphaBitfields", 32, 6}, Mismatch{"CompressionAllOnes", 32, 0xFFFFFFFF}})
        add(m.name, headerOnly({.bitCount = m.bits, .compression = m.compression}), fails(kNotValid));

    // Dimensions, before anything is allocated.
    add("Width0", headerOnly({.width = 0}), fails(kNotValid));
    add("WidthMinus1", headerOnly({.width = -1}), fails(kNotValid));
    add("Height0", headerOnly({.height = 0}), fails(kNotValid));
    add("HeightIntMin", headerOnly({.height = INT_MIN}), fails(kNotValid));
    add("Width7FFFFFFF", headerOnly({.width = 0x7FFFFFFF}), fails(kNotValid));
    add("Tiny20000By20000", headerOnly({.width = 20000, .height = 20000}), fails(kNotValid));
    add("Width16385", headerOnly({.width = 16385}), fails(kNotValid));
    add("TopDownHeight16385", headerOnly({.height = -16385}), fails(kNotValid));
    add("OutputOver64MiB", headerOnly({.width = 4097, .height = 4096}), fails(kNotValid));
    add("CoreWidth0", build([](ByteWriter& w) {
            fileHeader(w, 14 + 12);
            coreHeader(w, 0, 1, 24);
        }),
        fails(kNotValid));
    add("CoreWidth20000", build([](ByteWriter& w) {
            fileHeader(w, 14 + 12);
            coreHeader(w, 20000, 1, 24);
        }),
        fails(kNotValid));
    // At the limits, and with no pixel data: a picture in the fill colour.
    add("Width16384", headerOnly({.width = 16384}), picture(16384, 1));
    add("TopDownHeight16384", headerOnly({.height = -16384}), picture(1, 16384));
    add("Output64MiB", headerOnly({.width = 4096, .height = 4096}), picture(4096, 4096));

    // Masks and colour table.
    add("CutInsideMasks", build([](ByteWriter& w) {
            fileHeader(w, 14 + 40 + 12);
            infoHeader(w, {.bitCount = 16, .compression = 3});
            w.u32(0xF800).u32(0x07E0);  // the blue mask is missing
        }),
        fails(kStreamRead));
    add("CutInsideColourTable", build([](ByteWriter& w) {
            fileHeader(w, 14 + 40 + 1024);
            infoHeader(w, {.bitCount = 8});  // biClrUsed 0: 256 entries
            w.fill(10 * 4, 0x55);             // only 10 of them
        }),
        fails(kStreamRead));
    add("CutInsideCoreTable", build([](ByteWriter& w) {
            fileHeader(w, 14 + 12 + 48);
            coreHeader(w, 1, 1, 4);
            w.fill(20, 0x55);  // 16 triples need 48 bytes
        }),
        fails(kStreamRead));
    add("ClrUsed12341234ClampedTo2", build([](ByteWriter& w) {
            fileHeader(w, 14 + 40 + 8);
            infoHeader(w, {.width = 2, .bitCount = 1, .clrUsed = 0x12341234});
            rgbQuad(w, P0);
            rgbQuad(w, P1);
            w.u8(0b01000000).fill(3, 0);
        }),
        picture(2, 1, {P0, P1}));
    add("ClrUsed12341234Above8BitsSkipped", headerOnly({.clrUsed = 0x12341234}), picture(1, 1));
    add("IndexPastTable", twoColours({0, 1, 2, 255}), picture(4, 1, {P0, P1, K, K}));

    // Where the pixel data starts.
    add("OffsetPastEnd", build([](ByteWriter& w) {
            fileHeader(w, 0xFFFFFFFF);
            infoHeader(w, {.width = 2});
            bgr(w, P2);
            bgr(w, P2);
            w.fill(2, 0);
        }),
        picture(2, 1));
    add("OffsetZeroMeansAfterHeader", build([](ByteWriter& w) {
            fileHeader(w, 0);
            infoHeader(w, {});
            bgr(w, P2);
            w.fill(1, 0);
        }),
        picture(1, 1, {P2}));
    add("OffsetInsideTable", build([](ByteWriter& w) {
            fileHeader(w, 14 + 40 + 4);  // points at the second table entry
            infoHeader(w, {.width = 2, .bitCount = 8, .clrUsed = 2});
            rgbQuad(w, P0);
            rgbQuad(w, P1);
            w.u8(1).u8(0).fill(2, 0);
        }),
        picture(2, 1, {P1, P0}));
    add("HugeSizeFieldsIgnored", build([](ByteWriter& w) {
            fileHeader(w, 14 + 40, 0xFFFFFFFF);
            infoHeader(w, {.sizeImage = 0xFFFFFFF0});
            bgr(w, P1);
            w.fill(1, 0);
        }),
        picture(1, 1, {P1}));
    add("PixelsCutMidRow", build([](ByteWriter& w) {
            fileHeader(w, 14 + 40);
            infoHeader(w, {.width = 3, .height = 2});
            bgr(w, P0);
            bgr(w, P1);
            w.u8(0x99).u8(0x99);  // two bytes of the third pixel of the bottom row
        }),
        picture(3, 2, {K, K, K, P0, P1, K}));

    // BITFIELDS masks.
    add("MasksZero", build([](ByteWriter& w) {
            fileHeader(w, 14 + 40 + 12);
            infoHeader(w, {.bitCount = 32, .compression = 3});
            masks(w, 0, 0, 0);
            w.u32(0xFFFFFFFF);
        }),
        picture(1, 1, {K}));
    add("MasksAllOnes", build([](ByteWriter& w) {
            fileHeader(w, 14 + 40 + 12);
            infoHeader(w, {.bitCount = 32, .compression = 3});
            masks(w, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF);  // each channel takes the top 8 bits
            w.u32(0x12345678);
        }),
        picture(1, 1, {0x121212}));
    add("MasksOneBit", build([](ByteWriter& w) {
            fileHeader(w, 14 + 40 + 12);
            infoHeader(w, {.width = 2, .bitCount = 16, .compression = 3});
            masks(w, 0x8000, 0x0100, 0x0001);
            w.u16(0x8101).u16(0x0100);
        }),
        picture(2, 1, {0xFFFFFF, 0x00FF00}));

    // RLE streams; each picture is 2 x 2 and bottom-up, indices 1 and 2 from a
    // table whose index 2 lies past its two entries (black).
    add("RleDeltaOutOfPicture", twoColours({1, 1, 0, 2, 0, 200, 2, 1}, 1, 2), picture(2, 2, {K, K, P1, K}));
    add("RleDeltaPastRowEnd", twoColours({1, 1, 0, 2, 5, 0, 2, 1}, 1, 2), picture(2, 2, {K, K, P1, K}));
    add("RleRunClippedToRow", twoColours({255, 1, 0, 0, 1, 0, 0, 1}, 1, 2), picture(2, 2, {P0, K, P1, P1}));
    add("RleAbsoluteClippedToRow", twoColours({0, 5, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1}, 1, 2),
        picture(2, 2, {P0, K, P1, P1}));
    add("RleEndOfLinePastLastRow", twoColours({2, 1, 0, 0, 2, 0, 0, 0, 2, 2, 2, 2, 0, 0}, 1, 2),
        picture(2, 2, {P0, P0, P1, P1}));
    add("RleCutInsideAbsolute", twoColours({0, 4, 1}, 1, 2), picture(2, 2, {K, K, P1, K}));
    add("RleCutInsideDelta", twoColours({1, 1, 0, 2, 1}, 1, 2), picture(2, 2, {K, K, P1, K}));
    add("RleWithoutEnd", twoColours({1, 0}, 1, 2), picture(2, 2, {K, K, P0, K}));
    add("RleOffsetPastEnd", build([](ByteWriter& w) {
            fileHeader(w, 0x7FFFFFFF);
            infoHeader(w, {.width = 2, .height = 2, .bitCount = 4, .compression = 2});
            w.fill(16 * 4, 0x77);  // 16 table entries, then no data where the offset points
        }),
        picture(2, 2));
    return files;
}

class HostileFile : public testing::TestWithParam<Hostile> {};

TEST_P(HostileFile, IsRejectedOrGivesItsDefinedPicture) {
    const Hostile& file = GetParam();
    const Outcome& want = file.outcome;
    if (!want.error.empty()) {
        try {
            platform::decodeBmp(file.bytes);
            ADD_FAILURE() << "accepted; expected \"" << want.error << '"';
        } catch (const platform::PlatformError& error) {
            EXPECT_EQ(error.what(), want.error);
            // The text and the type go together: the error box and the tests rely on both.
            if (want.error == kNotValid)
                EXPECT_NE(dynamic_cast<const platform::InvalidBitmapError*>(&error), nullptr);
            else
                EXPECT_NE(dynamic_cast<const platform::StreamReadError*>(&error), nullptr);
        }
        return;
    }
    const platform::Image image = platform::decodeBmp(file.bytes);
    ASSERT_EQ(image.width, want.width);
    ASSERT_EQ(image.height, want.height);
    ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(want.width) * static_cast<std::size_t>(want.height));
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t expected = 0xFF000000u | (i < want.first.size() ? want.first[i] : want.rest);
        if (image.pixels[i] != expected) {
            ADD_FAILURE() << "pixel " << i << " is 0x" << std::hex << image.pixels[i] << ", expected 0x" << expected;
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Malformed, HostileFile, testing::ValuesIn(hostileFiles()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
