// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the benchmarks decode, held in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct BenchPicture {
    std::string name;                 // shown in the table: "card", "rgb24", "pal8", "rgb32"
    std::vector<std::uint8_t> file;   // the whole .bmp file
    std::size_t pixelOffset = 0;      // where its pixel bytes start
};

// The whole file; throws std::runtime_error if it cannot be read.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path);

// The folder of the running executable, where the build puts the cards.
std::filesystem::path executableDirectory();

// The generated 24-bit Pik_Ass.bmp, and the same face written as an 8-bit
// palette file and as a 32-bit file, so that the three decoders read the same
// picture in three layouts.
std::vector<BenchPicture> benchPictures(const std::filesystem::path& cardDirectory);

}  // namespace bench
