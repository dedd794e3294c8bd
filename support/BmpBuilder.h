// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fixed BMP structures field by field, for hand-made test files.
#pragma once

#include "ByteWriter.h"

#include <cstdint>
#include <vector>

namespace bmptest {

using testsupport::ByteWriter;

// BITMAPFILEHEADER, 14 bytes.
inline void fileHeader(ByteWriter& w, std::uint32_t offBits, std::uint32_t fileSize = 0) {
    w.text("BM");      // bfType
    w.u32(fileSize);   // bfSize: never trusted, so 0 will do
    w.u16(0).u16(0);   // bfReserved1, bfReserved2
    w.u32(offBits);    // bfOffBits: where the pixel data starts
}

// The fields of BITMAPINFOHEADER that the tests vary.
struct Info {
    std::int32_t width = 1;
    std::int32_t height = 1;  // negative: top-down rows
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;  // BI_RGB
    std::uint32_t clrUsed = 0;
    std::uint32_t size = 40;  // biSize; the caller appends what follows the 40 bytes
    std::uint16_t planes = 1;
    std::uint32_t sizeImage = 0;
};

// BITMAPINFOHEADER, 40 bytes: the start of every info-family header.
inline void infoHeader(ByteWriter& w, const Info& info) {
    w.u32(info.size);         // biSize
    w.i32(info.width);        // biWidth
    w.i32(info.height);       // biHeight
    w.u16(info.planes);       // biPlanes
    w.u16(info.bitCount);     // biBitCount
    w.u32(info.compression);  // biCompression
    w.u32(info.sizeImage);    // biSizeImage: never trusted
    w.i32(2835).i32(2835);    // biXPelsPerMeter, biYPelsPerMeter: 72 dpi
    w.u32(info.clrUsed);      // biClrUsed: 0 means 2^bpp
    w.u32(0);                 // biClrImportant
}

// BITMAPCOREHEADER, 12 bytes.
inline void coreHeader(ByteWriter& w, std::uint16_t width, std::uint16_t height, std::uint16_t bitCount,
                       std::uint16_t planes = 1) {
    w.u32(12);        // bcSize
    w.u16(width);     // bcWidth
    w.u16(height);    // bcHeight: unsigned, rows always bottom-up
    w.u16(planes);    // bcPlanes
    w.u16(bitCount);  // bcBitCount
}

// The red, green, blue and alpha masks of the V3 (56), V4 and V5 headers;
// the V2 header (52) has only the first three.
inline void masks(ByteWriter& w, std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    w.u32(red).u32(green).u32(blue);
}

// What BITMAPV4HEADER keeps after its four masks: 52 bytes.
inline void v4ColourSpace(ByteWriter& w) {
    w.text("BGRs");   // bV4CSType: LCS_sRGB
    w.fill(36, 0);    // bV4Endpoints
    w.fill(12, 0);    // bV4GammaRed, bV4GammaGreen, bV4GammaBlue
}

// What BITMAPV5HEADER adds after the V4 fields: 16 bytes.
inline void v5Extra(ByteWriter& w) {
    w.u32(4);                  // bV5Intent: LCS_GM_IMAGES
    w.u32(0).u32(0).u32(0);    // bV5ProfileData, bV5ProfileSize, bV5Reserved
}

// One RGBQUAD (info headers) or RGBTRIPLE (core header) of a colour table.
inline void rgbQuad(ByteWriter& w, std::uint32_t rgb) { w.u32(rgb & 0xFFFFFFu); }
inline void rgbTriple(ByteWriter& w, std::uint32_t rgb) {
    w.u8(static_cast<std::uint8_t>(rgb)).u8(static_cast<std::uint8_t>(rgb >> 8)).u8(static_cast<std::uint8_t>(rgb >> 16));
}

// A 24-bit pixel, stored blue first.
inline void bgr(ByteWriter& w, std::uint32_t rgb) { rgbTriple(w, rgb); }

inline std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

}  // namespace bmptest
