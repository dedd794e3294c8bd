// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon, the same files the icon theme gets, built into the program.
#include "ApplicationIcon.h"

#include <QString>

namespace cardart {

QIcon applicationIcon() {
    // Each size is named, not found by listing the folder: a name filter
    // would load Qt's regular-expression engine, about half a megabyte of
    // resident memory, for nothing but these four names. The sides come from
    // the build, which draws the same list.
    QIcon icon;
    for (const int side : {KARTELLO_ICON_SIDES})
        icon.addFile(QStringLiteral(":/kartello/icons/%1.png").arg(side));
    return icon;
}

}  // namespace cardart
