// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding one picture from memory: our decoder, Qt's reader, stb_image, and
// the floor of copying the pixel bytes once.
#include "Benchmarks.h"
#include "StbPeer.h"

#include "platform/BmpDecoder.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cstring>
#include <stdexcept>

namespace bench {

namespace {

void ours(benchmark::State& state, const BenchPicture& picture) {
    for (auto _ : state) {
        platform::Image image = platform::decodeBmp(picture.file);
        benchmark::DoNotOptimize(image.pixels.data());
    }
}

void qt(benchmark::State& state, const BenchPicture& picture) {
    for (auto _ : state) {
        QImage image;
        if (!image.loadFromData(picture.file.data(), static_cast<int>(picture.file.size()), "BMP"))
            state.SkipWithError("Qt refused the picture");
        benchmark::DoNotOptimize(image.constBits());
    }
}

void stb(benchmark::State& state, const BenchPicture& picture) {
    for (auto _ : state) {
        if (!stbDecode(picture.file.data(), picture.file.size())) state.SkipWithError("stb refused the picture");
    }
}

// The floor: every decoder must read each stored pixel byte at least once,
// and a plain copy of exactly those bytes (rows with their padding, nothing
// of the headers, table or anything after the rows) is the least that can be
// done with them. It reads from the same place in the same file as the
// decoders do.
void copyFloor(benchmark::State& state, const BenchPicture& picture) {
    const std::size_t size = picture.pixelBytes;
    std::vector<std::uint8_t> buffer(size);
    for (auto _ : state) {
        std::memcpy(buffer.data(), picture.file.data() + picture.pixelOffset, size);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

void registerDecodeBenchmarks(const std::vector<BenchPicture>& pictures) {
    for (const BenchPicture& picture : pictures) {
        // Every reader must agree on the picture before its speed means anything.
        const platform::Image decoded = platform::decodeBmp(picture.file);
        QImage reference;
        if (!reference.loadFromData(picture.file.data(), static_cast<int>(picture.file.size()), "BMP"))
            throw std::runtime_error("Qt cannot read " + picture.name);
        reference = reference.convertToFormat(QImage::Format_ARGB32);
        bool same = reference.width() == decoded.width && reference.height() == decoded.height;
        for (int y = 0; same && y < decoded.height; ++y)
            same = std::memcmp(reference.constScanLine(y), &decoded.pixels[static_cast<std::size_t>(y) * decoded.width],
                               static_cast<std::size_t>(decoded.width) * 4) == 0;
        if (!same) throw std::runtime_error("Qt and our decoder disagree on " + picture.name);

        const std::string prefix = "decode/" + picture.name + "/";
        benchmark::RegisterBenchmark((prefix + "ours").c_str(), ours, picture);
        benchmark::RegisterBenchmark((prefix + "qt").c_str(), qt, picture);
        benchmark::RegisterBenchmark((prefix + "stb").c_str(), stb, picture);
        benchmark::RegisterBenchmark((prefix + "memcpy").c_str(), copyFloor, picture);
    }
}

}  // namespace bench
