// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The BMP decoder: file header, info header, masks, colour table, pixels.
#include "BmpDecoder.h"

#include "Errors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// ---------------------------------------------------------------------------
// The format's own structures, with the format's field names. Every field is
// little-endian on disk; we read them one by one, never by casting memory.

struct BITMAPFILEHEADER {  // 14 bytes
    std::uint16_t bfType = 0;
    std::uint32_t bfSize = 0;  // never trusted: the span's length is the size
    std::uint16_t bfReserved1 = 0;
    std::uint16_t bfReserved2 = 0;
    std::uint32_t bfOffBits = 0;
};

struct BITMAPCOREHEADER {  // 12 bytes, OS/2 1.x and Windows 2
    std::uint32_t bcSize = 0;
    std::uint16_t bcWidth = 0;
    std::uint16_t bcHeight = 0;  // unsigned: core bitmaps are always bottom-up
    std::uint16_t bcPlanes = 0;
    std::uint16_t bcBitCount = 0;
};

struct BITMAPINFOHEADER {  // 40 bytes, Windows 3
    std::uint32_t biSize = 0;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;  // negative: rows stored top-down
    std::uint16_t biPlanes = 0;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;  // never trusted
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};

// The 52-byte (V2) and 56-byte (V3) headers append the red, green, blue and
// then alpha masks to BITMAPINFOHEADER; BITMAPV4HEADER (108) has the same four
// masks at the same place, followed by colour-space fields, and
// BITMAPV5HEADER (124) adds rendering intent and profile fields after those.
// We keep only the masks: the colour space, gamma and embedded profiles are
// ignored, and the pixels shown as stored, as the Windows bitmap object the
// game was designed with shows them.
struct ChannelMasks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    std::uint32_t alpha = 0;  // 0: the picture is opaque
};

enum class HeaderKind { core, info };

inline constexpr std::uint32_t kCoreHeaderSize = 12;
inline constexpr std::uint32_t kInfoHeaderSize = 40;
inline constexpr std::uint32_t kV2HeaderSize = 52;
inline constexpr std::uint32_t kV3HeaderSize = 56;
inline constexpr std::uint32_t kV4HeaderSize = 108;
inline constexpr std::uint32_t kV5HeaderSize = 124;

// biCompression values. BI_JPEG (4), BI_PNG (5), BI_ALPHABITFIELDS (6, Windows
// CE only) and the CMYK codes are printer or device formats, which a Windows
// bitmap object loaded from a file cannot show either; they are rejected as
// not valid.
inline constexpr std::uint32_t BI_RGB = 0;
inline constexpr std::uint32_t BI_RLE8 = 1;
inline constexpr std::uint32_t BI_RLE4 = 2;
inline constexpr std::uint32_t BI_BITFIELDS = 3;

// A palette is indexed by at most 8 bits; entries the file does not give are
// black, so a stray index never reaches memory that was not initialised.
inline constexpr std::size_t kMaxPaletteEntries = 256;
using Palette = std::array<std::uint32_t, kMaxPaletteEntries>;
inline constexpr std::uint32_t kOpaque = 0xFF000000u;
inline constexpr std::uint32_t kPaletteDefault = kOpaque;  // black

// ---------------------------------------------------------------------------
// A little-endian reader that never moves past the end of its bytes: it asks
// "are n more bytes there?" before every read, and a structure that the file
// cuts short is a stream read error.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool has(std::uint64_t count) const { return count <= bytes_.size() - pos_; }
    std::uint64_t position() const { return pos_; }

    std::uint8_t u8() {
        need(1);
        return bytes_[pos_++];
    }
    std::uint16_t u16() {
        need(2);
        const auto value = static_cast<std::uint16_t>(bytes_[pos_] | bytes_[pos_ + 1] << 8);
        pos_ += 2;
        return value;
    }
    std::uint32_t u32() {
        need(4);
        const std::uint32_t value = std::uint32_t{bytes_[pos_]} | std::uint32_t{bytes_[pos_ + 1]} << 8 |
                                    std::uint32_t{bytes_[pos_ + 2]} << 16 |
                                    std::uint32_t{bytes_[pos_ + 3]} << 24;
        pos_ += 4;
        return value;
    }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    void skip(std::uint64_t count) {
        need(count);
        pos_ += static_cast<std::size_t>(count);
    }

