// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a modal form was closed.
#pragma once

namespace platform {

// none is no result; its value 0 is what Qt's dialog ends with when its
// window is closed, which a form reports as cancel.
enum class ModalResult { none, ok, cancel, yes, no };

}  // namespace platform
