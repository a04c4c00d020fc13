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
uint32_t straight(double alpha, const double (&weighted)[3]) {
    const auto a = uint32_t(std::lround(std::clamp(alpha, 0.0, 255.0)));
    if (a == 0) return 0;
    uint32_t out = a << 24;
    for (int k = 0; k < 3; ++k) {
        const double c = std::clamp(weighted[k] / alpha, 0.0, 255.0);
        out |= uint32_t(std::lround(c)) << kShifts[k];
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
    std::vector<int> first;     // per new pixel, its first source pixel
    std::vector<int> count;     // and how many
    std::vector<double> share;  // every new pixel's shares in turn, adding up to 1
    std::vector<size_t> at;     // where a new pixel's shares start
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
            f.share.push_back((std::min(hi, s + 1.0) - std::max(lo, double(s))) / step);
    }
    return f;
}

// Any other sizes: a row of new pixels at a time, adding up each source row it covers after
// taking that row across.
void average(const PixelView& from, const PixelView& to) {
    const Footprints across = footprints(from.width, to.width);
    const Footprints down = footprints(from.height, to.height);
    // Per new pixel of a row: alpha, then the three weighted colours.
    std::vector<double> row(size_t(to.width) * 4), sum(row.size());
    for (int y = 0; y < to.height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0);
        for (int j = 0; j < down.count[size_t(y)]; ++j) {
            const uint32_t* src = from.pixels + (down.first[size_t(y)] + j) * from.pitch;
            const double rowShare = down.share[down.at[size_t(y)] + size_t(j)];
            for (int x = 0; x < to.width; ++x) {
                double* acc = &row[size_t(x) * 4];
                acc[0] = acc[1] = acc[2] = acc[3] = 0;
                const size_t at = across.at[size_t(x)];
                for (int i = 0; i < across.count[size_t(x)]; ++i) {
                    const uint32_t p = src[across.first[size_t(x)] + i];
                    const double a = double(p >> 24) * across.share[at + size_t(i)];
                    acc[0] += a;
                    for (int k = 0; k < 3; ++k) acc[1 + k] += a * channel(p, kShifts[k]);
                }
            }
            for (size_t i = 0; i < row.size(); ++i) sum[i] += row[i] * rowShare;
        }
        uint32_t* out = to.pixels + y * to.pitch;
        for (int x = 0; x < to.width; ++x) {
            const double* acc = &sum[size_t(x) * 4];
            out[x] = straight(acc[0], {acc[1], acc[2], acc[3]});
        }
    }
}

}  // namespace

void downscaleArea(const PixelView& from, const PixelView& to) {
    if (to.width <= 0 || to.height <= 0 || from.width < to.width || from.height < to.height) return;
    if (from.width == 2 * to.width && from.height == 2 * to.height)
        halve(from, to);
    else
        average(from, to);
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