private:
    void need(std::uint64_t count) const {
        if (!has(count)) throw StreamReadError();
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// ---------------------------------------------------------------------------
// What the headers say, in one form for the core and the info family.
struct Layout {
    HeaderKind kind = HeaderKind::info;
    std::uint32_t headerSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // always positive here
    bool topDown = false;
    unsigned bitCount = 0;
    std::uint32_t compression = BI_RGB;
    std::uint32_t clrUsed = 0;
    ChannelMasks masks;  // as the header gives them; BI_RGB uses defaults
};

BITMAPFILEHEADER readFileHeader(ByteReader& in) {
    BITMAPFILEHEADER header;
    header.bfType = in.u16();
    header.bfSize = in.u32();
    header.bfReserved1 = in.u16();
    header.bfReserved2 = in.u16();
    header.bfOffBits = in.u32();
    if (header.bfType != ('B' | 'M' << 8)) throw InvalidBitmapError();
    return header;
}

bool fitsBitDepth(unsigned bitCount, std::uint32_t compression) {
    switch (compression) {
    case BI_RGB:
        return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
               bitCount == 32;
    case BI_RLE8:
        return bitCount == 8;
    case BI_RLE4:
        return bitCount == 4;
    case BI_BITFIELDS:
        return bitCount == 16 || bitCount == 32;
    default:
        return false;
    }
}

// Everything that decides the size of what we allocate is checked here,
// before any pixel or palette memory exists.
void checkLayout(const Layout& layout) {
    if (!fitsBitDepth(layout.bitCount, layout.compression)) throw InvalidBitmapError();
    if (layout.width <= 0 || layout.height <= 0) throw InvalidBitmapError();
    if (layout.width > kMaxBmpSide || layout.height > kMaxBmpSide) throw InvalidBitmapError();
    const std::int64_t outputBytes = layout.width * layout.height * std::int64_t{sizeof(std::uint32_t)};
    if (outputBytes > kMaxBmpOutputBytes) throw InvalidBitmapError();
}

Layout readCoreHeader(ByteReader& in) {
    BITMAPCOREHEADER header;
    header.bcSize = kCoreHeaderSize;
    header.bcWidth = in.u16();
    header.bcHeight = in.u16();
    header.bcPlanes = in.u16();
    header.bcBitCount = in.u16();
    if (header.bcPlanes != 1) throw InvalidBitmapError();

    Layout layout;
    layout.kind = HeaderKind::core;
    layout.headerSize = header.bcSize;
    layout.width = header.bcWidth;
    layout.height = header.bcHeight;
    layout.bitCount = header.bcBitCount;
    // The core header has no compression field, and its documentation knows
    // only 1, 4, 8 and 24 bits; 16 and 32 are refused like any other depth.
    if (layout.bitCount == 16 || layout.bitCount == 32) throw InvalidBitmapError();
    checkLayout(layout);
    return layout;
}

Layout readInfoHeader(ByteReader& in, std::uint32_t headerSize) {
    BITMAPINFOHEADER header;
    header.biSize = headerSize;
    header.biWidth = in.i32();
    header.biHeight = in.i32();
    header.biPlanes = in.u16();
    header.biBitCount = in.u16();
    header.biCompression = in.u32();
    header.biSizeImage = in.u32();
    header.biXPelsPerMeter = in.i32();
    header.biYPelsPerMeter = in.i32();
    header.biClrUsed = in.u32();
    header.biClrImportant = in.u32();

    Layout layout;
    layout.kind = HeaderKind::info;
    layout.headerSize = headerSize;
    if (headerSize >= kV2HeaderSize) {
        layout.masks.red = in.u32();
        layout.masks.green = in.u32();
        layout.masks.blue = in.u32();
    }
    if (headerSize >= kV3HeaderSize) layout.masks.alpha = in.u32();
    const std::uint32_t consumed = headerSize >= kV3HeaderSize   ? kV3HeaderSize
                                   : headerSize >= kV2HeaderSize ? kV2HeaderSize
                                                                 : kInfoHeaderSize;
    in.skip(headerSize - consumed);  // V4 and V5 colour-space and profile fields

    if (header.biPlanes != 1) throw InvalidBitmapError();
    // INT_MIN has no positive counterpart, so it cannot name a top-down height.
    if (header.biHeight == INT_MIN) throw InvalidBitmapError();
    layout.width = header.biWidth;
    layout.topDown = header.biHeight < 0;
    layout.height = layout.topDown ? -std::int64_t{header.biHeight} : std::int64_t{header.biHeight};
    layout.bitCount = header.biBitCount;
    layout.compression = header.biCompression;
    layout.clrUsed = header.biClrUsed;
    // The documentation allows top-down rows only uncompressed. Top-down RLE
    // is accepted all the same: its meaning is plain, and such files occur.
    checkLayout(layout);
    return layout;
}

Layout readBitmapHeader(ByteReader& in) {
    const std::uint32_t size = in.u32();
    switch (size) {
    case kCoreHeaderSize:
        return readCoreHeader(in);
    case kInfoHeaderSize:
    case kV2HeaderSize:
    case kV3HeaderSize:
    case kV4HeaderSize:
    case kV5HeaderSize:
        return readInfoHeader(in, size);
    default:
        // OS/2 2.x headers (16 to 64 bytes) and anything else unknown.
        throw InvalidBitmapError();
    }
}

// BI_BITFIELDS after a 40-byte header: the three masks follow it as 12 bytes.
// The larger headers carry them inside, and from V3 on an alpha mask too: it
// is the only way a header marks an alpha channel, so only those pictures
// carry alpha. BI_RGB uses the default, opaque layouts, whatever masks a V4
// or V5 header holds, as the documentation says; many programs leave junk in
// the fourth byte of a BI_RGB pixel, and reading it as alpha would hide the
// picture.
ChannelMasks readMasks(ByteReader& in, const Layout& layout) {
    if (layout.compression == BI_BITFIELDS) {
        if (layout.headerSize == kInfoHeaderSize) {
            ChannelMasks masks;
            masks.red = in.u32();
            masks.green = in.u32();
            masks.blue = in.u32();
            return masks;
        }
        return layout.masks;
    }
    if (layout.bitCount == 16) return {0x7C00u, 0x03E0u, 0x001Fu, 0};  // 5-5-5
    return {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0};
}

// The table holds min(biClrUsed, or 2^bpp when that is 0, and 2^bpp) entries;
// a larger count in biClrUsed is clamped, so the rest of the declared table
// is simply not read. Above 8 bits the table (optional there, and only a hint
// for palette devices) is skipped: the pixel offset tells where data begins.
Palette readColourTable(ByteReader& in, const Layout& layout) {
    Palette palette;
    palette.fill(kPaletteDefault);
    if (layout.bitCount > 8) return palette;  // no pixel looks a colour up

    const std::uint32_t full = 1u << layout.bitCount;
    const std::uint32_t entries =
        layout.kind == HeaderKind::core || layout.clrUsed == 0 ? full : std::min(layout.clrUsed, full);
    const unsigned entrySize = layout.kind == HeaderKind::core ? 3 : 4;  // RGBTRIPLE or RGBQUAD
    if (!in.has(std::uint64_t{entries} * entrySize)) throw StreamReadError();
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::uint32_t blue = in.u8();
        const std::uint32_t green = in.u8();
        const std::uint32_t red = in.u8();
        if (entrySize == 4) in.u8();  // rgbReserved
        palette[i] = kOpaque | red << 16 | green << 8 | blue;
    }
    return palette;
}

