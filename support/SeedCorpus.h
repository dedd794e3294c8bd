// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small well-formed and slightly broken BMP files that start the fuzzer off.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace testsupport {

struct Seed {
    std::string name;  // a file name, without folder
    std::vector<std::uint8_t> bytes;
};

// One seed for each variant the decoder reads, plus a few that stop inside a
// structure, so that every stage of the decoder is reached from the start.
std::vector<Seed> seedCorpus();

// The fuzzer's inputs are BMP files, and partner inputs: a picture and the
// file beside it under its partner's name, so that the checks and the sized
// decode of a partner run against a decoded picture. A partner input is
// kPartnerMark, the picture file's length (32 bits, little-endian), the
// picture file, and then the partner file.
inline constexpr std::uint8_t kPartnerMark = 'P';

struct PartnerInput {
    std::span<const std::uint8_t> picture;
    std::span<const std::uint8_t> partner;
};

std::vector<std::uint8_t> partnerInput(std::span<const std::uint8_t> picture, std::span<const std::uint8_t> partner);
// The two files of a partner input; none for any other input, or for one
// cut short inside its picture.
std::optional<PartnerInput> splitPartnerInput(std::span<const std::uint8_t> input);

// A partner input for each picture in `folder` beside the file there that
// carries its partner record, found by the record and not by a name: for
// the game's card folder, each card with its detail as the build draws them.
std::vector<Seed> partnerSeeds(const std::filesystem::path& folder);

}  // namespace testsupport
