// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes through the in-memory BMP decoder, and a
// picture with a file beside it through a partner's checks and sized decode.
#include "platform/BmpDecoder.h"
#include "platform/DetailPicture.h"
#include "platform/Errors.h"

#include "support/SeedCorpus.h"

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

bool same(const platform::Image& a, const platform::Image& b) {
    return a.width == b.width && a.height == b.height && a.alpha == b.alpha && a.pixels == b.pixels;
}

void decodePlain(std::span<const std::uint8_t> bytes) {
    const platform::Image first = platform::decodeBmp(bytes);
    checkWithinLimits(first);
    if (!same(first, platform::decodeBmp(bytes))) fail("decoding twice gave different pictures");
}

// What a deck does with the file under a picture's partner name: a detail
// it takes is exactly twice the picture, carries its record and holds every
// pixel of its own.
void decodePartner(const testsupport::PartnerInput& input) {
    const platform::Image picture = platform::decodeBmp(input.picture);
    checkWithinLimits(picture);
    const platform::Image detail = platform::decodeDetail(input.partner, picture);
    if (detail.empty()) return;
    checkWithinLimits(detail);
    if (detail.width != 2 * picture.width || detail.height != 2 * picture.height) fail("detail of another size");
    if (!platform::carriesPartnerRecord(input.partner, picture)) fail("detail without the picture's record");
    if (!platform::holdsAllPixels(input.partner, detail.width, detail.height)) fail("detail with pixels missing");
    if (!same(detail, platform::decodeDetail(input.partner, picture))) fail("decoding twice gave different details");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        if (const auto partner = testsupport::splitPartnerInput(bytes))
            decodePartner(*partner);
        else
            decodePlain(bytes);
    } catch (const platform::PlatformError&) {
        // A rejected file is a correct answer; anything else escapes and is a finding.
    }
    return 0;
}
