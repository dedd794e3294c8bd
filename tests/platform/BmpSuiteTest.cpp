// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The public BMP suite: good files match their reference PNGs, no file crashes the decoder.
#include "platform/BmpDecoder.h"
#include "platform/Errors.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The suite lives beside the project, not in it; a user's clone lacks it.
fs::path suiteFolder() { return KARTELLO_BMPSUITE_DIR; }

std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> bmpFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".bmp") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// From reference/bmpsuite.html: several good files share one rendering, and
// pal8nonsquare has two; we draw pixels unscaled, as an image editor does,
// so its reference is the unstretched one (-e).
const std::map<std::string, std::string> kReferenceOf = {
    {"pal1.bmp", "pal1.png"},           {"pal1wb.bmp", "pal1.png"},
    {"pal1bg.bmp", "pal1bg.png"},       {"pal4.bmp", "pal4.png"},
    {"pal4gs.bmp", "pal4gs.png"},       {"pal4rle.bmp", "pal4.png"},
    {"pal8.bmp", "pal8.png"},           {"pal8-0.bmp", "pal8.png"},
    {"pal8gs.bmp", "pal8gs.png"},       {"pal8rle.bmp", "pal8.png"},
    {"pal8w126.bmp", "pal8w126.png"},   {"pal8w125.bmp", "pal8w125.png"},
    {"pal8w124.bmp", "pal8w124.png"},   {"pal8topdown.bmp", "pal8.png"},
    {"pal8nonsquare.bmp", "pal8nonsquare-e.png"},
    {"pal8os2.bmp", "pal8.png"},        {"pal8v4.bmp", "pal8.png"},
    {"pal8v5.bmp", "pal8.png"},         {"rgb16.bmp", "rgb16.png"},
    {"rgb16bfdef.bmp", "rgb16.png"},    {"rgb16-565.bmp", "rgb16-565.png"},
    {"rgb16-565pal.bmp", "rgb16-565.png"},
    {"rgb24.bmp", "rgb24.png"},         {"rgb24pal.bmp", "rgb24.png"},
    {"rgb32.bmp", "rgb24.png"},         {"rgb32bfdef.bmp", "rgb24.png"},
    {"rgb32bf.bmp", "rgb24.png"},
};

bool near(int a, int b) { return std::abs(a - b) <= 1; }

// Questionable files whose renderings the suite gives: those whose header
// marks an alpha channel, and those whose unused bits only look like one.
struct Questionable {
    const char* file;
    const char* reference;
    bool alpha;
};
const Questionable kQuestionable[] = {
    {"rgba16-1924.bmp", "rgba16-1924.png", true},       {"rgba16-4444.bmp", "rgba16-4444.png", true},
    {"rgba16-5551.bmp", "rgba16-5551.png", true},       {"rgba32-1.bmp", "rgba32.png", true},
    {"rgba32-2.bmp", "rgba32.png", true},               {"rgba32h56.bmp", "rgba32.png", true},
    {"rgba32-1010102.bmp", "rgba32-1010102.png", true}, {"rgba32-61754.bmp", "rgba32-61754.png", true},
    {"rgba32-81284.bmp", "rgba32-81284.png", true},     {"rgb32fakealpha.bmp", "rgb24.png", false},
    {"rgb16faketrns.bmp", "rgb16.png", false},
};

