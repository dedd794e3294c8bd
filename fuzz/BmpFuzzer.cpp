// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes through the in-memory BMP decoder.
#include "platform/BmpDecoder.h"
#include "platform/Errors.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <span>

namespace {

void fail(const char* why) {
    std::fprintf(stderr, "bmp_fuzzer: %s\n", why);
    std::abort();
}

void checkWithinLimits(const platform::Image& image) {
    if (image.pixels.empty() && !image.empty()) fail("picture without pixels");
    if (image.empty()) return;
    if (image.width <= 0 || image.height <= 0) fail("negative side");
    if (image.width > platform::kMaxBmpSide || image.height > platform::kMaxBmpSide) fail("side above limit");
    const std::int64_t count = std::int64_t{image.width} * image.height;
    if (count * 4 > platform::kMaxBmpOutputBytes) fail("output above limit");
    if (image.pixels.size() != static_cast<std::size_t>(count)) fail("pixel count differs from size");
    if (image.alpha) return;  // only a header with an alpha mask may make a picture see-through
    for (std::uint32_t pixel : image.pixels)
        if ((pixel & 0xFF000000u) != 0xFF000000u) fail("pixel not opaque");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const platform::Image first = platform::decodeBmp(bytes);
        checkWithinLimits(first);
        const platform::Image second = platform::decodeBmp(bytes);
        if (first.width != second.width || first.height != second.height || first.alpha != second.alpha ||
            first.pixels != second.pixels)
            fail("decoding twice gave different pictures");
    } catch (const platform::PlatformError&) {
        // A rejected file is a correct answer; anything else escapes and is a finding.
    }
    return 0;
}
