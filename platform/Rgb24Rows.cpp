// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rgb24Rows.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KARTELLO_X86 1
#endif

namespace platform {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

std::uint32_t load24(const std::uint8_t* at) {
    return at[0] | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16;
}

void plainRow(const std::uint8_t* row, std::uint32_t* out, std::size_t count) {
    for (std::size_t x = 0; x < count; ++x) out[x] = kOpaque | load24(row + 3 * x);
}

#ifdef KARTELLO_X86
// No load below reaches past the row's last pixel byte: each loop runs only
// while its whole load lies inside the row, and the last pixels come from the
// row's final 16 bytes.

[[gnu::target("ssse3")]] inline __m128i loadBytes16(const std::uint8_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// Four pixels from twelve bytes of `stored`, starting at byte 0 or byte 4.
[[gnu::target("ssse3")]] inline void store4(std::uint32_t* at, __m128i stored, bool fromByte4 = false) {
    const __m128i spread = fromByte4 ? _mm_setr_epi8(4, 5, 6, -1, 7, 8, 9, -1, 10, 11, 12, -1, 13, 14, 15, -1)
                                     : _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_or_si128(_mm_shuffle_epi8(stored, spread), opaque));
}

[[gnu::target("ssse3")]] void ssse3Row(const std::uint8_t* row, std::uint32_t* out, std::size_t count) {
    const std::size_t rowBytes = 3 * count;
    if (rowBytes < 16) return plainRow(row, out, count);
    std::size_t x = 0;
    // Sixteen pixels from three loads: 48 bytes, four shuffles.
    for (; x + 16 <= count; x += 16) {
        const std::uint8_t* in = row + 3 * x;
        const __m128i a = loadBytes16(in), b = loadBytes16(in + 16), c = loadBytes16(in + 32);
        store4(out + x, a);                              // pixels 0..3: bytes 0..11
        store4(out + x + 4, _mm_alignr_epi8(b, a, 12));  // 4..7: bytes 12..23
        store4(out + x + 8, _mm_alignr_epi8(c, b, 8));   // 8..11: bytes 24..35
        store4(out + x + 12, c, true);                   // 12..15: bytes 36..47
    }
    // Then four at a time.
    for (; 3 * x + 16 <= rowBytes; x += 4) store4(out + x, loadBytes16(row + 3 * x));
    // Up to five pixels remain. The row's last 16 bytes hold its last four,
    // some of which are then written a second time with the same value.
    if (count - x == 5) {
        out[x] = kOpaque | load24(row + 3 * x);
        ++x;
    }
    if (x < count) store4(out + count - 4, loadBytes16(row + rowBytes - 16), true);
}

#endif

}  // namespace

bool supported(Rgb24Kernel kernel) {
    switch (kernel) {
    case Rgb24Kernel::plain:
        return true;
#ifdef KARTELLO_X86
    case Rgb24Kernel::ssse3:
        return __builtin_cpu_supports("ssse3");
#endif
    default:
        return false;
    }
}

Rgb24Kernel fastestRgb24Kernel() {
    static const Rgb24Kernel fastest = supported(Rgb24Kernel::ssse3) ? Rgb24Kernel::ssse3 : Rgb24Kernel::plain;
    return fastest;
}

void rgb24Row(Rgb24Kernel kernel, const std::uint8_t* row, std::uint32_t* out, std::size_t count) {
    switch (kernel) {
#ifdef KARTELLO_X86
    case Rgb24Kernel::ssse3:
        return ssse3Row(row, out, count);
#endif
    default:
        return plainRow(row, out, count);
    }
}

}  // namespace platform
