// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchPictures.h"

#include "support/BmpBuilder.h"
#include "platform/BmpDecoder.h"
#include "cards/BmpEncoder.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>

namespace bench {

namespace {

// The card with the most ink: ten pips and two indices.
constexpr char kCardFile[] = "Kreuz_10.bmp";

std::uint32_t rgb(std::uint32_t argb) { return argb & 0xFFFFFFu; }

int distance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
        sum += d * d;
    }
    return sum;
}

// Where the pixels of an uncompressed file start and how many bytes its rows
// take, from the file's own headers (a 40-byte or larger info header).
BenchPicture describe(std::string name, std::vector<std::uint8_t> file) {
    if (file.size() < 14 + 40) throw std::runtime_error("the " + name + " picture is too short");
    auto u32 = [&file](std::size_t at) {
        return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<std::uint32_t>(file[at + 3]) << 24;
    };
    const std::size_t offset = u32(10);
    const auto width = static_cast<std::int32_t>(u32(18));
    const auto height = static_cast<std::int32_t>(u32(22));
    const unsigned bits = file[28] | file[29] << 8;
    const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    const std::size_t bytes = stride * static_cast<std::size_t>(height < 0 ? -height : height);
    if (offset + bytes > file.size()) throw std::runtime_error("the " + name + " picture lacks pixel bytes");
    return {std::move(name), std::move(file), offset, bytes};
}

int luminance(std::uint32_t argb) {
    return (299 * static_cast<int>(argb >> 16 & 0xFF) + 587 * static_cast<int>(argb >> 8 & 0xFF) +
            114 * static_cast<int>(argb & 0xFF)) / 1000;
}

// Bottom-up BI_RGB with 1, 4 or 8 bits per pixel, the rows packed from each
// byte's high end and padded to 4 bytes.
BenchPicture paletteFile(std::string name, const platform::Image& image, unsigned bits,
                         const std::vector<std::uint32_t>& table,
                         const std::function<unsigned(std::uint32_t)>& indexOf) {
    const std::size_t stride = (static_cast<std::size_t>(image.width) * bits + 31) / 32 * 4;
    const std::size_t offset = 14 + 40 + 4 * table.size();
    bmptest::ByteWriter w;
    bmptest::fileHeader(w, static_cast<std::uint32_t>(offset));
    bmptest::infoHeader(w, {.width = image.width, .height = image.height, .bitCount = static_cast<std::uint16_t>(bits),
                            .clrUsed = static_cast<std::uint32_t>(table.size())});
    for (const std::uint32_t colour : table) bmptest::rgbQuad(w, colour);
    std::vector<std::uint8_t> row(stride);
    for (int y = image.height - 1; y >= 0; --y) {
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < image.width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * bits;
            row[bit / 8] |= static_cast<std::uint8_t>(indexOf(image.pixel(x, y)) << (8 - bits - bit % 8));
        }
        for (const std::uint8_t byte : row) w.u8(byte);
    }
    return describe(std::move(name), w.bytes());
}

// The card's antialiased greys fit in 256 colours; should a face ever have
// more, the rest take the nearest entry.
BenchPicture palette8(const platform::Image& image) {
    std::vector<std::uint32_t> table;
    std::map<std::uint32_t, std::uint8_t> index;
    for (const std::uint32_t pixel : image.pixels) {
        const std::uint32_t colour = rgb(pixel);
        if (index.count(colour) || table.size() == 256) continue;
        index[colour] = static_cast<std::uint8_t>(table.size());
        table.push_back(colour);
    }
    return paletteFile("pal8", image, 8, table, [&](std::uint32_t pixel) -> unsigned {
        const std::uint32_t colour = rgb(pixel);
        if (const auto found = index.find(colour); found != index.end()) return found->second;
        std::size_t best = 0;
        for (std::size_t i = 1; i < table.size(); ++i)
            if (distance(table[i], colour) < distance(table[best], colour)) best = i;
        return static_cast<unsigned>(best);
    });
}

// Sixteen greys, as an old 4-bit picture would hold the face.
BenchPicture palette4(const platform::Image& image) {
    std::vector<std::uint32_t> greys;
    for (std::uint32_t level = 0; level < 16; ++level) greys.push_back(level * 0x111111u);
    return paletteFile("pal4", image, 4, greys,
                       [](std::uint32_t pixel) { return static_cast<unsigned>(luminance(pixel)) >> 4; });
}

// Black ink on white, as a monochrome picture would hold the face.
BenchPicture palette1(const platform::Image& image) {
    return paletteFile("pal1", image, 1, {0x000000u, 0xFFFFFFu},
                       [](std::uint32_t pixel) { return luminance(pixel) < 128 ? 0u : 1u; });
}

// Bottom-up BI_RGB with 32 bits per pixel, the fourth byte 0 as most
// programs write it.
BenchPicture rgb32(const platform::Image& image) {
    const std::size_t offset = 14 + 40;
    bmptest::ByteWriter w;
    bmptest::fileHeader(w, static_cast<std::uint32_t>(offset));
    bmptest::infoHeader(w, {.width = image.width, .height = image.height, .bitCount = 32});
    for (int y = image.height - 1; y >= 0; --y)
        for (int x = 0; x < image.width; ++x) w.u32(rgb(image.pixel(x, y)));
    return describe("rgb32", w.bytes());
}

}  // namespace

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string() + " (build the card_pictures target)");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path executableDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::vector<BenchPicture> benchPictures(const std::filesystem::path& cardDirectory) {
    BenchPicture card = describe("card", readFile(cardDirectory / kCardFile));
    const platform::Image image = platform::decodeBmp(card.file);
    std::vector<BenchPicture> pictures;
    pictures.push_back(std::move(card));
    // A 24-bit file, the kind most painting programs save, as a user may drop
    // one in.
    pictures.push_back(describe("rgb24", cardart::encodeBmp24(image)));
    pictures.push_back(palette1(image));
    pictures.push_back(palette4(image));
    pictures.push_back(palette8(image));
    pictures.push_back(rgb32(image));
    return pictures;
}

}  // namespace bench
