// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line asks for, in two steps around the making of the
// application: Qt takes its own options out of argv as the application is
// made, and which those are only the running Qt and its window system know.
#pragma once

#include <optional>

// Before any application is made, so without a display: answers --help and
// --version on standard output, and -platform or -style without a name or
// a start without a display in one line on standard error, and returns the
// exit status: 0, 2 for the option without a name, 1 without a display.
// Returns nothing when the application is to be made. -platform is the one
// option of Qt's read here for its value, as it names the window system
// whose display is looked for; the rest may be anything.
std::optional<int> answerCommandLine(int argc, char** argv);

// Once the application is made and has taken out of argv what the running Qt
// accepts: whatever is left is neither Qt's nor the game's, and gets one
// line on standard error and status 2. Returns nothing when the game is to
// start.
std::optional<int> refuseWhatQtLeft(int argc, char** argv);
