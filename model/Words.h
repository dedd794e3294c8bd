// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words the game writes on its strips and says of its hands, and how
// they reach the player's language.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

// Marks one of the game's texts for the translation tools, which read it as
// Qt's QT_TRANSLATE_NOOP: the context it is translated in, and the German
// source in UTF-8, which it stands for.
#define KARTELLO_WORD(context, text) text

// Gives a text marked with KARTELLO_WORD in the player's language, in
// Windows-1252 as the strips take it. The windows supply one.
using Translation = std::function<std::string(const char* context, const char* source)>;

// The text in the player's language where a translation is given, and
// otherwise the German source as it stands, in Windows-1252.
std::string translated(const Translation& translation, const char* context, const char* source);

// PATTERN with "%1" to "%9" replaced by the arguments in order, in one pass,
// as Qt's QString::arg with several arguments does: an argument that holds
// "%2" itself stays as it is. A translation may order them otherwise.
std::string filledIn(const std::string& pattern, std::initializer_list<std::string> arguments);
