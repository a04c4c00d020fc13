// The exit pop-up over a bare layer that opens it the way a room does.

#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/director.h"
#include "game_fixture.h"
#include "screens/exit_popup_ad_view.h"
#include "shell/app_globals.h"
#include "shell/launch_settings.h"

namespace {

// Drives the exit pop-up by touches and checks what it does to sound, loop, ads and the layer
// beneath. SetUp builds a bare layer that counts touches, starts music and a looping effect,
// pauses both and the loop, then adds the pop-up as that layer's child. The record is split in
// two: `opening` keeps what happened while the pop-up was set up, and `timeline` is then emptied,
// so a test compares just the calls caused by its own touches. `open_check` reads 1 while the
// pop-up is open and 0 once Yes or No has answered it.
class ExitPopupTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Scene* scene = eng::Scene::create();
        below = eng::Layer::create();
        eng::TouchListener listener;
        listener.began = [this](const eng::Touch&) {
            ++touchesBelow;
            return true;
        };
        below->addTouchListener(std::move(listener));
        scene->addChild(below);
        start(scene);

        eng::AudioEngine& audio = eng::AudioEngine::instance();
        audio.playBackgroundMusic("background_music_01.mp3", true);
        // The id is kept so that tests can tell a resumed sound (Playing) from a stopped one
        // (None).
        toolSound = audio.playEffect("woosh.mp3", true);  // a looping tool sound
        // As a room opens it: effects, music, loop, then the pop-up on top.
        audio.pauseAllEffects();
        audio.pauseBackgroundMusic();
        eng::Director::instance().pause();
        // Cleared after the pausing above, so that the room's own audio and loop entries stay out
        // of `opening`.
        clearRecord();
        popup = Exit_PopUp_Ad_View::create();
        // Read straight after create(), while the rectangle banner is still the latest host call;
        // a call made during the frame below could take its place.
        rectangleBannerArgs = host.calls.back().args;
        ASSERT_NE(popup, nullptr);
        below->addChild(popup, 100);
        frames(1);
        opening = timeline;
        clearRecord();
    }

    eng::Node* popupNode(const char* name) const { return popup->getChildByName(name); }

    eng::Layer* below = nullptr;
    Exit_PopUp_Ad_View* popup = nullptr;
    // What the pop-up's set-up did.
    std::vector<std::string> opening;
    std::vector<int> rectangleBannerArgs;
    int touchesBelow = 0;
    unsigned toolSound = 0;
};

TEST_F(ExitPopupTest, SetUpMarksItOpenAndShowsTheRectangleBanner) {
    EXPECT_EQ(open_check, 1);
    EXPECT_EQ(opening, (std::vector<std::string>{"ad:hideBanner", "ad:showRectangleBanner"}));
    EXPECT_EQ(rectangleBannerArgs, (std::vector<int>{4}));
    EXPECT_EQ(popupNode("backdrop")->getPosition(), (eng::Vec2{512, 384}));
    EXPECT_EQ(popupNode("yesButton")->getPosition(), (eng::Vec2{900, 600}));
    EXPECT_EQ(popupNode("noButton")->getPosition(), (eng::Vec2{900, 450}));
    EXPECT_EQ(popupNode("moreButton")->getPosition(), (eng::Vec2{900, 300}));
    EXPECT_EQ(popupNode("textPanel")->getPosition(), (eng::Vec2{512, 100}));
}

TEST_F(ExitPopupTest, NoResumesEverythingAndRemovesThePopup) {
    // There is no release until the end of the checks, so everything expected in between must come
    // from the touch going down.
    press(900, 450);  // acts as the finger goes down
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(timeline,
              (std::vector<std::string>{"audio:ResumeAll", "audio:MusicResume", "loop:resume",
                                        "ad:rectangleBannerHide", "ad:bannerAdTop"}));
    EXPECT_FALSE(eng::Director::instance().isPaused());
    EXPECT_EQ(eng::AudioEngine::instance().effectState(toolSound), eng::EffectState::Playing);
    EXPECT_TRUE(below->getChildren().empty()) << "an answered pop-up leaves no layer behind";
    // The pop-up has left the tree, so the fixture drops its pointer before more input runs.
    popup = nullptr;
    release(900, 450);

    // The layer below gets its touches again.
    tap(512, 384);
    tap(900, 450);
    // One count for each of the two taps. The press and release that answered No add nothing,
    // although the second tap lands on the same spot.
    EXPECT_EQ(touchesBelow, 2);
}

TEST_F(ExitPopupTest, YesLeavesForTheRoomSelectionAndPausedEffectsStaySilent) {
    press(900, 600);
    EXPECT_EQ(open_check, 0);
    // Unlike No, Yes stops the effects instead of resuming them. Hiding the rectangle banner and
    // showing the top one is expected twice, with the banner height asked for in between.
    EXPECT_EQ(timeline,
              (std::vector<std::string>{"audio:StopAll", "loop:resume", "ad:rectangleBannerHide",
                                        "ad:bannerAdTop", "audio:MusicResume", "ad:bannerHeight",
                                        "ad:rectangleBannerHide", "ad:bannerAdTop"}));
    EXPECT_EQ(eng::AudioEngine::instance().effectState(toolSound), eng::EffectState::None);
    // The new screen takes over with the next frame, so its name can't be checked right after the
    // press.
    frames(1);
    EXPECT_EQ(screenName(), "Level_Screen");
    // A sound that was merely paused would start again here; staying at None shows that it was
    // really stopped.
    eng::AudioEngine::instance().resumeAllEffects();
    EXPECT_EQ(eng::AudioEngine::instance().effectState(toolSound), eng::EffectState::None);
    EXPECT_FALSE(platform.headlessAudio().musicPaused());
}

TEST_F(ExitPopupTest, SlidingOffBeforeLiftingDoesNotCancel) {
    eng::HeadlessPlatform::touch(eng::TouchPhase::Began, 900, 450);
    eng::HeadlessPlatform::touch(eng::TouchPhase::Moved, 300, 300);
    eng::HeadlessPlatform::touch(eng::TouchPhase::Ended, 300, 300);
    frames(1);
    EXPECT_EQ(open_check, 0);
    // Exactly one resume: the touch going down answers, and lifting at (300, 300), off the button,
    // neither undoes that nor answers again.
    EXPECT_EQ(count("loop:resume"), 1);
}

TEST_F(ExitPopupTest, MoreOpensTheMoreAppsPageAndLeavesThePopupOpen) {
    setLaunchSettings({.parentalGate = false});  // a host with a gate of its own
    tap(900, 300);
    EXPECT_EQ(timeline, (std::vector<std::string>{"ad:moreApps"}));  // and no sound
    EXPECT_EQ(open_check, 1);
    EXPECT_TRUE(eng::Director::instance().isPaused());
}

TEST_F(ExitPopupTest, TouchesOnTheBackdropDoNothingAndNeverReachTheLayerBelow) {
    // The centre, a corner of the canvas and the panel are all tried, each with a tap and a short
    // drag, since a drag might get through where a tap does not.
    for (const eng::Vec2 p : {eng::Vec2{100, 100}, eng::Vec2{512, 384}, eng::Vec2{0, 768},
                              eng::Vec2{512, 100} /* the text panel */}) {
        tap(p.x, p.y);
        drag(p, {p.x + 50, p.y + 50}, 3);
    }
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_TRUE(timeline.empty());
    EXPECT_EQ(open_check, 1);
    EXPECT_TRUE(eng::Director::instance().isPaused());
}

}  // namespace
