// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a picture as an uncompressed 24-bit BMP, the format the cards ship in.
#include "BmpEncoder.h"

namespace platform {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 3780;  // 96 dpi, the screen the cards were sized for

class LittleEndian {
public:
    explicit LittleEndian(std::vector<std::uint8_t>& out) : out_(out) {}
    void u8(std::uint8_t v) { out_.push_back(v); }
    void u16(std::uint16_t v) {
        u8(static_cast<std::uint8_t>(v));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }

private:
    std::vector<std::uint8_t>& out_;
};

}  // namespace

std::vector<std::uint8_t> encodeBmp24(const Image& image) {
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowBytes * height;
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(offset + pixelBytes);
    LittleEndian out(bytes);

    out.u8('B');
    out.u8('M');
    out.u32(offset + pixelBytes);  // file size
    out.u16(0);                    // reserved
    out.u16(0);                    // reserved
    out.u32(offset);               // start of the pixels

    out.u32(kInfoHeaderSize);
    out.i32(image.width);
    out.i32(image.height);  // positive: the bottom row comes first
    out.u16(1);             // planes
    out.u16(24);            // bits per pixel
    out.u32(0);             // BI_RGB
    out.u32(pixelBytes);
    out.i32(kPixelsPerMetre);
    out.i32(kPixelsPerMetre);
    out.u32(0);  // colours used: no palette
    out.u32(0);  // important colours: all

    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.pixel(x, y);
            out.u8(static_cast<std::uint8_t>(pixel));
            out.u8(static_cast<std::uint8_t>(pixel >> 8));
            out.u8(static_cast<std::uint8_t>(pixel >> 16));
        }
        for (std::uint32_t pad = width * 3; pad < rowBytes; ++pad) out.u8(0);
    }
    return bytes;
}

}  // namespace platform
