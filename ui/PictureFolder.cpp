// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureFolder.h"

#include "model/Bilddateien.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <string_view>

namespace {

// Any entry under a picture's name counts, a damaged or unreadable one too:
// it is still the player's, and its load gives the error that fits.
bool holdsAPicture(const QDir& folder) {
    return std::any_of(kBilddateien.begin(), kBilddateien.end(), [&folder](std::string_view name) {
        return QFileInfo::exists(
            folder.filePath(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))));
    });
}

}  // namespace

QStringList gamePictureFolders() {
    const QDir game(QCoreApplication::applicationDirPath());
    return {game.absolutePath(), QDir::cleanPath(game.filePath(QStringLiteral(KARTELLO_CARDS_FROM_GAME)))};
}

QString choosePictureFolder(const QDir& current, const QStringList& gameFolders) {
    if (holdsAPicture(current)) return {};
    for (const QString& folder : gameFolders)
        if (holdsAPicture(QDir(folder))) return QDir(folder).absolutePath();
    return {};
}
