// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The decoder's innermost loop for 24-bit rows, once per instruction set.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// A 24-bit picture, the kind most painting programs save as BMP, spends most
// of its decoding turning its rows into 32-bit pixels, so this loop has a
// variant for SSSE3 registers. The decoder uses it where the processor has
// them; the tests run it, where supported, against the plain loop.
enum class Rgb24Kernel { plain, ssse3 };

bool supported(Rgb24Kernel kernel);
Rgb24Kernel fastestRgb24Kernel();

// `count` stored pixels (blue, green, red) at `row` to opaque 0xFFRRGGBB.
// Reads only the 3 * count bytes from `row` and writes only `count` pixels.
void rgb24Row(Rgb24Kernel kernel, const std::uint8_t* row, std::uint32_t* out, std::size_t count);

}  // namespace platform
