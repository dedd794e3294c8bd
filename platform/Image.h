// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decoded pixels: the one format every picture is held in.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// An allocator whose resize leaves new elements uninitialised. The decoder
// writes every pixel of a picture exactly once, and zeroing them first would
// cost as much as copying the whole file again.
template <class T>
class UninitialisedAllocator : public std::allocator<T> {
public:
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}

    template <class U>
    void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

using Pixels = std::vector<std::uint32_t, UninitialisedAllocator<std::uint32_t>>;

// Rows top to bottom, each pixel 0xAARRGGBB. An opaque picture has alpha 0xFF
// throughout and is QImage::Format_RGB32; one whose file carries an alpha
// channel has straight (not premultiplied) alpha, QImage::Format_ARGB32.
// Either way Qt wraps the pixels without a copy.
struct Image {
    int width = 0;
    int height = 0;
    Pixels pixels;  // width * height entries
    bool alpha = false;

    bool empty() const { return width == 0 || height == 0; }
    std::uint32_t pixel(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

}  // namespace platform
