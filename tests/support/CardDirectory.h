// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary current directory holding the 26 card picture files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// The 26 picture names in the order a deck loads them: Pik_2.bmp first.
std::vector<std::string> cardFileNames();

// A distinct solid colour per picture file (0xRRGGBB), framed in black, so a
// test can tell from a pixel which card lies on top.
std::uint32_t cardColour(const std::string& fileName);

// The test picture of that file: 71 x 96 in its colour, framed in black.
std::vector<std::uint8_t> cardPicture(const std::string& fileName);

// While alive, the process's current directory is a fresh folder with the
// 26 pictures (71 x 96); the previous directory is restored and the folder
// removed on destruction.
class CardDirectory {
public:
    CardDirectory();
    ~CardDirectory();
    CardDirectory(const CardDirectory&) = delete;
    CardDirectory& operator=(const CardDirectory&) = delete;

    void write(const std::string& fileName, const std::vector<std::uint8_t>& bytes) const;
    void remove(const std::string& fileName) const;
    const std::filesystem::path& path() const { return dir_; }

    static constexpr int kWidth = 71;
    static constexpr int kHeight = 96;

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
};

}  // namespace testsupport
