// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "cards/ApplicationIcon.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/FormLook.h"

#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

void setUpApplication(QApplication& application) {
    platform::applyApplicationLook();
    platform::installAccessibility();
    application.setWindowIcon(cardart::applicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(KARTELLO_APP_ID));
    loadQtTranslation(application);
    followChosenPlatform(application);
}

void loadQtTranslation(QCoreApplication& application) {
    // Owned by the application, which it serves for as long as it lives.
    auto* translator = new QTranslator(&application);
    const QString embedded = QStringLiteral(":/i18n/qtbase_de.qm");
    const bool loaded = QFile::exists(embedded)
                            ? translator->load(embedded)
                            : translator->load(QStringLiteral("qtbase_de"),
                                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
