// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which folder the game reads its card pictures from, decided once at start.
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// The folders that may hold the game's own pictures, found from the
// program's own folder, so that an install under any prefix and the build
// tree need no path built in: the program's folder itself (the build tree's
// bin, and Windows, where the pictures stand beside Kartello.exe), then the
// card folder of an install, as it lies from the installed game. Needs the
// application.
QStringList gamePictureFolders();

// CURRENT, given as an empty string, where it holds any of the 26 pictures
// the game opens: those are the player's, and the game never mixes them with
// its own, so a missing one gives the designed error. Otherwise the first of
// GAMEFOLDERS that holds any, as an absolute path; and where none does, the
// current folder all the same, whose missing pictures then say so at the
// first game.
QString choosePictureFolder(const QDir& current, const QStringList& gameFolders);
