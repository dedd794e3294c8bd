// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// stb_image, compiled here with our own flags so that it and our decoder are
// built alike; only its BMP reader is kept.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include "StbPeer.h"

namespace bench {

bool stbDecode(const std::uint8_t* data, std::size_t size) {
    int width = 0, height = 0, channels = 0;
    // Four channels, so that it hands back 32-bit pixels as our decoder does.
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
    const bool ok = pixels != nullptr && width > 0 && height > 0;
    stbi_image_free(pixels);
    return ok;
}

}  // namespace bench
