// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a folder of installed card pictures the way the game will read
// them: each of the 26 files is there and decodes with our own loader to the
// picture the build drew. The decoder fills what a cut-short file lacks
// instead of failing, so decoding alone would pass a damaged copy; hence the
// comparison with the build's own file. Prints one line per fault and exits
// 1 if there is any. With --names it prints the 26 file names, one a line,
// for the install test's list of what lands.
//   InstalledCardsCheck <installed directory> <build's card directory>
//   InstalledCardsCheck --names
#include "platform/Bitmap.h"
#include "support/CardDirectory.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

platform::Bitmap load(const std::filesystem::path& file) {
    platform::Bitmap bitmap;
    bitmap.loadFromFile(file.string());
    return bitmap;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--names") {
        for (const std::string& name : testsupport::cardFileNames()) std::cout << name << '\n';
        return 0;
    }
    if (argc != 3) {
        std::cerr << "usage: InstalledCardsCheck <installed directory> <build's card directory>\n"
                     "       InstalledCardsCheck --names\n";
        return 2;
    }
    const std::filesystem::path installed(argv[1]);
    const std::filesystem::path built(argv[2]);
    constexpr int kWidth = testsupport::CardDirectory::kWidth;
    constexpr int kHeight = testsupport::CardDirectory::kHeight;
    int faults = 0;
    for (const std::string& name : testsupport::cardFileNames()) {
        const std::filesystem::path file = installed / name;
        try {
            const platform::Bitmap picture = load(file);
            if (picture.width() != kWidth || picture.height() != kHeight) {
                std::cerr << file.string() << ": " << picture.width() << " x " << picture.height() << ", not "
                          << kWidth << " x " << kHeight << '\n';
                ++faults;
            } else if (picture.image().pixels != load(built / name).image().pixels) {
                std::cerr << file.string() << ": not the picture the build drew\n";
                ++faults;
            }
        } catch (const std::exception& error) {
            std::cerr << file.string() << ": " << error.what() << '\n';
            ++faults;
        }
    }
    if (faults == 0) std::cout << "all 26 card pictures decode in " << installed.string() << '\n';
    return faults == 0 ? 0 : 1;
}
