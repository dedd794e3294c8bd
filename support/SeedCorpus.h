// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small well-formed and slightly broken BMP files that start the fuzzer off.
#pragma once

#include <cstdint>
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

}  // namespace testsupport
