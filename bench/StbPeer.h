// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// stb_image's BMP reader behind a plain function, kept out of every other file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bench {

// Decodes to 8-bit RGBA and frees the result; false if stb refused the file.
bool stbDecode(const std::uint8_t* data, std::size_t size);

}  // namespace bench
