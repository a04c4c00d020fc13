// Pictures drawn straight into a surface where the quad reaches far beyond the target: the
// texel coordinates of the target's rows then lie far outside the picture.
#include "soft_quad.h"

#include <gtest/gtest.h>

namespace {

struct Surfaces {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    Surfaces() {
        SDL_FillRect(target, nullptr, 0xff000000u);
        SDL_FillRect(picture, nullptr, 0xffff0000u);
    }
    ~Surfaces() {
        SDL_FreeSurface(target);
        SDL_FreeSurface(picture);
    }
    Uint32 pixel(int x, int y) const {
        return static_cast<const Uint32*>(target->pixels)[y * target->pitch / 4 + x];
    }
};

TEST(SoftQuad, AQuadFarBeyondTheTargetDrawsOnlyWhatLiesOnIt) {
    struct Case {
        eng::Affine toPixels;
        eng::Rect local;
        Uint32 atOrigin, atCorner;  // pixels (0, 0) and (63, 63) afterwards
    };
    const Case cases[] = {
        // 60,000 pixels to the right: nothing of it on the target.
        {{1, 0, 0, 1, 60000, 0}, {0, 0, 4, 4}, 0xff000000u, 0xff000000u},
        {{1, 0, 0, 1, -1e9f, 1e9f}, {0, 0, 4, 4}, 0xff000000u, 0xff000000u},
        // Stretched from far left to far right over the whole target.
        {{1, 0, 0, 1, -3e6f, 0}, {0, 0, 6e6f, 64}, 0xffff0000u, 0xffff0000u},
    };
    for (const Case& c : cases) {
        Surfaces s;
        eng::sdl::drawSoftQuad(s.target, s.picture,
                               {c.toPixels, c.local, {}, {255, 255, 255, 255}, false});
        EXPECT_EQ(s.pixel(0, 0), c.atOrigin) << c.toPixels.tx;
        EXPECT_EQ(s.pixel(63, 63), c.atCorner) << c.toPixels.tx;
    }
}

}  // namespace
