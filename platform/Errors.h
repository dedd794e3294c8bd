// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The errors the platform layer raises; their texts are what the user sees.
#pragma once

#include <exception>
#include <string>

namespace platform {

// Common base of every error this layer raises. The menu handlers' error
// guard catches this type and shows what() in the error box.
class PlatformError : public std::exception {
public:
    explicit PlatformError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A picture file that is missing or cannot be opened for reading.
class FileOpenError : public PlatformError {
public:
    explicit FileOpenError(const std::string& fileName)
        : PlatformError("Cannot open file " + fileName) {}
};

// A file that opens but does not hold a picture we can decode.
class InvalidBitmapError : public PlatformError {
public:
    InvalidBitmapError() : PlatformError("Bitmap image is not valid") {}
};

// A file that ends inside one of its fixed-size structures.
class StreamReadError : public PlatformError {
public:
    StreamReadError() : PlatformError("Stream read error") {}
};

}  // namespace platform
