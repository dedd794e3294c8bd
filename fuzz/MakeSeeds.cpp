// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzzer's seed corpus into a folder, and with a card folder each
// card and its detail as a partner input: make_bmp_seeds FOLDER [CARDS].
#include "support/SeedCorpus.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: make_bmp_seeds FOLDER [CARDS]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    std::vector<testsupport::Seed> seeds = testsupport::seedCorpus();
    if (argc == 3) {
        std::vector<testsupport::Seed> partners = testsupport::partnerSeeds(argv[2]);
        if (partners.empty()) {
            std::cerr << "no picture in " << argv[2] << " has a partner beside it\n";
            return 1;
        }
        seeds.insert(seeds.end(), partners.begin(), partners.end());
    }
    for (const auto& seed : seeds) {
        std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(seed.bytes.data()), static_cast<std::streamsize>(seed.bytes.size()));
        if (!out) {
            std::cerr << "cannot write " << (folder / seed.name) << '\n';
            return 1;
        }
    }
    return 0;
}
