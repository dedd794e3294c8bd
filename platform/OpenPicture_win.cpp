// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenPicture.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>

namespace platform {

namespace {

// The game's names are UTF-8; Windows takes file names in UTF-16.
std::wstring wide(const std::string& text) {
    if (text.empty()) return {};
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                           static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) return {};
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                        result.data(), length);
    return result;
}

}  // namespace

int openPictureForReading(const std::string& fileName) {
    const std::wstring name = wide(fileName);
    if (name.empty()) return -1;
    // Readers only: while another program holds the picture open for
    // writing, the open fails with a sharing violation.
    HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return -1;
    // Binary: in text mode the runtime's read stops at the first 0x1A byte,
    // which half of the card pictures contain.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) CloseHandle(handle);
    return fd;
}

}  // namespace platform
