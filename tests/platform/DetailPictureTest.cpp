// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture's partner at twice the detail: the digest that proves it belongs,
// and every way a file beside the picture can fail to be its partner.
#include "cards/BmpEncoder.h"
#include "model/U_Kartenspiel.h"
#include "platform/Bitmap.h"
#include "platform/BmpDecoder.h"
#include "platform/DetailPicture.h"
#include "platform/Sha256.h"

#include "support/ByteWriter.h"
#include "support/CardDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Lower-case digits, high half of each byte first: 0xba becomes "ba", the form in which the
// expected digests below are written.
std::string hex(const platform::Sha256Digest& digest) {
    static const char* kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : digest) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// The FIPS 180-4 examples, and lengths on both sides of the 55 bytes where
// the length field no longer fits in the last block.
struct DigestCase {
    const char* name;
    std::string message;
    const char* digest;
};

// GoogleTest finds this overload by the argument's type and prints the short name, where a failure
// would otherwise dump the whole case.
void PrintTo(const DigestCase& c, std::ostream* out) { *out << c.name; }

class Sha256Vectors : public testing::TestWithParam<DigestCase> {};

TEST_P(Sha256Vectors, WholeAndInPieces) {
    const DigestCase& c = GetParam();
    const std::vector<std::uint8_t> message = bytesOf(c.message);
    EXPECT_EQ(hex(platform::sha256(message)), c.digest);
    // Fed in uneven pieces, block boundaries fall inside them.
    platform::Sha256 hash;
    // A view that shrinks from the front as pieces are fed; message must stay alive and unchanged
    // while it is read.
    std::span<const std::uint8_t> rest(message);
    // Pieces grow as 1, 4, 13, 40, 121 and so on, so some end inside a 64-byte block and later
    // ones span several. An empty message skips the loop, and finish() then has to give the digest
    // of no data at all.
    for (std::size_t piece = 1; !rest.empty(); piece = piece * 3 + 1) {
        // The last piece is cut to what is left: the 56-byte message goes in as 1, 4, 13 and 38
        // bytes.
        const std::size_t take = std::min(piece, rest.size());
        hash.add(rest.first(take));
        rest = rest.subspan(take);
    }
    EXPECT_EQ(hex(hash.finish()), c.digest);
}

