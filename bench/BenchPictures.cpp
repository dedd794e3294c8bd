// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchPictures.h"

#include "support/BmpBuilder.h"
#include "platform/BmpDecoder.h"
#include "cards/BmpEncoder.h"

#include <fstream>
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

// Bottom-up BI_RGB with 8 bits per pixel. The card's antialiased greys fit in
// 256 colours; should a face ever have more, the rest take the nearest entry.
BenchPicture palette8(const platform::Image& image) {
    std::vector<std::uint32_t> table;
    std::map<std::uint32_t, std::uint8_t> index;
    for (const std::uint32_t pixel : image.pixels) {
        const std::uint32_t colour = rgb(pixel);
        if (index.count(colour) || table.size() == 256) continue;
        index[colour] = static_cast<std::uint8_t>(table.size());
        table.push_back(colour);
    }
    auto lookup = [&](std::uint32_t colour) {
        if (const auto found = index.find(colour); found != index.end()) return found->second;
        std::size_t best = 0;
        for (std::size_t i = 1; i < table.size(); ++i)
            if (distance(table[i], colour) < distance(table[best], colour)) best = i;
        return static_cast<std::uint8_t>(best);
    };

    const std::size_t stride = (static_cast<std::size_t>(image.width) + 3) / 4 * 4;
    const std::size_t offset = 14 + 40 + 4 * table.size();
    bmptest::ByteWriter w;
    bmptest::fileHeader(w, static_cast<std::uint32_t>(offset));
    bmptest::infoHeader(w, {.width = image.width, .height = image.height, .bitCount = 8,
                            .clrUsed = static_cast<std::uint32_t>(table.size())});
    for (const std::uint32_t colour : table) bmptest::rgbQuad(w, colour);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) w.u8(lookup(rgb(image.pixel(x, y))));
        w.fill(stride - static_cast<std::size_t>(image.width), 0);
    }
    return {"pal8", w.bytes(), offset};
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
    return {"rgb32", w.bytes(), offset};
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
    BenchPicture card{"card", readFile(cardDirectory / kCardFile), 0};
    const auto& f = card.file;
    if (f.size() < 14) throw std::runtime_error(std::string(kCardFile) + " is too short");
    card.pixelOffset = f[10] | f[11] << 8 | f[12] << 16 | static_cast<std::size_t>(f[13]) << 24;
    const platform::Image image = platform::decodeBmp(card.file);
    std::vector<BenchPicture> pictures;
    pictures.push_back(std::move(card));
    // The 24-bit file every older card picture is, as a user may drop one in.
    pictures.push_back({"rgb24", cardart::encodeBmp24(image), 14 + 40});
    pictures.push_back(palette8(image));
    pictures.push_back(rgb32(image));
    return pictures;
}

}  // namespace bench
