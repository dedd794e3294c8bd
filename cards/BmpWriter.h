// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a card face to a file as a 32-bit BMP with alpha.
#pragma once

#include <QImage>

#include <string>

namespace cardart {

// Throws std::runtime_error naming the file when it cannot be written.
void writeBmp32(const QImage& image, const std::string& fileName);

}  // namespace cardart
