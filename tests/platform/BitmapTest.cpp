// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a picture from a file, and the application title taken from the program's name.
#include "platform/AppTitle.h"
#include "platform/Bitmap.h"
#include "platform/Errors.h"

#include "support/ByteWriter.h"
#include "support/CardDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string loadError(platform::Bitmap& picture, const std::string& fileName) {
    try {
        picture.loadFromFile(fileName);
    } catch (const platform::FileOpenError& error) {
        return error.what();
    }
    return "(loaded)";
}

// The card folder becomes the current directory, so names are given as the
// deck builds them: bare, without a folder.
TEST(BitmapLoad, MissingFileNamesTheFileAsGiven) {
    testsupport::CardDirectory cards;
    cards.remove("Pik_2.bmp");
    platform::Bitmap picture;
    EXPECT_EQ(loadError(picture, "Pik_2.bmp"), "Cannot open file Pik_2.bmp");
    EXPECT_TRUE(picture.empty());
}

TEST(BitmapLoad, DirectoryUnderThePictureNameCannotBeOpened) {
    testsupport::CardDirectory cards;
    cards.remove("Pik_2.bmp");
    std::filesystem::create_directory(cards.path() / "Pik_2.bmp");
    platform::Bitmap picture;
    EXPECT_EQ(loadError(picture, "Pik_2.bmp"), "Cannot open file Pik_2.bmp");
}

TEST(BitmapLoad, EmptyFileGivesEmptyPictureWithoutError) {
    testsupport::CardDirectory cards;
    cards.write("Pik_2.bmp", {});
    platform::Bitmap picture;
    picture.loadFromFile("Pik_3.bmp");
    ASSERT_FALSE(picture.empty());
    picture.loadFromFile("Pik_2.bmp");
    EXPECT_TRUE(picture.empty());
    EXPECT_EQ(picture.width(), 0);
    EXPECT_EQ(picture.height(), 0);
}

TEST(BitmapLoad, FailedLoadKeepsThePreviousPicture) {
    testsupport::CardDirectory cards;
    cards.write("Pik_2.bmp", {'B', 'M'});  // cut inside the file header
    platform::Bitmap picture;
    picture.loadFromFile("Pik_3.bmp");
    EXPECT_THROW(picture.loadFromFile("Pik_2.bmp"), platform::StreamReadError);
    EXPECT_THROW(picture.loadFromFile("missing.bmp"), platform::FileOpenError);
    ASSERT_EQ(picture.width(), testsupport::CardDirectory::kWidth);
    ASSERT_EQ(picture.height(), testsupport::CardDirectory::kHeight);
    EXPECT_EQ(picture.image().pixel(1, 1), 0xFF000000u | testsupport::cardColour("Pik_3.bmp"));
    EXPECT_EQ(picture.image().pixel(0, 0), 0xFF000000u);  // the frame
}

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
