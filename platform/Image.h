// Decoded pixels: the one format every picture is held in.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Rows top to bottom, each pixel 0xAARRGGBB with alpha always 0xFF (pictures
// are opaque). This is QImage::Format_RGB32, so Qt wraps it without a copy.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height entries

    bool empty() const { return width == 0 || height == 0; }
    std::uint32_t pixel(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

}  // namespace platform
