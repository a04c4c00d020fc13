// The desktop window under SDL's dummy video driver: its frame and full screen.
#include "sdl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

namespace {

class SdlWindowTest : public ::testing::Test {
  protected:
    // Set before any test opens a window, because SDL picks its driver when video starts.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void SetUp() override {
        ASSERT_EQ(SDL_Init(0), 0);
        std::string why;
        window = eng::sdl::SdlWindow::open("test", 800, 600, why);
        ASSERT_TRUE(window) << why;
    }
    void TearDown() override {
        // The window must go while SDL is still running.
        window.reset();
        SDL_Quit();
    }
    // Lets SDL see the window's new size, as the program's loop does.
    static void pump() {
        // Polling pumps SDL's queue; the events themselves are thrown away.
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }

    std::unique_ptr<eng::sdl::SdlWindow> window;
};

TEST_F(SdlWindowTest, AResizedWindowLetterboxesTheFrameItOpenedWith) {
    EXPECT_EQ(window->frameSize(), (eng::Size{800, 600}));
    // The 800 x 600 frame already fills the height, so it keeps its scale, and the 200 spare
    // pixels of width split into 100 on each side.
    SDL_SetWindowSize(window->window(), 1000, 600);
    pump();
    const SDL_Rect r = window->frameRect();
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(window->frameSize(), (eng::Size{800, 600}));
    const eng::sdl::WindowGeometry g = window->geometry();
    EXPECT_EQ(g.drawable, (eng::Size{1000, 600}));
    // geometry() has to agree with frameRect(), since touches are placed by it.
    EXPECT_FLOAT_EQ(g.frame.minX(), 100);
}

TEST_F(SdlWindowTest, FullScreenTogglesOnAndOff) {
    EXPECT_FALSE(window->isFullscreen());
    window->toggleFullscreen();
    EXPECT_TRUE(window->isFullscreen());
    window->toggleFullscreen();
    EXPECT_FALSE(window->isFullscreen());
}

}  // namespace
