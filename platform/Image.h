// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decoded pixels: the one format every picture is held in.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Rows top to bottom, each pixel 0xAARRGGBB. An opaque picture has alpha 0xFF
// throughout and is QImage::Format_RGB32; one whose file carries an alpha
// channel has straight (not premultiplied) alpha, QImage::Format_ARGB32.
// Either way Qt wraps the pixels without a copy.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height entries
    bool alpha = false;

    bool empty() const { return width == 0 || height == 0; }
    std::uint32_t pixel(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

}  // namespace platform
