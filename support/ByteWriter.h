// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Builds little-endian byte sequences field by field, for hand-made files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class ByteWriter {
public:
    ByteWriter& u8(std::uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    ByteWriter& u16(std::uint16_t v) { return u8(static_cast<std::uint8_t>(v)).u8(static_cast<std::uint8_t>(v >> 8)); }
    ByteWriter& u32(std::uint32_t v) { return u16(static_cast<std::uint16_t>(v)).u16(static_cast<std::uint16_t>(v >> 16)); }
    ByteWriter& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    ByteWriter& text(const std::string& s) {
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    ByteWriter& fill(std::size_t count, std::uint8_t v) {
        bytes_.insert(bytes_.end(), count, v);
        return *this;
    }
    ByteWriter& append(const std::vector<std::uint8_t>& more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
        return *this;
    }

    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// A well-formed uncompressed 24-bit bottom-up BMP; colour(x, y) gives
// 0xRRGGBB with y counted from the top.
std::vector<std::uint8_t> bmp24(int width, int height,
                                const std::function<std::uint32_t(int x, int y)>& colour);

// The 54 bytes of a file header and a 40-byte info header claiming width x
// height uncompressed pixels of bitCount bits, and no pixel data at all.
std::vector<std::uint8_t> bmpHeaderOnly(int width, int height, int bitCount);

}  // namespace testsupport
