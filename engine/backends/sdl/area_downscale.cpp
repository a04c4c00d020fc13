#include "area_downscale.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng::sdl {

namespace {

using std::uint32_t;

uint32_t channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xff;
}

// Colour channels of an ARGB word: blue, green, red.
constexpr int kShifts[3] = {0, 8, 16};

// The straight-alpha pixel of an alpha-weighted sum: `alpha` in 0..255, `weighted[k]` the sum
// of colour times alpha (the same scale as alpha times 255).
uint32_t straight(float alpha, const float* weighted) {
    if (!(alpha >= 0.5f)) return 0;
    const uint32_t a = uint32_t(std::min(alpha, 255.0f) + 0.5f);
    const float inverse = 1.0f / alpha;
    uint32_t out = a << 24;
    for (int k = 0; k < 3; ++k) {
        const float c = std::clamp(weighted[k] * inverse, 0.0f, 255.0f);
        out |= uint32_t(c + 0.5f) << kShifts[k];
    }
    return out;
}

// Exactly half on each axis (every 2x picture on a 1x frame): each new pixel is a 2 x 2 block.
void halve(const PixelView& from, const PixelView& to) {
    for (int y = 0; y < to.height; ++y) {
        const uint32_t* top = from.pixels + 2 * y * from.pitch;
        const uint32_t* bottom = top + from.pitch;
        uint32_t* out = to.pixels + y * to.pitch;
        for (int x = 0; x < to.width; ++x) {
            const uint32_t block[4] = {top[2 * x], top[2 * x + 1], bottom[2 * x],
                                       bottom[2 * x + 1]};
            if ((block[0] | block[1] | block[2] | block[3]) >> 24 == 0) {
                out[x] = 0;  // clear, as most of a sprite's box is
                continue;
            }
            if ((block[0] & block[1] & block[2] & block[3]) >> 24 == 0xff) {
                // Solid: a plain average.
                uint32_t pixel = 0xff000000u;
                for (int shift : kShifts) {
                    uint32_t sum = 2;
                    for (uint32_t p : block) sum += channel(p, shift);
                    pixel |= (sum >> 2) << shift;
                }
                out[x] = pixel;
                continue;
            }
            uint32_t alpha = 0, weighted[3] = {0, 0, 0};
            for (uint32_t p : block) {
                const uint32_t a = p >> 24;
                alpha += a;
                for (int k = 0; k < 3; ++k) weighted[k] += channel(p, kShifts[k]) * a;
            }
            if (alpha < 2) {
                out[x] = 0;
                continue;
            }
            uint32_t pixel = ((alpha + 2) >> 2) << 24;
            for (int k = 0; k < 3; ++k) pixel |= ((weighted[k] + alpha / 2) / alpha) << kShifts[k];
            out[x] = pixel;
        }
    }
}

// Which source pixels make each new one along an axis, and how much of it each covers.
struct Footprints {
    std::vector<int> first;    // per new pixel, its first source pixel
    std::vector<int> count;    // and how many
    std::vector<float> share;  // every new pixel's shares in turn, adding up to 1
    std::vector<size_t> at;    // where a new pixel's shares start
};

Footprints footprints(int from, int to) {
    Footprints f;
    const double step = double(from) / double(to);
    for (int i = 0; i < to; ++i) {
        const double lo = i * step, hi = std::min(double(from), (i + 1) * step);
        const int first = std::min(from - 1, int(std::floor(lo)));
        const int last = std::max(first, std::min(from - 1, int(std::ceil(hi)) - 1));
        f.first.push_back(first);
        f.count.push_back(last - first + 1);
        f.at.push_back(f.share.size());
        for (int s = first; s <= last; ++s)
            f.share.push_back(float((std::min(hi, s + 1.0) - std::max(lo, double(s))) / step));
    }
    return f;
}

// Where each source column goes along a row: a new pixel spans at least one source pixel, so a
// source pixel falls into at most two new ones, with these shares of them.
struct Spread {
    std::vector<int> into;           // the first new pixel
    std::vector<float> first, next;  // its share of it and of the one after
};

