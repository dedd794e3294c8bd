// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a painted card to a file as an uncompressed 24-bit BMP.
#include "BmpWriter.h"

#include "platform/BmpEncoder.h"

#include <fstream>
#include <stdexcept>

namespace cardart {

void writeBmp24(const QImage& source, const std::string& fileName) {
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    platform::Image image;
    image.width = rgb.width();
    image.height = rgb.height();
    image.pixels.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        image.pixels.insert(image.pixels.end(), row, row + rgb.width());
    }
    const std::vector<std::uint8_t> bytes = platform::encodeBmp24(image);
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) throw std::runtime_error("cannot write " + fileName);
}

}  // namespace cardart
