// Launch settings, the first screen and the background hooks.

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/glview.h"
#include "game_fixture.h"
#include "screens/main_screen.h"
#include "shell/app_delegate.h"
#include "shell/app_globals.h"

namespace {

// Each test gets its own AppDelegate: it is built after the GameTest base and before SetUp runs,
// and destroyed before the base, so base state is there for its whole life.
class LaunchTest : public GameTest {
  protected:
    // As on a device: no view yet, a 1920 x 1080 surface.
    void SetUp() override {
        // The base set-up goes first, so that the two calls after it have the last word on the
        // view and the surface size.
        GameTest::SetUp();
        eng::Director::instance().setOpenGLView(nullptr);
        platform.setSurfaceSize({1920, 1080});
    }

    AppDelegate app;
};

TEST_F(LaunchTest, StepsRunInOrderWithTheirValues) {
    eng::Director& d = eng::Director::instance();
    // Stats on and 1/30 are both the opposite of what is expected below, so the checks pass only
    // if launch sets the values itself.
    d.setDisplayStats(true);
    d.setAnimationInterval(1.0f / 30);

    EXPECT_TRUE(app.applicationDidFinishLaunching());

    ASSERT_NE(d.getOpenGLView(), nullptr);
    EXPECT_EQ(d.getOpenGLView()->getViewName(), "sparklenook");
    EXPECT_FALSE(d.isDisplayStats());
    // An exact comparison in double: 1.0f / 60 widened to double is a different number, so the
    // interval must not pass through a float on its way.
    EXPECT_EQ(d.getAnimationInterval(), 1.0 / 60);
    // Stored before the canvas was fixed: the device's pixels, not the design size.
    EXPECT_EQ(ResolutionSize, (eng::Size{1920, 1080}));
    EXPECT_EQ(Device_Resosultion_Height, 1080.0f);
    EXPECT_EQ(d.getOpenGLView()->getFrameSize(), (eng::Size{1920, 1080}));
    EXPECT_EQ(d.getWinSize(), (eng::Size{1024, 768}));
    // Each axis has its own scale, 1920 / 1024 = 1.875 and 1080 / 768 = 1.40625: the 4:3 canvas is
    // stretched over the 16:9 surface, with no bars and no cropping.
    EXPECT_EQ(d.getOpenGLView()->getScaleX(), 1920.0f / 1024);
    EXPECT_EQ(d.getOpenGLView()->getScaleY(), 1080.0f / 768);

    // Must stop the test when it fails, since entries 0 and 1 are read next. Further events may
    // follow; only the music start and then its volume are fixed in order.
    ASSERT_GE(audioEvents.size(), 2u);
    EXPECT_EQ(audioEvents[0].event.kind, eng::AudioEvent::Kind::Music);
    EXPECT_EQ(audioEvents[0].event.file, "background_music_01.mp3");
    EXPECT_TRUE(audioEvents[0].event.loop);
    EXPECT_EQ(audioEvents[1].event.kind, eng::AudioEvent::Kind::MusicVolume);
    EXPECT_EQ(audioEvents[1].event.value, 0.5f);
    EXPECT_EQ(platform.headlessAudio().musicPath(),
              std::string(SN_ASSET_DIR) + "/background_music_01.mp3");

    // The title screen's own set-up asks first; launch's top banner comes last.
    EXPECT_EQ(adCalls(), (std::vector<std::string>{"bannerHeight", "rectangleBannerHide",
                                                   "bannerAdTop", "bannerAdTop"}));
    frames(1);
    EXPECT_EQ(screenName(), "Main_Screen");
    EXPECT_EQ(count("audio:Music background_music_01.mp3"), 1);
}

TEST_F(LaunchTest, AnExistingViewStaysInUse) {
    // 800 x 600 differs from the 1920 x 1080 surface of SetUp, so the stored sizes show that
    // launch read the view it was given. The design size must still be applied to that view.
    eng::GLView* view = eng::GLView::create("host", {800, 600});
    eng::Director::instance().setOpenGLView(view);

    app.applicationDidFinishLaunching();

    EXPECT_EQ(eng::Director::instance().getOpenGLView(), view);
    EXPECT_EQ(ResolutionSize, (eng::Size{800, 600}));
    EXPECT_EQ(Device_Resosultion_Height, 600.0f);
    EXPECT_EQ(eng::Director::instance().getWinSize(), (eng::Size{1024, 768}));
}

TEST_F(LaunchTest, RenderingContextAsksForEightBitChannelsDepthAndStencil) {
    // Every field starts away from its expected value (5 against 8, 16 against 24, 0 against 8, 4
    // against 0), so one that initGLContextAttrs left alone would be caught.
    eng::GLContextAttrs other;
    other.redBits = other.greenBits = other.blueBits = other.alphaBits = 5;
    other.depthBits = 16;
    other.stencilBits = 0;
    other.multisamplingCount = 4;
    eng::Application::setGLContextAttrs(other);

    app.initGLContextAttrs();

    const eng::GLContextAttrs a = eng::Application::getGLContextAttrs();
    EXPECT_EQ(a.redBits, 8);
    EXPECT_EQ(a.greenBits, 8);
    EXPECT_EQ(a.blueBits, 8);
    EXPECT_EQ(a.alphaBits, 8);
    EXPECT_EQ(a.depthBits, 24);
    EXPECT_EQ(a.stencilBits, 8);
    EXPECT_EQ(a.multisamplingCount, 0);
}

TEST_F(LaunchTest, BackgroundStopsTheLoopAndForegroundRestartsItChangingNothingElse) {
    // Set before launch, because the title screen asks for the height during its set-up. A height
    // above the default "0" is what makes the title's vertical scale drop below 1.
    host.bannerHeight = "90";
    app.applicationDidFinishLaunching();
    advance(1.0);
    Which_Level = 3;
    open_check = 1;
    auto* title = screen<Main_Screen>();
    ASSERT_NE(title, nullptr);
    const float squeezed = title->getScaleY();
    // With a scale of exactly 1, the later comparison could not tell a kept squeeze from one that
    // was reset.
    ASSERT_LT(squeezed, 1.0f);
    eng::Node* play = node("playButton");
    const eng::Vec2 playBefore = play->getPosition();
    // Launch has already filled the record; emptying it here means that whatever the timeline
    // holds later came from the two hooks or the pause between them.
    clearRecord();

    app.applicationDidEnterBackground();
    EXPECT_FALSE(eng::Director::instance().isAnimating());
    advance(2.0);
    EXPECT_EQ(play->getPosition(), playBefore);  // nothing moves in the background

    app.applicationWillEnterForeground();
    EXPECT_TRUE(eng::Director::instance().isAnimating());
    EXPECT_TRUE(timeline.empty());  // no sound, no ads
    EXPECT_TRUE(eng::AudioEngine::instance().isBackgroundMusicPlaying());
    EXPECT_EQ(title->getScaleY(), squeezed);
    EXPECT_EQ(Which_Level, 3);
    EXPECT_EQ(open_check, 1);
    EXPECT_EQ(ResolutionSize, (eng::Size{1920, 1080}));
    EXPECT_EQ(Device_Resosultion_Height, 1080.0f);

    // The second check needs the button's motion to be at a different point after one more second;
    // a motion whose period divides one second would bring it back to the same place and fail
    // here.
    advance(1.0);
    EXPECT_NE(play->getPosition(), playBefore);  // and everything goes on where it stood
}

}  // namespace
