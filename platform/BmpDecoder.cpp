// PLACEHOLDER: minimal 24-bit decoder until the full decoder lands.
#include "BmpDecoder.h"

#include "Errors.h"

namespace platform {

Image decodeBmp(std::span<const std::uint8_t> f) {
    Image img;
    if (f.empty()) return img;
    if (f.size() < 54 || f[0] != 'B' || f[1] != 'M') throw StreamReadError();
    auto u32 = [&](std::size_t o) { return std::uint32_t(f[o]) | std::uint32_t(f[o + 1]) << 8 | std::uint32_t(f[o + 2]) << 16 | std::uint32_t(f[o + 3]) << 24; };
    const std::uint32_t off = u32(10);
    const int w = static_cast<int>(u32(18)), h = static_cast<int>(u32(22));
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) throw InvalidBitmapError();
    img.width = w;
    img.height = h;
    img.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), kBmpFillColour);
    const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t(3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t p = off + static_cast<std::size_t>(h - 1 - y) * stride + static_cast<std::size_t>(x) * 3;
            if (p + 2 < f.size())
                img.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                    0xFF000000u | std::uint32_t(f[p + 2]) << 16 | std::uint32_t(f[p + 1]) << 8 | f[p];
        }
    return img;
}

}  // namespace platform
