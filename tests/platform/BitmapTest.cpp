// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a picture from a file, and the application title taken from the program's name.
#include "platform/AppTitle.h"
#include "platform/Bitmap.h"
#include "platform/Errors.h"

#include "support/ByteWriter.h"
#include "support/CardDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include <sys/stat.h>

namespace {

// What lies under the picture's name when it is loaded.
enum class FileState { missing, directory, fifo, heldOpenForWriting, empty, cutInFileHeader, notABitmap };

struct LoadCase {
    const char* name;
    FileState file;
    const std::type_info* error;  // null: the load succeeds
    const char* message;
};

// A failing case is named in the report by its row, not by its bytes.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class BitmapLoad : public testing::TestWithParam<LoadCase> {};

// The card folder becomes the current directory, so the name is given as the
// deck builds it: bare, without a folder. Each load starts from a picture
// already held, which a failed load keeps, name and all, and an empty file
// replaces.
TEST_P(BitmapLoad, ReplacesOrKeepsThePreviousPicture) {
    const LoadCase& c = GetParam();
    testsupport::CardDirectory cards;
    std::ofstream writer;  // open for the whole load where the row says so
    switch (c.file) {
    case FileState::missing: cards.remove("Pik_2.bmp"); break;
    case FileState::directory:
        cards.remove("Pik_2.bmp");
        std::filesystem::create_directory(cards.path() / "Pik_2.bmp");
        break;
    // With no writer on the other end, a blocking open would wait forever.
    case FileState::fifo:
#ifdef _WIN32
        GTEST_SKIP() << "Windows has no FIFO that a file name could stand for";
#else
        cards.remove("Pik_2.bmp");
        ASSERT_EQ(::mkfifo((cards.path() / "Pik_2.bmp").c_str(), 0600), 0);
        break;
#endif
    // Another program writing the picture: Windows lets the game refuse it
    // rather than read it half-written.
    case FileState::heldOpenForWriting:
#ifdef _WIN32
        writer.open(cards.path() / "Pik_2.bmp", std::ios::binary | std::ios::app);
        ASSERT_TRUE(writer.is_open());
        break;
#else
        GTEST_SKIP() << "POSIX has no share modes: a reader cannot refuse a file that is being written";
#endif
    case FileState::empty: cards.write("Pik_2.bmp", {}); break;
    case FileState::cutInFileHeader: cards.write("Pik_2.bmp", {'B', 'M'}); break;
    case FileState::notABitmap: {
        std::vector<std::uint8_t> bytes = testsupport::cardPicture("Pik_2.bmp");
        bytes[0] = 'X';  // "BM" no more
        cards.write("Pik_2.bmp", bytes);
        break;
    }
    }
    platform::Bitmap picture;
    picture.loadFromFile("Pik_3.bmp");
    ASSERT_FALSE(picture.empty());

    try {
        picture.loadFromFile("Pik_2.bmp");
        EXPECT_EQ(c.error, nullptr) << "loaded without an error";
    } catch (const platform::PlatformError& error) {
        ASSERT_NE(c.error, nullptr) << "unexpected error: " << error.what();
        EXPECT_EQ(typeid(error), *c.error);
        EXPECT_STREQ(error.what(), c.message);
    }

    if (!c.error) {
        EXPECT_TRUE(picture.empty());
        EXPECT_EQ(picture.width(), 0);
        EXPECT_EQ(picture.height(), 0);
        return;
    }
    ASSERT_EQ(picture.width(), testsupport::CardDirectory::kWidth);
    ASSERT_EQ(picture.height(), testsupport::CardDirectory::kHeight);
    EXPECT_EQ(picture.image().pixel(1, 1), 0xFF000000u | testsupport::cardColour("Pik_3.bmp"));
    EXPECT_EQ(picture.image().pixel(0, 0), 0xFF000000u);  // the frame
}

INSTANTIATE_TEST_SUITE_P(
    Files, BitmapLoad,
    testing::Values(
        LoadCase{"Missing", FileState::missing, &typeid(platform::FileOpenError), "Cannot open file Pik_2.bmp"},
        LoadCase{"DirectoryUnderTheName", FileState::directory, &typeid(platform::FileOpenError),
                 "Cannot open file Pik_2.bmp"},
        LoadCase{"FifoUnderTheName", FileState::fifo, &typeid(platform::FileOpenError),
                 "Cannot open file Pik_2.bmp"},
        LoadCase{"HeldOpenForWriting", FileState::heldOpenForWriting, &typeid(platform::FileOpenError),
                 "Cannot open file Pik_2.bmp"},
        LoadCase{"EmptyFileGivesAnEmptyPicture", FileState::empty, nullptr, ""},
        LoadCase{"CutInsideTheFileHeader", FileState::cutInFileHeader, &typeid(platform::StreamReadError),
                 "Stream read error"},
        LoadCase{"NotABitmap", FileState::notABitmap, &typeid(platform::InvalidBitmapError),
                 "Bitmap image is not valid"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two pictures given to one pool share their pixels exactly when they are
// equal: the same size and every pixel alike, wherever their files lie.
struct PoolCase {
    const char* name;
    std::vector<std::uint8_t> first;
    std::vector<std::uint8_t> second;
    bool shared;
};

void PrintTo(const PoolCase& c, std::ostream* out) { *out << c.name; }

std::vector<PoolCase> poolCases() {
    auto face = [](int x, int y) { return static_cast<std::uint32_t>(x * 0x010203 + y * 0x030201) & 0xFFFFFFu; };
    // The card size; the second pixel of the top row differs, one that a
    // look at every few pixels would miss.
    const std::vector<std::uint8_t> card = testsupport::bmp24(71, 96, face);
    const std::vector<std::uint8_t> touched =
        testsupport::bmp24(71, 96, [&](int x, int y) { return x == 1 && y == 0 ? face(x, y) ^ 1 : face(x, y); });
    auto black = [](int, int) { return 0u; };
    return {
        {"EqualFiles", card, card, true},
        {"OnePixelDiffers", card, touched, false},
        {"SamePixelsInAnotherShape", testsupport::bmp24(2, 3, black), testsupport::bmp24(3, 2, black), false},
    };
}

class PicturePoolShare : public testing::TestWithParam<PoolCase> {};

TEST_P(PicturePoolShare, SharesOnlyEqualPictures) {
    const PoolCase& c = GetParam();
    testsupport::CardDirectory folder;
    folder.write("first.bmp", c.first);
    folder.write("second.bmp", c.second);
    platform::Bitmap first, second;
    first.loadFromFile("first.bmp");
    second.loadFromFile("second.bmp");
    const platform::Image secondAsLoaded = second.image();
    ASSERT_FALSE(first.sharesPixelsWith(second));

    platform::PicturePool pool;
    pool.share(first);
    pool.share(second);
    EXPECT_EQ(second.sharesPixelsWith(first), c.shared);
    // Either way the second picture still shows what its own file holds.
    EXPECT_EQ(second.width(), secondAsLoaded.width);
    EXPECT_EQ(second.height(), secondAsLoaded.height);
    EXPECT_TRUE(second.image().pixels == secondAsLoaded.pixels);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PicturePoolShare, testing::ValuesIn(poolCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ApplicationTitle, FollowsTheProgramName) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/x/y/Kartello", "Kartello"},
        {"KARTELLO.EXE", "Kartello"},
        {"kartello.bin.exe", "kartello"},
        {"C:\\Games\\KARTELLO.EXE", "Kartello"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(platform::applicationTitle(c.path), c.title);
    }
}

}  // namespace