// ---------------------------------------------------------------------------
// One colour channel of a BI_BITFIELDS pixel.
class Channel {
public:
    explicit Channel(std::uint32_t mask) : mask_(mask) {
        if (mask == 0) return;
        int lowest = 0;
        while (lowest < 31 && (mask & (1u << lowest)) == 0) ++lowest;
        int highest = 31;
        while (highest > lowest && (mask & (1u << highest)) == 0) --highest;
        shift_ = lowest;
        bits_ = highest - lowest + 1;
        // A channel wider than 8 bits keeps its top 8.
        if (bits_ > 8) {
            shift_ += bits_ - 8;
            bits_ = 8;
        }
        // Narrower channels are widened by repeating their bits, so that the
        // largest value is 255 (5-bit white is white, not 248). A full byte
        // needs no table; the others have at most 128 entries.
        if (bits_ == 8) return;
        for (std::uint32_t value = 0; value < (1u << bits_); ++value) {
            std::uint32_t wide = 0;
            for (int filled = 0; filled < 8; filled += bits_) {
                const int up = 8 - filled - bits_;
                wide |= up >= 0 ? value << up : value >> -up;
            }
            widened_[value] = static_cast<std::uint8_t>(wide);
        }
    }

    // 0..255. A mask with holes is treated as its span from lowest to highest
    // bit; a zero mask gives 0.
    std::uint32_t operator()(std::uint32_t pixel) const {
        const std::uint32_t value = ((pixel & mask_) >> shift_) & ((1u << bits_) - 1);
        return bits_ == 8 ? value : widened_[value];
    }