Spread spread(int from, int to) {
    Spread s;
    const double step = double(from) / double(to);
    for (int i = 0; i < from; ++i) {
        const int o = std::min(to - 1, int(i / step));
        const double end = std::min(double(i + 1), (o + 1) * step);
        s.into.push_back(o);
        s.first.push_back(float((end - i) / step));
        s.next.push_back(o + 1 < to ? float((i + 1 - end) / step) : 0.0f);
    }
    return s;
}

// One source row taken across: per new pixel, alpha and the three alpha-weighted colours. A
// new pixel is added up in registers while its source pixels come, and written once.
void across(const uint32_t* src, const Spread& s, std::vector<float>& row) {
    const size_t n = s.into.size();
    float current[4] = {0, 0, 0, 0}, carried[4] = {0, 0, 0, 0};
    int at = 0;
    for (size_t i = 0; i < n; ++i) {
        if (s.into[i] != at) {  // the next new pixel, with what it already has
            std::copy_n(current, 4, &row[size_t(at) * 4]);
            std::copy_n(carried, 4, current);
            std::fill_n(carried, 4, 0.0f);
            at = s.into[i];
        }
        const uint32_t p = src[i];
        if ((p >> 24) == 0) continue;  // clear pixels add nothing
        const float a = float(p >> 24);
        const float v[4] = {a, a * float(p & 0xff), a * float((p >> 8) & 0xff),
                            a * float((p >> 16) & 0xff)};
        for (int k = 0; k < 4; ++k) {
            current[k] += v[k] * s.first[i];
            carried[k] += v[k] * s.next[i];
        }
    }
    std::copy_n(current, 4, &row[size_t(at) * 4]);
}

// Any other sizes: each source row taken across once, then the rows each new row covers added
// up by their shares.
void average(const PixelView& from, const PixelView& to) {
    const Spread wide = spread(from.width, to.width);
    const Footprints down = footprints(from.height, to.height);
    std::vector<float> held(size_t(to.width) * 4), sum(held.size());
    int heldRow = -1;  // the source row `held` was taken from: neighbouring new rows share one
    for (int y = 0; y < to.height; ++y) {
        for (int j = 0; j < down.count[size_t(y)]; ++j) {
            const int source = down.first[size_t(y)] + j;
            if (source != heldRow) {
                across(from.pixels + source * from.pitch, wide, held);
                heldRow = source;
            }
            const float share = down.share[down.at[size_t(y)] + size_t(j)];
            if (j == 0)
                for (size_t i = 0; i < sum.size(); ++i) sum[i] = held[i] * share;
            else
                for (size_t i = 0; i < sum.size(); ++i) sum[i] += held[i] * share;
        }
        uint32_t* out = to.pixels + y * to.pitch;
        for (int x = 0; x < to.width; ++x) {
            const float* acc = &sum[size_t(x) * 4];
            out[x] = straight(acc[0], acc + 1);
        }
    }
}

}  // namespace

void downscaleArea(const PixelView& from, const PixelView& to) {
    if (to.width <= 0 || to.height <= 0 || from.width < to.width || from.height < to.height) return;
    if (from.width == 2 * to.width && from.height == 2 * to.height) {
        halve(from, to);
    } else if (from.width % 2 == 0 && from.height % 2 == 0 && 2 * to.width <= from.width &&
               2 * to.height <= from.height) {
        // Halved first, fast, so that the general average has a quarter of the pixels to take.
        std::vector<uint32_t> half(size_t(from.width / 2) * size_t(from.height / 2));
        const PixelView middle{half.data(), from.width / 2, from.height / 2, from.width / 2};
        halve(from, middle);
        average(middle, to);
    } else {
        average(from, to);
    }
}

SDL_Surface* downscaledSurface(SDL_Surface* argb, int width, int height) {
    if (width <= 0 || height <= 0 || width > argb->w || height > argb->h) return nullptr;
    SDL_Surface* small =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!small) return nullptr;
    downscaleArea({static_cast<uint32_t*>(argb->pixels), argb->w, argb->h, argb->pitch / 4},
                  {static_cast<uint32_t*>(small->pixels), width, height, small->pitch / 4});
    return small;
}

}  // namespace eng::sdl
