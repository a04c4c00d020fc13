/*
 * Copies or blends a picture into a target surface, row by row. blitSoftPicture() clips once;
 * blendRow() then takes four pixels at a time, skipping clear groups, copying solid ones and
 * blending mixed ones, and finishes the last few singly. Both blenders use the same integer
 * formula, so a pixel's result does not depend on its place in the row.
 */
#include "soft_blit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "pixel_rows.h"

namespace eng::sdl {

namespace {

// Two pixels at a time, a channel in each 16-bit lane (blue, green, red, alpha, twice).
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(8)));
using Words = std::uint32_t __attribute__((vector_size(16)));
using Quad = std::uint8_t __attribute__((vector_size(16)));

constexpr Lanes kAlphaLane{0, 0, 0, 0xff, 0, 0, 0, 0xff};

// SDL's blend of a pixel with 0 < alpha < 255: each channel (s a >> 8) + (d (255 - a) >> 8),
// the source's alpha taken as 255.
inline Lanes blend2(Bytes from, Bytes onto) {
    const Lanes source = __builtin_convertvector(from, Lanes);
    const Lanes s = source | kAlphaLane;
    const Lanes d = __builtin_convertvector(onto, Lanes);
    // Spreads each pixel's alpha over its four lanes. A product is at most 255 * 255 = 65025,
    // which 16 bits hold.
    const Lanes a = __builtin_shufflevector(source, source, 3, 3, 3, 3, 7, 7, 7, 7);
    // The terms are shifted separately, and merging them would change results: white over white at
    // alpha 128 gives 127 + 126 = 253, while one shift of the sum gives 254.
    return ((s * a) >> 8) + ((d * (255 - a)) >> 8);
}

// Four pixels; a clear pixel leaves the target, a solid one replaces it.
inline void blend4(const Uint32* from, Uint32* onto, Words alpha) {
    Quad src, dst;
    // memcpy loads the pixels without needing 16-byte alignment, which a clipped row may lack.
    std::memcpy(&src, from, sizeof src);
    std::memcpy(&dst, onto, sizeof dst);
    const Bytes s0 = __builtin_shufflevector(src, src, 0, 1, 2, 3, 4, 5, 6, 7);
    const Bytes s1 = __builtin_shufflevector(src, src, 8, 9, 10, 11, 12, 13, 14, 15);
    const Bytes d0 = __builtin_shufflevector(dst, dst, 0, 1, 2, 3, 4, 5, 6, 7);
    const Bytes d1 = __builtin_shufflevector(dst, dst, 8, 9, 10, 11, 12, 13, 14, 15);
    // The blended sum never passes 254, so narrowing to bytes loses nothing.
    const Bytes m0 = __builtin_convertvector(blend2(s0, d0), Bytes);
    const Bytes m1 = __builtin_convertvector(blend2(s1, d1), Bytes);
    const Quad mixed =
        __builtin_shufflevector(m0, m1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    Words out = __builtin_bit_cast(Words, mixed);
    // The formula alone would darken these pixels: at alpha 0 a target channel of 100 becomes
    // 25500 >> 8 = 99, and at alpha 255 a source channel of 100 does too.
    out = alpha == 0     ? __builtin_bit_cast(Words, dst)
          : alpha == 255 ? __builtin_bit_cast(Words, src)
                         : out;
    std::memcpy(onto, &out, sizeof out);
}

inline void blend1(Uint32 from, Uint32& onto) {
    const Uint32 a = from >> 24;
    if (a == 0) return;
    if (a == 255) {
        onto = from;
        return;
    }
    Uint32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // At shift 24 the channel is alpha itself, counted as 255 as kAlphaLane does in blend2().
        const Uint32 s = shift == 24 ? 255 : (from >> shift) & 0xff;
        const Uint32 d = (onto >> shift) & 0xff;
        out |= (((s * a) >> 8) + ((d * (255 - a)) >> 8)) << shift;
    }
    onto = out;
}

void blendRow(const Uint32* from, Uint32* onto, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Words src;
        std::memcpy(&src, from + i, sizeof src);
        const Words alpha = src >> 24;
        // Most pictures are shapes on transparency: whole runs are clear or solid.
        if (!(alpha[0] | alpha[1] | alpha[2] | alpha[3])) continue;
        // No alpha exceeds 255, so the AND is 255 just when all four are.
        if ((alpha[0] & alpha[1] & alpha[2] & alpha[3]) == 255) {
            std::memcpy(onto + i, from + i, sizeof src);
            continue;
        }
        blend4(from + i, onto + i, alpha);
    }
    for (; i < count; ++i) blend1(from[i], onto[i]);
}

}  // namespace

void blitSoftPicture(SDL_Surface* target, const SDL_Surface* picture, int x, int y, bool blend) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(target->w, x + picture->w), y1 = std::min(target->h, y + picture->h);
    // Nothing overlaps, so count below is positive.
    if (x0 >= x1 || y0 >= y1) return;
    const int count = x1 - x0;
    for (int row = y0; row < y1; ++row) {
        // Skips what clipping cut off: at x = -3, a picture 10 wide on a target 8 wide fills
        // columns 0 to 6 from picture column 3 on.
        const Uint32* from = pixelRow(picture, row - y) + (x0 - x);
        Uint32* onto = pixelRow(target, row) + x0;
        if (row + 2 < y1) prefetchRow(pixelRow(target, row + 2) + x0, count);
        if (blend)
            blendRow(from, onto, count);
        else
            std::memcpy(onto, from, size_t(count) * 4);
    }
}

}  // namespace eng::sdl
