// The game's frame in windows of every shape.
#include "frame_fit.h"

#include <gtest/gtest.h>

namespace {

TEST(Letterbox, KeepsTheFramesShapeCentredInTheDrawable) {
    struct Case {
        const char* what;
        int width, height;
        float aspect;
        // The limiting side is filled and the rest is halved. At 1600 x 900, the height allows 900
        // * 4 / 3 = 1200 columns, and the 400 left over put x at 200. At 1000 x 1, the width is 1
        // and 999 / 2 rounds down to 499.
        SDL_Rect frame;
    };
    const Case cases[] = {
        {"the shape it opened with", 1024, 768, 4.0f / 3, {0, 0, 1024, 768}},
        {"wider: borders left and right", 1600, 900, 4.0f / 3, {200, 0, 1200, 900}},
        {"taller: borders above and below", 800, 1000, 4.0f / 3, {0, 200, 800, 600}},
        {"a wide frame on a 4:3 screen", 1024, 768, 16.0f / 9, {0, 96, 1024, 576}},
        {"odd leftovers round down on the left", 1025, 768, 4.0f / 3, {0, 0, 1024, 768}},
        {"a sliver still has a pixel", 1000, 1, 4.0f / 3, {499, 0, 1, 1}},
        {"minimised", 0, 0, 4.0f / 3, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Fields are compared one by one, so a failure names the side that is off.
        const SDL_Rect r = eng::sdl::letterbox(c.width, c.height, c.aspect);
        EXPECT_EQ(r.x, c.frame.x) << c.what;
        EXPECT_EQ(r.y, c.frame.y) << c.what;
        EXPECT_EQ(r.w, c.frame.w) << c.what;
        EXPECT_EQ(r.h, c.frame.h) << c.what;
    }
}

}  // namespace
