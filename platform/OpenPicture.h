// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a picture file for reading: the one place where the two platforms'
// file systems differ for the game.
#pragma once

#include <string>

namespace platform {

// A file descriptor open for reading in binary, or -1 where the file cannot
// be opened. The caller closes it. On Windows the file is shared with readers
// only, so a picture another program is writing is refused rather than read
// half-written.
int openPictureForReading(const std::string& fileName);

}  // namespace platform
