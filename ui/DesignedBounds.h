// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows' outer bounds as designed, frame included, in pixels of
// the designed 1280 x 1024 screen: the windows take them at start-up, and
// the tests check them.
#pragma once

#include <QRect>

namespace designed {

inline constexpr QRect kMainWindow{263, 295, 752, 544};
inline constexpr QRect kPlayerEntry{545, 418, 411, 362};
inline constexpr QRect kDrawCard{632, 168, 229, 114};

}  // namespace designed
