// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the fuzzer's seed corpus through the decoder and, for the partner
// inputs, through a partner's checks and sized decode.
#include "support/SeedCorpus.h"

#include "platform/BmpDecoder.h"
#include "platform/DetailPicture.h"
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
        if (testsupport::splitPartnerInput(seed.bytes)) continue;  // the next tests' part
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

// A partner seed is of use only if its partner passes every check and is
// decoded: otherwise the fuzzer would start in front of the record check.
void expectDetailTaken(const testsupport::Seed& seed) {
    SCOPED_TRACE(seed.name);
    const auto input = testsupport::splitPartnerInput(seed.bytes);
    ASSERT_TRUE(input);
    const platform::Image picture = platform::decodeBmp(input->picture);
    const platform::Image detail = platform::decodeDetail(input->partner, picture);
    EXPECT_EQ(detail.width, 2 * picture.width);
    EXPECT_EQ(detail.height, 2 * picture.height);
}

TEST(SeedCorpus, PartnerSeedsReachTheSizedDecode) {
    int partners = 0;
    for (const auto& seed : testsupport::seedCorpus()) {
        if (!testsupport::splitPartnerInput(seed.bytes)) continue;
        expectDetailTaken(seed);
        ++partners;
    }
    EXPECT_GT(partners, 0);
}

// The game's own cards, as the build draws them, are the partner seeds that
// fuzz/run.sh adds: each of the 26 pictures with its detail, found by its
// record alone.
TEST(SeedCorpus, EachCardWithItsDetailIsAPartnerSeed) {
    const std::vector<testsupport::Seed> seeds = testsupport::partnerSeeds(KARTELLO_CARD_DIR);
    EXPECT_EQ(seeds.size(), 26u);
    for (const auto& seed : seeds) expectDetailTaken(seed);
}

}  // namespace
