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
    std::string name;                 // shown in the table: "card", "rgb24", "pal8", ...
    std::vector<std::uint8_t> file;   // the whole .bmp file
    std::size_t pixelOffset = 0;      // where its pixel bytes start
    std::size_t pixelBytes = 0;       // the stored rows, padding included, as the header sizes them
};

// The whole file; throws std::runtime_error if it cannot be read.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path);

// The folder of the running executable, where the build puts the cards.
std::filesystem::path executableDirectory();

// The generated Kreuz_10.bmp (32 bits with alpha), and the same face written
// as a 24-bit file, as 1-, 4- and 8-bit palette files and as a 32-bit file
// without alpha, so that the three decoders read the same picture in every
// layout a user's picture is likely to have.
std::vector<BenchPicture> benchPictures(const std::filesystem::path& cardDirectory);

}  // namespace bench
