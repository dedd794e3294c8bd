// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language a test run expects the game to speak: the one its
// environment sets (KARTELLO_LANGUAGE_de or _en, tests/CMakeLists.txt),
// whose LANGUAGE says it on every platform.
#pragma once

#include "ui/Language.h"

#include <QtGlobal>

namespace uitest {

inline Language expectedLanguage() {
    return qEnvironmentVariable("LANGUAGE") == QLatin1String("en") ? Language::english : Language::german;
}

// The one of two literal texts that the run's language expects.
inline QString inLanguage(const QString& german, const QString& english) {
    return expectedLanguage() == Language::english ? english : german;
}

}  // namespace uitest
