#include "soft_quad.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "pixel_rows.h"

namespace eng::sdl {

namespace {

// Two pixels at a time, a channel in each 16-bit lane (blue, green, red, alpha, twice).
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(8)));

constexpr Lanes kAlphaOnly{0, 0, 0, 0xff, 0, 0, 0, 0xff};
constexpr Lanes kColourOnly{0xff, 0xff, 0xff, 0, 0xff, 0xff, 0xff, 0};

// x / 255 in every lane for x in 0..65025, rounded, without a division.
inline Lanes div255(Lanes x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline Lanes widen(const Uint32 (&pixels)[2]) {
    Bytes b;
    std::memcpy(&b, pixels, sizeof b);
    return __builtin_convertvector(b, Lanes);
}

inline void narrow(Lanes x, Uint32 (&pixels)[2]) {
    const Bytes b = __builtin_convertvector(x, Bytes);
    std::memcpy(pixels, &b, sizeof b);
}

// Narrows [from, to) to the x where lo <= p0 + dp x < hi holds; `inverse` is 1 / dp, or 0
// when p does not change along the row.
void clipSpan(float p0, float inverse, float lo, float hi, float& from, float& to) {
    if (inverse == 0) {
        if (p0 < lo || p0 >= hi) to = from;  // never inside on this row
        return;
    }
    float a = (lo - p0) * inverse, b = (hi - p0) * inverse;
    if (a > b) std::swap(a, b);
    from = std::max(from, a);
    to = std::min(to, b);
}

float inverseOf(float d) {
    return std::fabs(d) < 1e-9f ? 0 : 1 / d;
}

struct Span {
    Uint32* dst;
    int count;
    const Uint8* texels;
    int pitch;
    Sint32 s, t, ds, dt;  // texel coordinates, 16.16 fixed point
};

// One row of the quad; the tint is applied only when it changes something.
template <bool kAdditive, bool kTinted>
void fill(const Span& span, Lanes tint) {
    // Locals: the pixel stores could otherwise alias the span's own fields.
    Uint32* const dst = span.dst;
    const Uint8* const texels = span.texels;
    const int count = span.count, pitch = span.pitch;
    const Sint32 ds = span.ds, dt = span.dt;
    Sint32 s = span.s, t = span.t;
    auto texel = [&](Uint32& out) {
        std::memcpy(&out, texels + (t >> 16) * pitch + (s >> 16) * 4, 4);
        s += ds;
        t += dt;
    };
    for (int i = 0; i < count; i += 2) {
        const bool pair = i + 1 < count;
        Uint32 from[2] = {0, 0};
        texel(from[0]);
        if (pair) texel(from[1]);
        // Clear texels change nothing; untinted solid ones simply replace the target.
        const Uint32 alphas = (from[0] >> 24) | (from[1] >> 24) << 8;
        if (alphas == 0) continue;
        if (!kTinted && !kAdditive && alphas == (pair ? 0xffffu : 0xffu)) {
            dst[i] = from[0];
            if (pair) dst[i + 1] = from[1];
            continue;
        }
        Uint32 onto[2] = {dst[i], pair ? dst[i + 1] : 0};
        Lanes src = widen(from);
        if (kTinted) src = div255(src * tint);
        const Lanes a = __builtin_shufflevector(src, src, 3, 3, 3, 3, 7, 7, 7, 7);
        const Lanes d = widen(onto);
        Lanes out;
        if (kAdditive) {
            // Light adds to the colour; the target keeps its alpha.
            out = d + div255((src & kColourOnly) * a);
            out = out > 255 ? 255 : out;
        } else {
            // The alpha lane works out to a + dstA (255 - a) / 255, as SDL blends.
            out = div255((src | kAlphaOnly) * a + d * (255 - a));
        }
        narrow(out, onto);
        dst[i] = onto[0];
        if (pair) dst[i + 1] = onto[1];
    }
}

// 16.16 fixed point, wide: a row's texel coordinate at x = 0 may lie far outside the
// picture when the quad lies far to the right of it.
std::int64_t fixed(float v) {
    constexpr float kFar = 0x1p40f;
    return std::int64_t(double(std::clamp(v, -kFar, kFar)) * 65536.0);
}

// A box edge as a whole pixel on a side of `size` pixels; the box may reach far beyond it.
int pixelEdge(float v, int size, bool up) {
    const float held = std::clamp(v, -1.0f, float(size) + 1);
    return int(up ? std::ceil(held) : std::floor(held));
}

}  // namespace

