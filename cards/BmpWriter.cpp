// Our own BMP writer, so that the card files hold exactly the format we read.
#include "BmpWriter.h"

#include <fstream>
#include <stdexcept>

namespace cardart {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 3780;  // 96 dpi, the screen the cards were sized for

class LittleEndian {
public:
    explicit LittleEndian(std::vector<std::uint8_t>& out) : out_(out) {}
    void u8(std::uint8_t v) { out_.push_back(v); }
    void u16(std::uint16_t v) {
        u8(static_cast<std::uint8_t>(v));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }

private:
    std::vector<std::uint8_t>& out_;
};

}  // namespace

std::vector<std::uint8_t> encodeBmp24(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowBytes * height;
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(offset + pixelBytes);
    LittleEndian out(bytes);

    out.u8('B');
    out.u8('M');
    out.u32(offset + pixelBytes);  // file size
    out.u16(0);                    // reserved
    out.u16(0);                    // reserved
    out.u32(offset);               // start of the pixels

    out.u32(kInfoHeaderSize);
    out.i32(image.width());
    out.i32(image.height());  // positive: the bottom row comes first
    out.u16(1);               // planes
    out.u16(24);              // bits per pixel
    out.u32(0);               // BI_RGB
    out.u32(pixelBytes);
    out.i32(kPixelsPerMetre);
    out.i32(kPixelsPerMetre);
    out.u32(0);  // colours used: no palette
    out.u32(0);  // important colours: all

    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out.u8(static_cast<std::uint8_t>(qBlue(row[x])));
            out.u8(static_cast<std::uint8_t>(qGreen(row[x])));
            out.u8(static_cast<std::uint8_t>(qRed(row[x])));
        }
        for (std::uint32_t pad = width * 3; pad < rowBytes; ++pad) out.u8(0);
    }
    return bytes;
}

void writeBmp24(const QImage& image, const std::string& fileName) {
    const std::vector<std::uint8_t> bytes = encodeBmp24(image);
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) throw std::runtime_error("cannot write " + fileName);
}

}  // namespace cardart
