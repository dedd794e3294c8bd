// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a picture drawn at twice the detail names the picture it belongs to.
#pragma once

#include "Image.h"
#include "Sha256.h"

#include <array>
#include <cstdint>
#include <span>

namespace platform {

// A detail picture is used only beside the one picture it was drawn with, so
// that a player's own picture is never hidden behind ours. The build records
// that picture's digest in the detail file, in the gap between the headers
// and the pixels that the format allows and every reader skips: the 8 bytes
// of kPartnerTag and the 32 of the digest, ending where the pixels begin.
// An exact digest and not a comparison with the reduced detail, because a
// player's small change (a mark in a corner, a recoloured pip) would pass
// any tolerance that the two separately drawn sizes need.
//
// What a player sees of it: a picture of their own under a card's name shows
// as it is at every scale, and a detail that is missing, damaged, of the
// wrong size or drawn for another card is passed over without a word
// (Bitmap::loadDetailFromFile). A deck reads the details only when it is set
// up, and only if some screen then has more than one device pixel per pixel
// (someScreenIsDense); a screen like that which appears during a game gets
// sharp cards from the next deck on, and enlarged ones until then. At a
// ratio of 2 a detail is drawn one pixel for one, at other ratios smoothly
// resized, and a window moved to a screen of another ratio draws its strips
// again at that ratio (PaintBox). At a ratio of 1 no detail is opened, and
// the window is the same, pixel for pixel, as without them.
inline constexpr std::array<std::uint8_t, 8> kPartnerTag = {'K', 'a', 'r', 't', '@', '1', 'x', '='};
inline constexpr std::size_t kPartnerRecordSize = kPartnerTag.size() + 32;
using PartnerRecord = std::array<std::uint8_t, kPartnerRecordSize>;

// SHA-256 of the decoded picture, not of its file: its width and height
// (32 bits each), its alpha flag (one byte), then its pixels in rows top to
// bottom (32 bits each, 0xAARRGGBB), all little-endian. A picture saved
// again without a change keeps its detail.
Sha256Digest pictureDigest(const Image& picture);

PartnerRecord partnerRecord(const Image& picture);

// Whether the bytes of a BMP file carry the partner record of `picture`
// just before their pixel offset, clear of their headers.
bool carriesPartnerRecord(std::span<const std::uint8_t> file, const Image& picture);

// Whether the file holds every pixel of a 32-bit width x height picture, as
// the build writes its detail pictures. The decoder fills the pixels of a
// file cut short in black, and a damaged copy would show those on every
// card: a detail must be whole, or it is not used.
bool holdsAllPixels(std::span<const std::uint8_t> file, int width, int height);

// The detail that the bytes of a file beside `picture` hold for it: the
// cheap refusals first (the record, then the size in the header), and only
// then the pixels, decoded at exactly twice the picture's width and height.
// An empty image where the file is not the picture's partner, or the
// picture is empty or too large to have one; throws what decodeBmp throws
// for a file that passes the checks but not its decoding.
Image decodeDetail(std::span<const std::uint8_t> file, const Image& picture);

}  // namespace platform
