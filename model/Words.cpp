// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Words.h"

namespace {

// The game's German sources hold nothing beyond Latin-1 ("König"), where
// Windows-1252 and Unicode agree; anything else would be a fault of ours,
// and shows as '?' rather than as broken bytes.
std::string windows1252(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
        } else if ((byte == 0xc2 || byte == 0xc3) && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[++i]);
            out += static_cast<char>(((byte & 0x03) << 6) | (next & 0x3f));
        } else {
            out += '?';
            while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xc0) == 0x80) ++i;
        }
    }
    return out;
}

}  // namespace

std::string translated(const Translation& translation, const char* context, const char* source) {
    return translation ? translation(context, source) : windows1252(source);
}

std::string filledIn(const std::string& pattern, std::initializer_list<std::string> arguments) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t number = i + 1 < pattern.size() && pattern[i] == '%' ? std::size_t(pattern[i + 1] - '0') : 0;
        if (number >= 1 && number <= arguments.size()) {
            out += *(arguments.begin() + (number - 1));
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}