    // Exactly the byte at `shift`: the channel is that byte as it stands.
    bool isByte(int shift) const { return mask_ == 0xFFu << shift; }

private:
    std::uint32_t mask_;
    int shift_ = 0;
    int bits_ = 0;  // 0 for a zero mask, else 1..8
    std::array<std::uint8_t, 128> widened_{};  // filled for bits_ 1..7; a zero mask reads 0
};

// A 16- or 32-bit pixel through its masks. Without an alpha mask the pixel
// is opaque.
class MaskedColour {
public:
    explicit MaskedColour(const ChannelMasks& masks)
        : red_(masks.red), green_(masks.green), blue_(masks.blue), alpha_(masks.alpha),
          hasAlpha_(masks.alpha != 0),
          plain_(red_.isByte(16) && green_.isByte(8) && blue_.isByte(0) && (!hasAlpha_ || alpha_.isByte(24))) {}

    std::uint32_t operator()(std::uint32_t pixel) const {
        const std::uint32_t alpha = hasAlpha_ ? alpha_(pixel) << 24 : kOpaque;
        return alpha | red_(pixel) << 16 | green_(pixel) << 8 | blue_(pixel);
    }
    // 8-8-8 in the pixel's low three bytes, with no alpha or with alpha in
    // the top byte, is already our own layout and needs no table.
    bool plain() const { return plain_; }
    bool hasAlpha() const { return hasAlpha_; }

private:
    Channel red_, green_, blue_, alpha_;
    bool hasAlpha_;
    bool plain_;
};

std::uint32_t load16(const std::uint8_t* at) { return at[0] | std::uint32_t{at[1]} << 8; }
std::uint32_t load24(const std::uint8_t* at) {
    return at[0] | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16;
}
std::uint32_t load32(const std::uint8_t* at) { return load24(at) | std::uint32_t{at[3]} << 24; }

// Palette indexes of Bits bits, packed from the high end of each byte. With
// the depth a constant, each byte's pixels are an unrolled run of fixed
// shifts; dividing by a pixels-per-byte known only at run time made these
// rows several times slower than the 8-bit ones.
template <unsigned Bits, std::size_t... K>
void unpackByte(unsigned byte, std::uint32_t* out, const Palette& palette, std::index_sequence<K...>) {
    constexpr unsigned kMask = (1u << Bits) - 1;
    ((out[K] = palette[(byte >> (8 - Bits * (K + 1))) & kMask]), ...);
}

// Reads only the bytes that hold the `count` pixels.
template <unsigned Bits>
void decodePackedRow(const std::uint8_t* in, std::uint32_t* out, std::size_t count, const Palette& palette) {
    constexpr std::size_t kPerByte = 8 / Bits;
    const std::size_t wholeBytes = count / kPerByte;
    for (std::size_t i = 0; i < wholeBytes; ++i, out += kPerByte)
        unpackByte<Bits>(in[i], out, palette, std::make_index_sequence<kPerByte>());
    const std::size_t rest = count % kPerByte;
    if (rest == 0) return;
    std::uint32_t last[kPerByte];
    unpackByte<Bits>(in[wholeBytes], last, palette, std::make_index_sequence<kPerByte>());
    std::copy_n(last, rest, out);
}

