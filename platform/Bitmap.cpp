// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bitmap.h"

#include "BmpDecoder.h"
#include "DetailPicture.h"
#include "Errors.h"
#include "OpenPicture.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// No picture within the decoder's limits needs more than this many bytes; a
// larger file is read only this far, so a huge file cannot exhaust memory.
constexpr std::size_t kMaxFileBytes = 2 * static_cast<std::size_t>(kMaxBmpOutputBytes);

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

std::vector<std::uint8_t> readWholeFile(const std::string& fileName, const std::string& folder) {
    // Both file systems take '/' between a folder and a name.
    FileDescriptor file(openPictureForReading(folder.empty() ? fileName : folder + '/' + fileName));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw FileOpenError(fileName);

    std::vector<std::uint8_t> bytes;
    std::size_t expected = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    if (expected > kMaxFileBytes) expected = kMaxFileBytes;
    bytes.resize(expected);
    std::size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + have, bytes.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw FileOpenError(fileName);
        if (got == 0) break;  // the file shrank while we read it
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
    return bytes;
}

// A key for finding equal pictures: the size, the alpha flag and 64 pixels
// spread over the picture. Hashing every pixel would cost as much as
// comparing them, and equal keys are compared in full anyway: pictures that
// differ only between the samples cost one comparison more, no wrong result.
std::uint64_t sampleKey(const Image& image) {
    std::uint64_t key = 0xcbf29ce484222325u;  // FNV-1a over 32-bit words
    auto mix = [&key](std::uint64_t word) { key = (key ^ word) * 0x100000001b3u; };
    mix(static_cast<std::uint32_t>(image.width));
    mix(static_cast<std::uint32_t>(image.height));
    mix(image.alpha ? 1 : 0);
    const std::size_t count = image.pixels.size();
    const std::size_t step = std::max<std::size_t>(1, count / 64);
    for (std::size_t i = 0; i < count; i += step) mix(image.pixels[i]);
    return key;
}

bool samePicture(const Image& a, const Image& b) {
    return a.width == b.width && a.height == b.height && a.alpha == b.alpha &&
           std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * sizeof(std::uint32_t)) == 0;
}

}  // namespace

std::shared_ptr<const Image> Bitmap::emptyImage() {
    static const std::shared_ptr<const Image> empty = std::make_shared<const Image>();
    return empty;
}

void Bitmap::loadFromFile(const std::string& fileName, const std::string& folder) {
    const std::vector<std::uint8_t> bytes = readWholeFile(fileName, folder);
    image_ = std::make_shared<const Image>(decodeBmp(bytes));
    detail_.reset();  // it belonged to the picture just replaced
}

void Bitmap::loadDetailFromFile(const std::string& fileName, const std::string& folder) noexcept {
    detail_.reset();
    if (empty()) return;  // no file is opened for a picture that has none
    try {
        Image detail = decodeDetail(readWholeFile(fileName, folder), *image_);
        if (!detail.empty()) detail_ = std::make_shared<const Image>(std::move(detail));
    } catch (...) {
        // Missing, unreadable, of another size, broken, or too large for the
        // memory left: each means no detail, and none is an error.
        detail_.reset();
    }
}

void Bitmap::shareDetailOf(const Bitmap& same) {
    if (sharesPixelsWith(same)) detail_ = same.detail_;
}

void PicturePool::share(Bitmap& picture) {
    if (picture.empty()) return;  // every empty picture shares one already
    const std::uint64_t key = sampleKey(*picture.image_);
    const auto [first, last] = kept_.equal_range(key);
    for (auto it = first; it != last; ++it) {
        if (samePicture(*it->second, *picture.image_)) {
            picture.image_ = it->second;
            return;
        }
    }
    kept_.emplace(key, picture.image_);
}

}  // namespace platform
