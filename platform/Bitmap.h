// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture loaded from a BMP file: our stand-in for the bitmap object of the
// Windows framework the game was designed on.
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
    // The file the picture came from, as it was named to loadFromFile; empty
    // for a picture never loaded. A card picture's name says which card it is.
    const std::string& fileName() const { return fileName_; }

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    bool empty() const { return image_.empty(); }
    const Image& image() const { return image_; }

private:
    Image image_;
    std::string fileName_;
};

}  // namespace platform
