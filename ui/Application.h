// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game sets on its application before it makes any window.
#pragma once

#include <QApplication>

// The window icon and the name of the desktop entry, which lets the desktop
// show the installed entry's name and icon for the game's windows.
void setUpApplication(QApplication& application);
