// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a painted card to a file as an uncompressed 24-bit BMP.
#pragma once

#include <QImage>

#include <string>

namespace cardart {

// Throws std::runtime_error naming the file when it cannot be written.
void writeBmp24(const QImage& image, const std::string& fileName);

}  // namespace cardart
