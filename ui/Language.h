// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks, and the words it speaks in it.
#pragma once

#include "model/Words.h"

#include <QString>
#include <QStringList>

class QCoreApplication;

// German, the game's own language, in which its texts are written, or
// English, from the translation built into the program.
enum class Language { german, english };

// The first of German and English among LANGUAGES, the system's UI
// languages with the most wanted first (QLocale::uiLanguages()): German
// where neither is listed, as for C, French or Turkish, or none at all.
Language chooseLanguage(const QStringList& languages);

// The system's language of the two, by chooseLanguage.
Language systemLanguage();

// Installs the game's words in LANGUAGE on the application, Qt's own
// words (an edit's context menu, the command line's help) too: in English
// the game's translation and Qt's own English; in German the texts as
// written and Qt's German translation, embedded where the build was given
// it and otherwise read from Qt's translations folder (without one Qt
// speaks English, and nothing else changes). Owned by the application.
void installLanguage(QCoreApplication& application, Language language);

// What the game model writes and says, in the installed language.
Translation gameWords();

// SOURCE, marked in CONTEXT, in the system's language, for where no
// application carries the translation yet.
QString translatedBeforeApplication(const char* context, const char* source);
