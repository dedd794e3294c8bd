// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Built into the program (ui/CMakeLists.txt), as is Qt's German where the
// build was given it: the zip and the installer carry no extra file.
const QString kEnglish = QStringLiteral(":/i18n/kartello_en.qm");
const QString kQtGermanEmbedded = QStringLiteral(":/i18n/qtbase_de.qm");

// Installs the translator on the application, which owns it from then on;
// one that loaded nothing is dropped.
void install(QCoreApplication& application, QTranslator* translator, bool loaded) {
    translator->setParent(&application);
    if (loaded)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

Language chooseLanguage(const QStringList& languages) {
    for (const QString& name : languages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::German) return Language::german;
        if (language == QLocale::English) return Language::english;
    }
    return Language::german;
}

Language systemLanguage() { return chooseLanguage(QLocale::system().uiLanguages()); }

void installLanguage(QCoreApplication& application, Language language) {
    auto* translator = new QTranslator;
    if (language == Language::english) {
        install(application, translator, translator->load(kEnglish));
        return;
    }
    install(application, translator,
            QFile::exists(kQtGermanEmbedded)
                ? translator->load(kQtGermanEmbedded)
                : translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

Translation gameWords() {
    return [](const char* context, const char* source) {
        // The model's texts are Windows-1252; English needs nothing beyond
        // ASCII, German nothing beyond Latin-1.
        return QCoreApplication::translate(context, source).toLatin1().toStdString();
    };
}

QString translatedBeforeApplication(const char* context, const char* source) {
    QTranslator english;
    if (systemLanguage() == Language::english && english.load(kEnglish)) {
        const QString found = english.translate(context, source);
        if (!found.isEmpty()) return found;
    }
    return QString::fromUtf8(source);
}
