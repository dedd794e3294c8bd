// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon, the same files the icon theme gets, built into the program.
#include "ApplicationIcon.h"

#include <QDir>
#include <QString>

namespace cardart {

QIcon applicationIcon() {
    QIcon icon;
    const QDir folder(QStringLiteral(":/kartello/icons"));
    for (const QString& file : folder.entryList({QStringLiteral("*.png")}, QDir::Files))
        icon.addFile(folder.filePath(file));
    return icon;
}

}  // namespace cardart
