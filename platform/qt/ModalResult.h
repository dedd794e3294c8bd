// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a modal form was closed.
#pragma once

namespace platform {

// none while the form is showing; cancel when it was closed by its window's
// close button (or by close() in code).
enum class ModalResult { none, ok, cancel, yes, no };

}  // namespace platform
