// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The default error handler: an error in a menu handler ends up in a box.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace platform {

// Runs the handler. An exception it throws is shown in a modal error box over
// parent, and the program goes on; nothing leaves this function.
void runGuarded(QWidget* parent, const std::function<void()>& handler);

// The box's text for an error message: a full stop is added when the last
// character sorts after it.
std::string errorBoxText(const std::string& message);

}  // namespace platform
