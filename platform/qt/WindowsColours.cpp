// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of Qt's Windows platform for the player's colours.
#include "WindowsColours.h"

namespace platform {

WindowsDarkMode windowsDarkMode(bool highContrast) {
    return highContrast ? WindowsDarkMode::Off : WindowsDarkMode::FramesAndPalettes;
}

std::optional<QByteArray> windowsPlatform(const QByteArray& named, bool platformArgument, bool highContrast) {
    if (!named.isEmpty() || platformArgument) return std::nullopt;
    return "windows:darkmode=" + QByteArray::number(static_cast<int>(windowsDarkMode(highContrast)));
}

}  // namespace platform
