// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture loaded from a BMP file: our stand-in for the framework's bitmap.
#pragma once

#include "Image.h"
#include "LiveCount.h"

#include <string>

namespace platform {

class Bitmap : public LiveCount<Bitmap> {
public:
    // Reads the whole file (opened read-only, closed in every case) and
    // decodes it. Throws FileOpenError, InvalidBitmapError or StreamReadError;
    // on error the picture keeps what it held before. An empty file gives an
    // empty picture.
    void loadFromFile(const std::string& fileName);

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    bool empty() const { return image_.empty(); }
    const Image& image() const { return image_; }

private:
    Image image_;
};

}  // namespace platform
