// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the fuzzer's seed corpus through the decoder.
#include "support/SeedCorpus.h"

#include "platform/BmpDecoder.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

// Seeds cut inside a fixed-size structure must be refused; every other seed
// is a picture the decoder reads, or it would be no use as a seed.
bool cutInsideStructure(const std::string& name) { return name == "cut-header.bmp" || name == "cut-table.bmp"; }

TEST(SeedCorpus, EverySeedDecodesWithinTheLimits) {
    const auto seeds = testsupport::seedCorpus();
    ASSERT_FALSE(seeds.empty());
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.name);
        if (cutInsideStructure(seed.name)) {
            EXPECT_THROW(platform::decodeBmp(seed.bytes), platform::StreamReadError);
            continue;
        }
        platform::Image image;
        try {
            image = platform::decodeBmp(seed.bytes);
        } catch (const platform::PlatformError& error) {
            ADD_FAILURE() << "rejected: " << error.what();
            continue;
        }
        EXPECT_GT(image.width, 0);
        EXPECT_GT(image.height, 0);
        EXPECT_LE(image.width, platform::kMaxBmpSide);
        EXPECT_LE(image.height, platform::kMaxBmpSide);
        EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
        // Only a header with an alpha mask may make a picture see-through.
        if (!image.alpha) {
            for (std::uint32_t pixel : image.pixels) ASSERT_EQ(pixel >> 24, 0xFFu) << "pixel not opaque";
        }
    }
}

}  // namespace
