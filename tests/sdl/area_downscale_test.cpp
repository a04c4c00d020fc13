/*
 * Checks area downscaling of 32-bit pixels, first against a table of small pictures with known
 * results, then against a mean worked out here in floating point for a pseudo-random picture. Both
 * rest on one rule: alpha is averaged over the area, while colours are weighted by alpha, so a
 * clear pixel makes its neighbours fainter but does not tint them.
 */
#include "area_downscale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using eng::sdl::downscaleArea;
using eng::sdl::PixelView;
using Pixels = std::vector<std::uint32_t>;

// Each channel must be within 0 to 255; nothing is masked, so a larger value would spill into the
// channel above it.
constexpr std::uint32_t argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

constexpr std::uint32_t kClear = 0;  // transparent black, as most files store it

// The pixel lists must hold exactly width times height values for their side, since the sizes are
// passed on as they stand.
struct Case {
    std::string what;
    int fromWidth, fromHeight;
    Pixels from;  // row by row
    int toWidth, toHeight;
    Pixels expected;
};

Pixels scaled(const Case& c) {
    Pixels from = c.from;
    // Filled with a value that no case expects, so a pixel left unwritten fails the comparison.
    // Rows lie without gaps, which is why the width is passed again as the last value of each
    // view.
    Pixels to(size_t(c.toWidth * c.toHeight), 0xdeadbeef);
    downscaleArea({from.data(), c.fromWidth, c.fromHeight, c.fromWidth},
                  {to.data(), c.toWidth, c.toHeight, c.toWidth});
    return to;
}

TEST(AreaDownscale, SmallPicturesGiveTheirKnownPixels) {
    const std::uint32_t red = argb(255, 255, 0, 0), grey90 = argb(255, 90, 90, 90);
    // In the translucent case the alphas add up to 192, a mean of 48 over four pixels; red is 255
    // * 128 / 192 = 170 and blue 255 * 64 / 192 = 85. In three to two, each new pixel covers one
    // and a half old ones: (0 + 90 / 2) / 1.5 = 30 and (90 / 2 + 180) / 1.5 = 150. One solid pixel
    // of nine gives 255 / 9, rounded to 28.
    const Case cases[] = {
        {"a solid block keeps its colour",
         2,
         2,
         Pixels(4, argb(255, 12, 200, 77)),
         1,
         1,
         {argb(255, 12, 200, 77)}},
        {"an edge pixel beside clear black keeps its own colour, only fainter",
         2,
         2,
         {red, kClear, kClear, kClear},
         1,
         1,
         {argb(64, 255, 0, 0)}},
        {"half white, half black: mid grey",
         2,
         2,
         {argb(255, 255, 255, 255), argb(255, 0, 0, 0), argb(255, 255, 255, 255),
          argb(255, 0, 0, 0)},
         1,
         1,
         {argb(255, 128, 128, 128)}},
        {"translucent colours are weighted by their alpha",
         2,
         2,
         {argb(128, 255, 0, 0), argb(64, 0, 0, 255), kClear, kClear},
         1,
         1,
         {argb(48, 170, 0, 85)}},
        {"all clear stays clear", 2, 2, Pixels(4, kClear), 1, 1, {kClear}},
        {"2 x 2 blocks, each its own",
         4,
         2,
         {red, red, grey90, kClear, red, red, grey90, kClear},
         2,
         1,
         {red, argb(128, 90, 90, 90)}},
        {"three to two: the middle pixel is shared half and half",
         3,
         1,
         {argb(255, 0, 0, 0), grey90, argb(255, 180, 180, 180)},
         2,
         1,
         {argb(255, 30, 30, 30), argb(255, 150, 150, 150)}},
        {"one solid pixel of nine keeps its colour",
         3,
         3,
         {kClear, kClear, kClear, kClear, argb(255, 200, 100, 50), kClear, kClear, kClear, kClear},
         1,
         1,
         {argb(28, 200, 100, 50)}},
        {"halved across only",
         4,
         1,
         {red, kClear, grey90, grey90},
         2,
         1,
         {argb(128, 255, 0, 0), grey90}},
        {"an even colour at an uneven ratio stays exact", 7, 5, Pixels(35, argb(255, 10, 20, 30)),
         3, 2, Pixels(6, argb(255, 10, 20, 30))},
        {"a quarter each way, halved on the way: the edge still keeps its colour",
         4,
         4,
         {red, kClear, kClear, kClear, kClear, kClear, kClear, kClear, kClear, kClear, kClear,
          kClear, kClear, kClear, kClear, kClear},
         1,
         1,
         {argb(16, 255, 0, 0)}},
        {"the same size is a copy", 2, 1, {red, argb(7, 1, 2, 3)}, 2, 1, {red, argb(7, 1, 2, 3)}},
    };
    for (const Case& c : cases) {
        const Pixels got = scaled(c);
        // Stops before the loop below could read past the end of the expected pixels.
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], c.expected[i]) << c.what << ", pixel " << i << ": got " << std::hex
                                             << got[i] << ", expected " << c.expected[i];
    }
}