INSTANTIATE_TEST_SUITE_P(
    Fips, Sha256Vectors,
    testing::Values(
        DigestCase{"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        DigestCase{"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        DigestCase{"twoBlocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                   "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        DigestCase{"millionA", std::string(1000000, 'a'),
                   "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}),
    [](const testing::TestParamInfo<DigestCase>& info) { return std::string(info.param.name); });

const std::string kCard = "Pik_2.bmp";
// Initialised after kCard because it stands below it in the same file; moved above, it would read
// a string not yet constructed.
const std::string kDetail = DetailDateiName(kCard);

// The 1x file and, for the partner, the file beside it; an empty partner
// function leaves no file there.
struct PartnerCase {
    const char* name;
    // Functions rather than bytes, so a case's files are built when its test runs and not when the
    // cases are registered.
    std::function<std::vector<std::uint8_t>()> picture;
    std::function<void(const testsupport::CardDirectory&)> partner;
    bool used;
};

void PrintTo(const PartnerCase& c, std::ostream* out) { *out << c.name; }

std::vector<std::uint8_t> ours() { return testsupport::cardPicture(kCard); }

// The player's own picture: the same card with one pixel changed, the edit
// that no comparison with tolerance would notice.
std::vector<std::uint8_t> oursWithOnePixelChanged() {
    platform::Image image = platform::decodeBmp(ours());
    // Column 30 of row 40, index 2870 in a picture 71 wide. The exclusive or flips the lowest bit
    // of blue, so the pixel changes whatever its colour was, and by one step only.
    image.pixels[static_cast<std::size_t>(40 * image.width + 30)] ^= 0x000001u;
    return cardart::encodeBmp24(image);
}

void writeOurDetail(const testsupport::CardDirectory& folder) {
    folder.write(kDetail, testsupport::detailPicture(kCard, ours()));
}

// Our detail's record, on a picture of another size.
void writeDetailOfSize(const testsupport::CardDirectory& folder, int width, int height) {
    // The record is worked out from our own picture, so it fits the 1x file and the size is left
    // as the reason to refuse.
    platform::Image image;
    image.width = width;
    image.height = height;
    image.alpha = true;
    image.pixels.assign(static_cast<std::size_t>(width * height), 0xFF808080u);
    folder.write(kDetail, cardart::encodeBmp32(image, platform::partnerRecord(platform::decodeBmp(ours()))));
}

class PartnerFile : public testing::TestWithParam<PartnerCase> {};

TEST_P(PartnerFile, IsUsedOnlyWhenItBelongs) {
    const PartnerCase& c = GetParam();
    // Declared first: the plain file names below are resolved against the current directory, which
    // this object sets while it lives.
    const testsupport::CardDirectory folder;
    // Replaces the Pik_2.bmp that the directory already holds, so the case decides what the 1x
    // file is.
    folder.write(kCard, c.picture());
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    if (c.partner) c.partner(folder);
    platform::Bitmap picture;
    picture.loadFromFile(kCard);
    // A copy, not a reference, or the comparison below would hold the picture against itself.
    const platform::Image before = picture.image();

    picture.loadDetailFromFile(kDetail);  // noexcept: a refusal is silent

    // The picture itself is what it was, whatever lies beside it.
    EXPECT_EQ(picture.image().pixels, before.pixels);
    if (!c.used) {
        EXPECT_EQ(picture.detail(), nullptr);
        return;
    }
    ASSERT_NE(picture.detail(), nullptr);
    // Built and decoded afresh, so the pixels are checked against the detail's own content and not
    // merely for its size.
    const platform::Image expected = platform::decodeBmp(testsupport::detailPicture(kCard, ours()));
    EXPECT_EQ(picture.detail()->width, 2 * picture.width());
    EXPECT_EQ(picture.detail()->height, 2 * picture.height());
    EXPECT_EQ(picture.detail()->pixels, expected.pixels);
}

constexpr int kW = testsupport::CardDirectory::kWidth;
constexpr int kH = testsupport::CardDirectory::kHeight;

// Only thePair expects the detail to be used. Without it, code that refused every partner would
// pass all the other cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartnerFile,
    testing::Values(
        PartnerCase{"thePair", ours, writeOurDetail, true},
        PartnerCase{"playersOwnPictureBesideOurDetail",
                    [] { return testsupport::bmp24(kW, kH, [](int, int) { return 0x3060C0u; }); }, writeOurDetail,
                    false},
        PartnerCase{"playersPictureOnePixelFromOurs", oursWithOnePixelChanged, writeOurDetail, false},
        PartnerCase{"noDetailFile", ours, {}, false},
        PartnerCase{"directoryInItsPlace", ours,
                    [](const testsupport::CardDirectory& folder) {
                        // The name exists in the folder but cannot be read as a file, unlike
                        // noDetailFile, where nothing has that name.
                        std::filesystem::create_directory(folder.path() / kDetail);
                    },
                    false},
        PartnerCase{"wrongSize", ours,
                    [](const testsupport::CardDirectory& folder) { writeDetailOfSize(folder, 2 * kW, 2 * kH + 2); },
                    false},
        PartnerCase{"sameSizeAsThePicture", ours,
                    [](const testsupport::CardDirectory& folder) { writeDetailOfSize(folder, kW, kH); }, false},
        PartnerCase{"cutShortInItsPixels", ours,
                    [](const testsupport::CardDirectory& folder) {
                        std::vector<std::uint8_t> bytes = testsupport::detailPicture(kCard, ours());
                        // Only the tail is lost: the header is untouched and still announces the
                        // full picture.
                        bytes.resize(bytes.size() - 4);
                        folder.write(kDetail, bytes);
                    },
                    false},
        PartnerCase{"notABitmap", ours,
                    [](const testsupport::CardDirectory& folder) {
                        // A bitmap file begins with the letters BM. Everything after the first
                        // byte stays as in the valid partner.
                        std::vector<std::uint8_t> bytes = testsupport::detailPicture(kCard, ours());
                        bytes[0] = 'X';
                        folder.write(kDetail, bytes);
                    },
                    false},
        PartnerCase{"belongsToAnotherCard", ours,
                    [](const testsupport::CardDirectory& folder) {
                        // A sound detail made for Pik_3, stored under the name that belongs to
                        // Pik_2. Name and form fit, so the refusal has to come from the record.
                        folder.write(kDetail, testsupport::detailPicture(
                                                  "Pik_3.bmp", testsupport::cardPicture("Pik_3.bmp")));
                    },
                    false}),
    [](const testing::TestParamInfo<PartnerCase>& info) { return std::string(info.param.name); });

// A picture loaded again is another picture: the old one's detail goes.
TEST(PartnerFile, NewPictureDropsTheDetail) {
    const testsupport::CardDirectory folder;
    // The folder comes with its own Pik_2.bmp, so only the detail has to be added.
    writeOurDetail(folder);
    platform::Bitmap picture;
    picture.loadFromFile(kCard);
    picture.loadDetailFromFile(kDetail);
    // Without a detail in place first, the null check at the end would pass without proving
    // anything.
    ASSERT_NE(picture.detail(), nullptr);
    picture.loadFromFile("Pik_3.bmp");
    EXPECT_EQ(picture.detail(), nullptr);
}

}  // namespace
