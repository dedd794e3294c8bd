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

// A colour the detail of that file is drawn in: the card's colour inverted,
// so that a pixel tells which of the two pictures the strip shows.
std::uint32_t detailColour(const std::string& fileName);

// The detail picture that belongs to `partner` (the bytes of its 1x file):
// twice its size, 32-bit, in detailColour of fileName framed in black two
// pixels wide, with a square of single black and white pixels at 20..59 in
// both directions that any scaling would blur. It carries the partner record
// of `partner` as decoded, as the build writes it.
std::vector<std::uint8_t> detailPicture(const std::string& fileName, const std::vector<std::uint8_t>& partner);

// Whether the detail picture of detailPicture has a checker pixel (white:
// true) at (x, y).
bool detailCheckerIsWhite(int x, int y);
inline constexpr int kCheckerFrom = 20;
inline constexpr int kCheckerTo = 60;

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
    // Writes the detail picture of each of the 26 pictures beside it.
    void writeDetails() const;
    void remove(const std::string& fileName) const;
    const std::filesystem::path& path() const { return dir_; }

    static constexpr int kWidth = 71;
    static constexpr int kHeight = 96;

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
};

}  // namespace testsupport
