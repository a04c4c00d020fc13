// The banner keeper on a bare layer: the one-time squeeze below the top banner and the music
// it keeps going.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "game_fixture.h"
#include "shell/app_delegate.h"
#include "shell/app_globals.h"
#include "shell/banner_keeper.h"

namespace {

class BannerKeeperTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Device_Resosultion_Height = 1080;  // as launch leaves it on a 1080-pixel frame
        eng::Scene* scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
        start(scene);
    }

    int heightQueries() const { return count("ad:bannerHeight"); }

    eng::Layer* layer = nullptr;
};

TEST_F(BannerKeeperTest, SqueezesOnceWithinASecondOfTheBannerGettingItsHeight) {
    startBannerKeeper(layer);
    advance(3.0);
    EXPECT_EQ(layer->getScaleY(), 1.0f);
    EXPECT_EQ(heightQueries(), 4);  // at set-up, then every second

    host.bannerHeight = "90";
    advance(1.0);
    const float squeezed = 1.0f - 90.0f / 1080.0f;
    EXPECT_EQ(layer->getScaleY(), squeezed);
    EXPECT_EQ(layer->getScaleX(), 1.0f);
    EXPECT_EQ(layer->getAnchorPoint(), (eng::Vec2{0.5f, 0.0f}));
    // The bottom edge stays on the bottom of the frame, the top ends below the banner.
    EXPECT_FLOAT_EQ(layer->convertToWorldSpace({0, 0}).y, 0.0f);
    EXPECT_FLOAT_EQ(layer->convertToWorldSpace({0, 768}).y, 768.0f * squeezed);

    const int queries = heightQueries();
    host.bannerHeight = "120";
    advance(5.0);
    EXPECT_EQ(layer->getScaleY(), squeezed);
    EXPECT_EQ(heightQueries(), queries);  // never asked again
}

TEST_F(BannerKeeperTest, AReplyThatIsNoNumberLeavesFullHeightAndAsksAgain) {
    host.bannerHeight = "none yet";
    startBannerKeeper(layer);
    advance(2.0);
    EXPECT_EQ(layer->getScaleY(), 1.0f);
    EXPECT_EQ(heightQueries(), 3);
}

TEST_F(BannerKeeperTest, StoppedMusicStartsAgainWithinASecond) {
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    audio.playBackgroundMusic("background_music_01.mp3", true);
    startBannerKeeper(layer);
    advance(0.5);
    audio.stopBackgroundMusic();
    clearRecord();

    advance(1.0);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    ASSERT_EQ(count("audio:Music background_music_01.mp3"), 1);
    const auto music = std::find_if(audioEvents.begin(), audioEvents.end(), [](const auto& a) {
        return a.event.kind == eng::AudioEvent::Kind::Music;
    });
    EXPECT_TRUE(music->event.loop);

    advance(3.0);
    EXPECT_EQ(count("audio:Music background_music_01.mp3"), 1);  // playing music is left alone
}

// The reply is outside input: whatever it says, the layer keeps a positive height and at most
// one pixel row short of the frame is taken; a sane height squeezes exactly as before.
TEST_F(BannerKeeperTest, AHeightBeyondTheFrameLeavesOneRowOfPixels) {
    Device_Resosultion_Height = 768;
    struct Case {
        const char* reply;
        float scale;
    };
    const Case cases[] = {
        {"90", 1.0f - 90.0f / 768.0f},
        {"767", 1.0f - 767.0f / 768.0f},
        {"768", 1.0f - 767.0f / 768.0f},
        {"1536", 1.0f - 767.0f / 768.0f},
        {"2147483647", 1.0f - 767.0f / 768.0f},
        {"99999999999", 1.0f - 767.0f / 768.0f},
        {"-90", 1.0f},  // no banner above the layer: nothing to make room for
        {"-2147483648", 1.0f},
    };
    for (const Case& c : cases) {
        layer->setScaleY(1.0f);
        host.bannerHeight = c.reply;
        AppDelegate::GetBannerHeight(layer);
        EXPECT_EQ(layer->getScaleY(), c.scale) << c.reply;
        EXPECT_GT(layer->getScaleY(), 0.0f) << c.reply;
    }
}

TEST_F(BannerKeeperTest, BeforeLaunchHasReadTheFrameNothingIsSqueezed) {
    Device_Resosultion_Height = 0;
    host.bannerHeight = "90";
    startBannerKeeper(layer);
    advance(1.0);
    EXPECT_EQ(layer->getScaleY(), 1.0f);
}

}  // namespace
