// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "cards/ApplicationIcon.h"

#include <QString>

void setUpApplication(QApplication& application) {
    application.setWindowIcon(cardart::applicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(KARTELLO_APP_ID));
}
