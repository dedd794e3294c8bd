// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory, measured on whole processes: this executable started
// again in one of its child modes.
#pragma once

#include <filesystem>
#include <string>

namespace bench {

// The child modes: "game" (the three forms, the main window shown), "bare" (a
// QMainWindow with a menu bar, shown the same way) and "game-round" (game,
// then one "Neue Spielrunde" through the real handler). A child tells its
// parent on descriptor 3 the moment its window is exposed.
inline constexpr char kChildFlag[] = "--child=";
int runChild(const std::string& mode, int argc, char** argv);

struct StartUpFigures {
    double gameMs = 0;        // median time from spawn to exposed window
    double bareMs = 0;
    double ratio = 0;         // median of the paired game / bare ratios
    int runs = 0;             // of each kind
    double gameRoundMiB = 0;  // median peak resident memory
    double bareMiB = 0;
};

// Alternates game and bare children `runs` times each, then game-round and
// bare children for the memory figures. Children start in `cardDirectory`.
StartUpFigures measureStartUp(const std::filesystem::path& executable, const std::filesystem::path& cardDirectory,
                              int runs);

}  // namespace bench
