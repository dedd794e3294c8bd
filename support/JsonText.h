// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A text as a JSON string, for the tool that tells the screen-reader test
// what a player must hear. Its texts hold no control characters, so only
// quotes and backslashes need escaping.
#pragma once

#include <string>

namespace testsupport {

inline std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace testsupport
