// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bitmap.h"

#include "BmpDecoder.h"
#include "Errors.h"

#include <cerrno>
#include <cstdint>
#include <vector>

#include <fcntl.h>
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

std::vector<std::uint8_t> readWholeFile(const std::string& fileName) {
    // O_NONBLOCK keeps a FIFO under a card's name from hanging the game; a
    // regular file ignores it.
    FileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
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

}  // namespace

void Bitmap::loadFromFile(const std::string& fileName) {
    const std::vector<std::uint8_t> bytes = readWholeFile(fileName);
    image_ = decodeBmp(bytes);
}

}  // namespace platform
