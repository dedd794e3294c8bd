// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon, the same files the icon theme gets, built into the program.
#pragma once

#include <QIcon>

namespace cardart {

// Every size the build drew; the game needs neither the deck nor its
// renderer at run time.
QIcon applicationIcon();

}  // namespace cardart