// One stored row into `count` pixels, every bit of which `in` holds.
void decodeRow(const std::uint8_t* in, std::uint32_t* out, std::size_t count, unsigned bits, const Palette& palette,
               const MaskedColour& masked) {
    switch (bits) {
    case 1:
        decodePackedRow<1>(in, out, count, palette);
        break;
    case 4:
        decodePackedRow<4>(in, out, count, palette);
        break;
    case 8:
        for (std::size_t x = 0; x < count; ++x) out[x] = palette[in[x]];
        break;
    case 16:
        for (std::size_t x = 0; x < count; ++x) out[x] = masked(load16(in + 2 * x));
        break;
    case 24:
        for (std::size_t x = 0; x < count; ++x) out[x] = kOpaque | load24(in + 3 * x);
        break;
    case 32:
        if (masked.plain() && masked.hasAlpha() && std::endian::native == std::endian::little)
            // The stored bytes are already our pixels, as in the game's own
            // pictures: one copy.
            std::memcpy(out, in, count * sizeof(std::uint32_t));
        else if (masked.plain() && masked.hasAlpha())
            for (std::size_t x = 0; x < count; ++x) out[x] = load32(in + 4 * x);
        else if (masked.plain())
            for (std::size_t x = 0; x < count; ++x) out[x] = kOpaque | load32(in + 4 * x);
        else
            for (std::size_t x = 0; x < count; ++x) out[x] = masked(load32(in + 4 * x));
        break;
    }
}

// Rows are stored from the bottom up unless the height was negative; each is
// padded to 4 bytes. Only pixels whose every bit is present are decoded; the
// rest take the fill colour. Every pixel is written here, so unlike a
// run-length picture the image is not filled with that colour beforehand.
void decodeUncompressed(std::span<const std::uint8_t> data, const Layout& layout, const Palette& palette,
                        const ChannelMasks& masks, Image& image) {
    const std::uint64_t stride = (static_cast<std::uint64_t>(layout.width) * layout.bitCount + 31) / 32 * 4;
    // Only 16 and 32 bits go through masks; the others skip their set-up.
    const bool usesMasks = layout.bitCount == 16 || layout.bitCount == 32;
    const MaskedColour masked(usesMasks ? masks : ChannelMasks{});
    const auto width = static_cast<std::size_t>(layout.width);

    // Rows the data holds whole come first; after them at most one is cut
    // short, and the rest have no data at all.
    const std::uint64_t wholeRows = std::min<std::uint64_t>(static_cast<std::uint64_t>(layout.height),
                                                            data.size() / stride);
    for (std::int64_t row = 0; row < layout.height; ++row) {
        const std::uint64_t start = static_cast<std::uint64_t>(row) * stride;
        std::size_t present = width;
        if (static_cast<std::uint64_t>(row) >= wholeRows)
            present = start < data.size()
                          ? static_cast<std::size_t>(std::min<std::uint64_t>(width, (data.size() - start) * 8 / layout.bitCount))
                          : 0;
        const std::int64_t y = layout.topDown ? row : layout.height - 1 - row;
        std::uint32_t* out = image.pixels.data() + static_cast<std::size_t>(y) * width;
        if (present > 0) decodeRow(data.data() + start, out, present, layout.bitCount, palette, masked);
        std::fill(out + present, out + width, kBmpFillColour);
    }
}

class PixelWriter {
public:
    PixelWriter(Image& image, bool topDown) : image_(image), topDown_(topDown) {}

    // row counts in file order, from the first row the file stores.
    void put(std::int64_t fileRow, std::int64_t x, std::uint32_t colour) {
        if (fileRow < 0 || fileRow >= image_.height || x < 0 || x >= image_.width) return;
        const std::int64_t y = topDown_ ? fileRow : image_.height - 1 - fileRow;
        image_.pixels[static_cast<std::size_t>(y * image_.width + x)] = colour;
    }

private:
    Image& image_;
    bool topDown_;
};

