// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a picture as an uncompressed 24-bit BMP, the format the cards ship in.
#pragma once

#include "Image.h"

#include <cstdint>
#include <vector>

namespace platform {

// The bytes of a bottom-up BI_RGB file: the 14-byte file header, a 40-byte
// BITMAPINFOHEADER, then rows of blue-green-red triples padded to 4 bytes.
// Every viewer reads this variant, and so does our decoder.
std::vector<std::uint8_t> encodeBmp24(const Image& image);

}  // namespace platform