// Compares a decoded file with its reference picture: every pixel's alpha,
// and its colour wherever the pixel is not fully clear (the colour of a clear
// pixel is not part of the picture).
void expectMatchesReference(const fs::path& file, const std::string& referenceName, bool alpha) {
    const QImage png = QImage(QString::fromStdString((suiteFolder() / "reference" / referenceName).string()))
                           .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(png.isNull()) << "cannot load " << referenceName;

    platform::Image image;
    try {
        image = platform::decodeBmp(readFile(file));
    } catch (const platform::PlatformError& error) {
        ADD_FAILURE() << "rejected: " << error.what();
        return;
    }
    ASSERT_EQ(image.width, png.width());
    ASSERT_EQ(image.height, png.height());
    EXPECT_EQ(image.alpha, alpha);
    int wrong = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const QRgb want = png.pixel(x, y);
            const std::uint32_t got = image.pixel(x, y);
            const bool clear = qAlpha(want) == 0;
            const bool same = near(qAlpha(want), static_cast<int>(got >> 24)) &&
                              (clear || (near(qRed(want), static_cast<int>(got >> 16 & 0xFF)) &&
                                         near(qGreen(want), static_cast<int>(got >> 8 & 0xFF)) &&
                                         near(qBlue(want), static_cast<int>(got & 0xFF))));
            if (!same && wrong++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    EXPECT_EQ(wrong, 0) << "pixels differ from " << referenceName << ", the first at (" << firstX << ", "
                        << firstY << ")";
}

class BmpSuite : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::is_directory(suiteFolder()))
            GTEST_SKIP() << "the public BMP Suite is not at " << suiteFolder()
                         << "; -DKARTELLO_BMPSUITE_DIR=FOLDER names where it is (see docs/developing.md)";
    }
};

TEST_F(BmpSuite, GoodFilesMatchTheirReferences) {
    const auto files = bmpFiles(suiteFolder() / "g");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        const auto reference = kReferenceOf.find(name);
        if (reference == kReferenceOf.end()) {
            ADD_FAILURE() << "no reference picture is known for this file";
            continue;
        }
        expectMatchesReference(file, reference->second, false);
    }
}

TEST_F(BmpSuite, AlphaChannelsMatchTheirReferences) {
    for (const Questionable& row : kQuestionable) {
        SCOPED_TRACE(row.file);
        expectMatchesReference(suiteFolder() / "q" / row.file, row.reference, row.alpha);
    }
}

// The files the decoder turns down, all as not valid: formats it does not
// read (2-bit, Huffman, JPEG and PNG inside, 24-bit runs, 64-bit, OS/2's
// second header, alpha bit fields it cannot place), and headers no reader
// could use. A bad file not named here is read as far as it goes, as cut
// short or stray data in a picture is.
const std::set<std::string> kRejected = {
    "q/pal1huffmsb.bmp",  "q/pal2.bmp",         "q/pal2color.bmp",   "q/pal8os2v2-16.bmp",
    "q/pal8os2v2-sz.bmp", "q/pal8os2v2.bmp",    "q/rgb24jpeg.bmp",   "q/rgb24png.bmp",
    "q/rgb24rle24.bmp",   "q/rgba32abf.bmp",    "q/rgba64.bmp",
    "b/badbitcount.bmp",  "b/badheadersize.bmp", "b/badplanes.bmp",  "b/badwidth.bmp",
    "b/reallybig.bmp",
    "x/ba-bm.bmp",
};

// Every file of the suite is accepted or rejected as listed above: an
// accepted one decodes to a picture whose pixels fill its size, a rejected
// one raises the invalid-picture error. Anything else (a crash, a leak,
// another exception) fails here or under the sanitizers.
TEST_F(BmpSuite, EveryFileIsAcceptedOrRejectedAsKnown) {
    std::set<std::string> seen;
    for (const char* folder : {"g", "q", "b", "x"}) {
        const auto files = bmpFiles(suiteFolder() / folder);
        EXPECT_FALSE(files.empty()) << folder << "/ holds no file";
        for (const fs::path& file : files) {
            const std::string name = std::string(folder) + "/" + file.filename().string();
            SCOPED_TRACE(name);
            seen.insert(name);
            const bool rejectedAsKnown = kRejected.count(name) != 0;
            try {
                const platform::Image image = platform::decodeBmp(readFile(file));
                EXPECT_FALSE(rejectedAsKnown) << "accepted, " << image.width << " x " << image.height;
                EXPECT_LE(image.width, platform::kMaxBmpSide);
                EXPECT_LE(image.height, platform::kMaxBmpSide);
                EXPECT_EQ(image.pixels.size(),
                          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
            } catch (const platform::InvalidBitmapError& error) {
                EXPECT_TRUE(rejectedAsKnown) << "rejected: " << error.what();
            } catch (const platform::PlatformError& error) {
                ADD_FAILURE() << "rejected with another error: " << error.what();
            }
        }
    }
    for (const std::string& name : kRejected) EXPECT_TRUE(seen.count(name)) << name << " is not in the suite";
}

}  // namespace