// BI_RLE8 and BI_RLE4. The cursor lives in file order (row 0 is the first row
// stored), so top-down pictures need nothing special. Runs that overrun the
// row are clipped to it; a delta or end of line that leaves the picture ends
// decoding as if the data were cut short. Pixels never written keep the fill
// colour.
void decodeRunLength(std::span<const std::uint8_t> data, const Layout& layout, const Palette& palette,
                     PixelWriter& out) {
    const bool nibbles = layout.compression == BI_RLE4;
    ByteReader in(data);
    std::int64_t x = 0;
    std::int64_t row = 0;
    auto advance = [&](std::int64_t count) { x = std::min(x + count, layout.width); };
    // The i-th pixel of a run: RLE4 packs two indexes per byte, high nibble first.
    auto indexAt = [nibbles](std::uint8_t byte, std::uint64_t i) -> std::uint8_t {
        return nibbles ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte;
    };

    while (in.has(2)) {
        const std::uint8_t count = in.u8();
        const std::uint8_t value = in.u8();
        if (count > 0) {  // encoded run
            const std::int64_t todo = std::min<std::int64_t>(count, layout.width - x);
            for (std::int64_t i = 0; i < todo; ++i) {
                out.put(row, x + i, palette[indexAt(value, static_cast<std::uint64_t>(i))]);
            }
            advance(count);
            continue;
        }
        switch (value) {
        case 0:  // end of line
            x = 0;
            if (++row >= layout.height) return;
            break;
        case 1:  // end of bitmap
            return;
        case 2: {  // delta: right and onward by the next two bytes
            if (!in.has(2)) return;
            const std::int64_t dx = in.u8();
            const std::int64_t dy = in.u8();
            if (x + dx > layout.width || row + dy >= layout.height) return;
            x += dx;
            row += dy;
            break;
        }
        default: {  // absolute run of `value` pixels, padded to a 16-bit boundary
            const std::uint64_t bytes = nibbles ? (value + 1u) / 2 : value;
            const std::uint64_t padded = bytes + (bytes & 1);
            for (unsigned i = 0; i < value; ++i) {
                const std::uint64_t at = nibbles ? i / 2 : i;
                if (!in.has(at + 1)) return;  // cut short inside the run
                const std::uint8_t byte = data[static_cast<std::size_t>(in.position() + at)];
                out.put(row, x + i, palette[indexAt(byte, i)]);
            }
            advance(value);
            if (!in.has(padded)) return;
            in.skip(padded);
            break;
        }
        }
    }
}

// A required size of 0 x 0 takes any size.
Image decode(std::span<const std::uint8_t> file, std::int64_t requiredWidth, std::int64_t requiredHeight) {
    Image image;
    if (file.empty()) return image;

    ByteReader in(file);
    const BITMAPFILEHEADER fileHeader = readFileHeader(in);
    const Layout layout = readBitmapHeader(in);
    if (requiredWidth != 0 && (layout.width != requiredWidth || layout.height != requiredHeight))
        throw InvalidBitmapError();
    const ChannelMasks masks = readMasks(in, layout);
    const Palette palette = readColourTable(in, layout);

    // Deviation: an offset that points back into the headers or the table
    // would make us read them as pixels; it is taken to mean "right after the
    // table". An offset past the end leaves no pixel data at all.
    const std::uint64_t tableEnd = in.position();
    const std::uint64_t offset = std::max<std::uint64_t>(fileHeader.bfOffBits, tableEnd);
    const auto data = offset < file.size() ? file.subspan(static_cast<std::size_t>(offset))
                                           : std::span<const std::uint8_t>{};

    image.width = static_cast<int>(layout.width);
    image.height = static_cast<int>(layout.height);
    image.alpha = masks.alpha != 0;
    const auto size = static_cast<std::size_t>(layout.width * layout.height);
    if (layout.compression == BI_RLE8 || layout.compression == BI_RLE4) {
        // Runs may skip pixels, which then keep the fill colour.
        image.pixels.assign(size, kBmpFillColour);
        PixelWriter out(image, layout.topDown);
        decodeRunLength(data, layout, palette, out);
    } else {
        image.pixels.resize(size);
        decodeUncompressed(data, layout, palette, masks, image);
    }
    return image;
}

}  // namespace

Image decodeBmp(std::span<const std::uint8_t> file) { return decode(file, 0, 0); }

Image decodeBmp(std::span<const std::uint8_t> file, int width, int height) {
    if (file.empty() || width <= 0 || height <= 0) throw InvalidBitmapError();
    return decode(file, width, height);
}

}  // namespace platform
