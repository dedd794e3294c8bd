// Writes a picture as an uncompressed 24-bit BMP file, as old viewers expect.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace cardart {

// The bytes of a bottom-up BI_RGB file: 14-byte file header, 40-byte
// BITMAPINFOHEADER, then rows of blue-green-red triples padded to 4 bytes.
std::vector<std::uint8_t> encodeBmp24(const QImage& image);

// Throws std::runtime_error naming the file when it cannot be written.
void writeBmp24(const QImage& image, const std::string& fileName);

}  // namespace cardart
