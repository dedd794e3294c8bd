// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game sets on its application before it makes any window.
#pragma once

#include <QApplication>
#include <QString>

#include <cstdio>
#include <memory>

// Before the QApplication is made, from the command line the game was
// started with: where the user has chosen no window system and an X11
// display is there, the game takes X11 before Wayland. Only there do its
// windows stand at their designed places; a Wayland compositor places every
// window itself. On Windows, where the user names no platform, the game
// asks Qt's for the player's colours: dark while Windows is set to dark,
// the system's own in high contrast (platform::windowsPlatform).
void choosePlatform(int argc, char** argv);

// Once the application is made (setUpApplication): on Windows, where
// choosePlatform chose the dark mode, it is kept to high contrast as that
// goes on and off while the game runs. Nothing elsewhere.
void followChosenPlatform(QApplication& application);

// Why the window system the game would start on cannot be reached, as a
// sentence that says how to start the game, or an empty string where it can
// be or where only Qt can tell. PLATFORM is what -platform names, if
// anything; without it QT_QPA_PLATFORM counts, as it does for Qt.
QString missingDisplay(const QString& platform);

// Makes the application on the window system choosePlatform() and the user
// chose. Where none that Qt tries lets the game in (a DISPLAY whose server is
// gone, a plugin that cannot load), the game says so in one line, with Qt's
// reason, and ends with status 1, where Qt would abort. What Qt says while the
// application is made is held until then, and passed on once it stands.
// Qt takes the options it knows out of argc and argv. It may be called again
// once the application it made is gone.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv);

// Writes TEXT to standard output or standard error (STREAM), for the
// answers the command line gets. A Windows window program has no terminal of
// its own: where its output goes nowhere, the text goes to the console of
// the program that started it, if there is one, in UTF-16 as the console
// takes it.
void writeToTerminal(std::FILE* stream, const QString& text);

// The classic widget style, how screen readers see our own widgets, the
// window icon and the name of the desktop entry, which lets the desktop show
// the installed entry's name and icon for the game's windows, the game's
// words and Qt's own in the system's language of German and English
// (Language.h), and the chosen platform followed.
void setUpApplication(QApplication& application);
