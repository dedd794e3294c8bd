// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture loaded from a BMP file: our stand-in for the bitmap object of the
// Windows framework the game was designed on.
#pragma once

#include "Image.h"
#include "LiveCount.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace platform {

class PicturePool;

// Copies of a picture share its pixels, which are never changed once decoded.
class Bitmap : public LiveCount<Bitmap> {
public:
    // Reads the whole file (opened read-only, closed in every case) and
    // decodes it. Throws FileOpenError, InvalidBitmapError or StreamReadError;
    // on error the picture keeps what it held before. An empty file gives an
    // empty picture.
    void loadFromFile(const std::string& fileName);

    int width() const { return image_->width; }
    int height() const { return image_->height; }
    bool empty() const { return image_->empty(); }
    const Image& image() const { return *image_; }
    // Whether the two hold the very same pixels in memory, not merely equal ones.
    bool sharesPixelsWith(const Bitmap& other) const { return image_ == other.image_; }

private:
    friend class PicturePool;

    std::shared_ptr<const Image> image_ = emptyImage();

    static std::shared_ptr<const Image> emptyImage();
};

// Keeps one copy of equal pictures. A deck loads each card from its own file,
// but several files may hold the same picture (the game's suits 3 and 4 reuse
// the files of suits 1 and 2): a picture given to share() that equals one it
// was given before takes that one's pixels, and its own are freed. The pool
// holds the pixels it keeps alive until it is destroyed.
class PicturePool {
public:
    void share(Bitmap& picture);

private:
    std::unordered_multimap<std::uint64_t, std::shared_ptr<const Image>> kept_;
};

}  // namespace platform
