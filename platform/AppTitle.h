// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title, derived from the program file as the Windows
// framework the game was designed on derives it: from the file's name.
#pragma once

#include <string>

namespace platform {

// "/usr/games/KARTELLO.bin.exe" gives "Kartello": the folder and everything
// from the first full stop on are dropped, and every letter after the first
// is lower-cased (ASCII letters only).
std::string applicationTitle(const std::string& programPath);

}  // namespace platform
