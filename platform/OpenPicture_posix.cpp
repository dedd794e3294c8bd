// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenPicture.h"

#include <fcntl.h>

namespace platform {

int openPictureForReading(const std::string& fileName) {
    // O_NONBLOCK keeps a FIFO under a card's name from hanging the game; a
    // regular file ignores it.
    return ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

}  // namespace platform
