// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a folder of installed card pictures the way the game will read
// them: each of the 26 files and of their 26 partners at twice the detail is
// there and decodes with our own loader to the picture the build drew. The decoder fills what a cut-short file lacks
// instead of failing, so decoding alone would pass a damaged copy; hence the
// comparison with the build's own file. Prints one line per fault and exits
// 1 if there is any. With --names it prints the 52 file names, one a line,
// for the install test's list of what lands.
//   InstalledCardsCheck <installed directory> <build's card directory>
//   InstalledCardsCheck --names
#include "model/U_Kartenspiel.h"
#include "platform/Bitmap.h"
#include "support/CardDirectory.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

platform::Bitmap load(const std::filesystem::path& file) {
    platform::Bitmap bitmap;
    bitmap.loadFromFile(file.string());
    return bitmap;
}

// Every file with its scale: the 26 pictures, then their details.
std::vector<std::pair<std::string, int>> cardFiles() {
    std::vector<std::pair<std::string, int>> files;
    for (const std::string& name : testsupport::cardFileNames()) files.emplace_back(name, 1);
    for (const std::string& name : testsupport::cardFileNames()) files.emplace_back(DetailDateiName(name), 2);
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--names") {
        for (const auto& [name, scale] : cardFiles()) std::cout << name << '\n';
        return 0;
    }
    if (argc != 3) {
        std::cerr << "usage: InstalledCardsCheck <installed directory> <build's card directory>\n"
                     "       InstalledCardsCheck --names\n";
        return 2;
    }
    const std::filesystem::path installed(argv[1]);
    const std::filesystem::path built(argv[2]);
    int faults = 0;
    const std::vector<std::pair<std::string, int>> files = cardFiles();
    for (const auto& [name, scale] : files) {
        const std::filesystem::path file = installed / name;
        const int width = testsupport::CardDirectory::kWidth * scale;
        const int height = testsupport::CardDirectory::kHeight * scale;
        try {
            const platform::Bitmap picture = load(file);
            if (picture.width() != width || picture.height() != height) {
                std::cerr << file.string() << ": " << picture.width() << " x " << picture.height() << ", not "
                          << width << " x " << height << '\n';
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
    if (faults == 0) std::cout << "all " << files.size() << " card pictures decode in " << installed.string() << '\n';
    return faults == 0 ? 0 : 1;
}
