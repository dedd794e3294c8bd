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
    // empty picture. A new picture has no detail.
    // The file is FOLDER/FILENAME, or FILENAME in the current folder where
    // FOLDER is empty; an error names FILENAME alone, as the game built it.
    void loadFromFile(const std::string& fileName, const std::string& folder = {});

    int width() const { return image_->width; }
    int height() const { return image_->height; }
    bool empty() const { return image_->empty(); }
    const Image& image() const { return *image_; }
    // Whether the two hold the very same pixels in memory, not merely equal ones.
    bool sharesPixelsWith(const Bitmap& other) const { return image_ == other.image_; }

    // The same picture at twice the width and height, for screens with more
    // than one device pixel per pixel; null when there is none. It is only
    // ever a picture proven to belong to this one (DetailPicture.h).
    const Image* detail() const { return detail_.get(); }
    // Reads the detail picture from the file, where it is exactly twice this
    // picture's size and carries this picture's partner record. Any other
    // file, or none, or one that cannot be read, leaves no detail, and says
    // nothing: this picture alone is still the whole card. A file that
    // passes all that but not its decoding is not looked at further either.
    void loadDetailFromFile(const std::string& fileName, const std::string& folder = {}) noexcept;
    // Takes the detail of a picture that shares this one's pixels, as a deck
    // does for the suits that reuse another suit's files.
    void shareDetailOf(const Bitmap& same);
    void dropDetail() { detail_.reset(); }

private:
    friend class PicturePool;
    friend class WeakPicture;

    std::shared_ptr<const Image> image_ = emptyImage();
    std::shared_ptr<const Image> detail_;

    static std::shared_ptr<const Image> emptyImage();
};

// A picture and its detail, held without keeping them alive: what a strip
// keeps of the pictures it drew, so that it can draw them again at another
// device pixel ratio, while a released deck's pixels are still freed at once.
class WeakPicture {
public:
    WeakPicture() = default;
    explicit WeakPicture(const Bitmap& picture) : image_(picture.image_), detail_(picture.detail_) {}
    // Null once the picture is gone.
    std::shared_ptr<const Image> image() const { return image_.lock(); }
    // Null where the picture had no detail, or is gone.
    std::shared_ptr<const Image> detail() const { return detail_.lock(); }

private:
    std::weak_ptr<const Image> image_;
    std::weak_ptr<const Image> detail_;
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
