// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory, measured on whole processes: this executable started
// again in one of its child modes.
#pragma once

#include <filesystem>
#include <string>

namespace bench {

// The child modes: "game" (the three forms, the main window shown), "bare" (a
// QMainWindow with a menu bar, shown the same way), "game-setup" (game, then
// one "Neue Spielrunde" through the real handler) and "game-round" (that set-up,
// then one "Neues Spiel", a human's questions answered "Nein"). A child tells
// its parent on descriptor 3 the moment its window is exposed.
inline constexpr char kChildFlag[] = "--child=";
int runChild(const std::string& mode, int argc, char** argv);

struct StartUpFigures {
    double gameMs = 0;  // median time from spawn to exposed window
    double bareMs = 0;
    double ratio = 0;   // median of the paired game / bare ratios
    int runs = 0;       // of each kind
};

// Alternates game and bare children `runs` times each, on the offscreen
// platform. Children start in `cardDirectory`.
StartUpFigures measureStartUp(const std::filesystem::path& executable, const std::filesystem::path& cardDirectory,
                              int runs);

// Median peak resident memory of each child mode, in MiB.
struct MemoryFigures {
    double bareMiB = 0;
    double startMiB = 0;  // "game"
    double setUpMiB = 0;  // "game-setup"
    double roundMiB = 0;  // "game-round"
};

// Five children of each mode on the Qt platform `qpa` ("offscreen", or "xcb"
// with DISPLAY naming a running X server), started in `cardDirectory`.
MemoryFigures measureMemory(const std::filesystem::path& executable, const std::filesystem::path& cardDirectory,
                            const std::string& qpa);

}  // namespace bench