// On whole blocks every new pixel is the alpha-weighted mean of its block, whether the exact
// halving (its own path) or the general average makes it; a pseudo-random picture of solid,
// clear and translucent pixels.
TEST(AreaDownscale, WholeBlocksGiveTheirAlphaWeightedMean) {
    struct Shape {
        const char* what;
        int fromWidth, fromHeight, toWidth, toHeight;
    };
    // Each source side must be a whole multiple of its target, or the blocks below would not cover
    // the picture. The three shapes give blocks of 2 x 2, 2 x 1 and 1 x 3.
    for (const Shape& s : {Shape{"halved", 16, 8, 8, 4}, Shape{"halved across", 16, 3, 8, 3},
                           Shape{"a third down", 6, 9, 6, 3}}) {
        Pixels from(size_t(s.fromWidth * s.fromHeight));
        // A fixed seed gives the same picture on each run; the unsigned product wraps around by
        // definition.
        std::uint32_t seed = 12345;
        for (std::uint32_t& p : from) {
            seed = seed * 1103515245u + 12345u;
            p = seed;
            if ((seed >> 8) % 3 == 0) p |= 0xff000000u;
            // Comes after the solid step, so a pixel picked by both ends up clear. Its colour bits
            // stay, which would expose a mean that lets colour through at zero alpha.
            if ((seed >> 12) % 5 == 0) p &= 0x00ffffffu;
        }
        Pixels got(size_t(s.toWidth * s.toHeight));
        downscaleArea({from.data(), s.fromWidth, s.fromHeight, s.fromWidth},
                      {got.data(), s.toWidth, s.toHeight, s.toWidth});
        const int bw = s.fromWidth / s.toWidth, bh = s.fromHeight / s.toHeight;
        for (int y = 0; y < s.toHeight; ++y)
            for (int x = 0; x < s.toWidth; ++x) {
                double alpha = 0, weighted[3] = {0, 0, 0};
                for (int dy = 0; dy < bh; ++dy)
                    for (int dx = 0; dx < bw; ++dx) {
                        const std::uint32_t p =
                            from[size_t((bh * y + dy) * s.fromWidth + bw * x + dx)];
                        const double a = p >> 24;
                        alpha += a;
                        // Channels are taken from the low byte up: blue, green, red.
                        for (int k = 0; k < 3; ++k) weighted[k] += a * ((p >> (8 * k)) & 0xff);
                    }
                std::uint32_t expected = 0;
                // A mean alpha below 0.5 rounds to 0, and then the whole pixel is expected to be
                // 0, colour included. This also keeps the division below from meeting a zero sum.
                if (alpha / (bw * bh) >= 0.5) {
                    // Adding 0.5 before the cut to an integer rounds halves up: 127.5 becomes 128.
                    expected = std::uint32_t(alpha / (bw * bh) + 0.5) << 24;
                    for (int k = 0; k < 3; ++k)
                        expected |= std::uint32_t(weighted[k] / alpha + 0.5) << (8 * k);
                }
                EXPECT_EQ(got[size_t(y * s.toWidth + x)], expected)
                    << s.what << ", pixel " << x << "," << y;
            }
    }
}

}  // namespace