void drawSoftQuad(SDL_Surface* target, const SDL_Surface* picture, const SoftQuad& q) {
    if (q.tint.a == 0 || q.local.size.width <= 0 || q.local.size.height <= 0) return;
    const Affine toLocal = q.toPixels.inverted();
    if (toLocal.a == 0 && toLocal.b == 0 && toLocal.c == 0 && toLocal.d == 0) return;

    // Target pixel to picture texel: local units scaled onto the shown part of the picture
    // (the local top edge is the picture's top row).
    const float texW = float(picture->w), texH = float(picture->h);
    const float su = (q.uv.u1 - q.uv.u0) * texW / q.local.size.width;
    const float sv = -(q.uv.v1 - q.uv.v0) * texH / q.local.size.height;
    const Affine localToTexel{
        su, 0, 0, sv, q.uv.u0 * texW - q.local.minX() * su, q.uv.v1 * texH - q.local.minY() * sv};
    const Affine toTexel = localToTexel * toLocal;
    const int sLo = int(std::min(q.uv.u0, q.uv.u1) * texW);
    const int sHi = std::max(sLo + 1, int(std::ceil(std::max(q.uv.u0, q.uv.u1) * texW)));
    const int tLo = int(std::min(q.uv.v0, q.uv.v1) * texH);
    const int tHi = std::max(tLo + 1, int(std::ceil(std::max(q.uv.v0, q.uv.v1) * texH)));

    const Rect box = q.toPixels.applyToRect(q.local);
    const int y0 = std::max(0, pixelEdge(box.minY(), target->h, false));
    const int y1 = std::min(target->h, pixelEdge(box.maxY(), target->h, true));
    const int xMin = std::max(0, pixelEdge(box.minX(), target->w, false));
    const int xMax = std::min(target->w, pixelEdge(box.maxX(), target->w, true));
    const bool tinted = q.tint.r != 255 || q.tint.g != 255 || q.tint.b != 255 || q.tint.a != 255;
    const Lanes tint{q.tint.b, q.tint.g, q.tint.r, q.tint.a,
                     q.tint.b, q.tint.g, q.tint.r, q.tint.a};
    auto inside = [&](std::int64_t s, std::int64_t t) {
        return (s >> 16) >= sLo && (s >> 16) < sHi && (t >> 16) >= tLo && (t >> 16) < tHi;
    };
    // A step of 32768 texels a pixel or more: the picture is drawn smaller than a pixel.
    constexpr float kLongestStep = 32768;
    if (std::abs(toTexel.a) >= kLongestStep || std::abs(toTexel.b) >= kLongestStep) return;

    Span span{};
    span.texels = static_cast<const Uint8*>(picture->pixels);
    span.pitch = picture->pitch;
    const std::int64_t ds = fixed(toTexel.a), dt = fixed(toTexel.b);
    span.ds = Sint32(ds);
    span.dt = Sint32(dt);
    const float inverseS = inverseOf(toTexel.a), inverseT = inverseOf(toTexel.b);
    for (int y = y0; y < y1; ++y) {
        // Texel of the pixel centre (x + 0.5, y + 0.5), linear along the row.
        const Vec2 start = toTexel.apply({0.5f, float(y) + 0.5f});
        float from = float(xMin), to = float(xMax);
        clipSpan(start.x, inverseS, float(sLo), float(sHi), from, to);
        clipSpan(start.y, inverseT, float(tLo), float(tHi), from, to);
        int xa = std::max(xMin, int(std::ceil(from))), xb = std::min(xMax, int(std::ceil(to)));
        // Rounding may put an end pixel a hair outside the picture: drop it.
        const std::int64_t s0 = fixed(start.x), t0 = fixed(start.y);
        while (xa < xb && !inside(s0 + ds * xa, t0 + dt * xa)) ++xa;
        while (xa < xb && !inside(s0 + ds * (xb - 1), t0 + dt * (xb - 1))) --xb;
        if (xa >= xb) continue;

        span.dst = pixelRow(target, y) + xa;
        if (y + 2 < y1) prefetchRow(pixelRow(target, y + 2) + xa, xb - xa);
        span.count = xb - xa;
        // Inside the picture, so within 16.16.
        span.s = Sint32(s0 + ds * xa);
        span.t = Sint32(t0 + dt * xa);
        if (q.additive)
            tinted ? fill<true, true>(span, tint) : fill<true, false>(span, tint);
        else
            tinted ? fill<false, true>(span, tint) : fill<false, false>(span, tint);
    }
}

}  // namespace eng::sdl
