// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTitle.h"

namespace platform {

std::string applicationTitle(const std::string& programPath) {
    std::string title = programPath;
    if (const auto slash = title.find_last_of("/\\"); slash != std::string::npos)
        title.erase(0, slash + 1);
    if (const auto dot = title.find('.'); dot != std::string::npos)
        title.erase(dot);
    // Deliberately not std::tolower: the result must not depend on the locale
    // that the toolkit sets up.
    for (std::size_t i = 1; i < title.size(); ++i)
        if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] - 'A' + 'a');
    return title;
}

}  // namespace platform
