// The exit pop-up as a room opens it: one at a time, No gives the room back as it stood, Yes
// leaves, and while it is open nothing reaches the room.

#include <gmock/gmock.h>

#include "engine/audio.h"
#include "engine/director.h"
#include "game_fixture.h"
#include "room_cases.h"
#include "shell/app_globals.h"

using ::testing::ElementsAre;

namespace {

class ExitPopupFromRoomTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        start(kitchen.createScene());
        toolSound = eng::AudioEngine::instance().playEffect("woosh.mp3", true);
        tap(kitchen.level.x, kitchen.level.y);
        ASSERT_EQ(popups(), 1);
        clearRecord();
    }
    static int popups() {
        int n = 0;
        for (eng::Node* child : node("levelButton")->getParent()->getChildren())
            n += child->getName() == "exitPopup";
        return n;
    }
    static eng::EffectState toolSoundState(unsigned id) {
        return eng::AudioEngine::instance().effectState(id);
    }
    const RoomCase kitchen = roomNamed("Kitchen_Cleaning_View");
    unsigned toolSound = 0;
};

TEST_F(ExitPopupFromRoomTest, FreezesEffectsMusicAndLoop) {
    EXPECT_EQ(toolSoundState(toolSound), eng::EffectState::Paused);
    EXPECT_TRUE(eng::Director::instance().isPaused());
    const float pulse = node("moreButton")->getScale();
    advance(0.7);
    EXPECT_EQ(node("moreButton")->getScale(), pulse);
}

TEST_F(ExitPopupFromRoomTest, NoSecondPopupWhileOneIsOpen) {
    // The level button lies under the backdrop, so the room never sees this touch at all.
    tap(kitchen.level.x, kitchen.level.y);
    keyBack();
    EXPECT_EQ(popups(), 1);
    EXPECT_TRUE(timeline.empty());
}

TEST_F(ExitPopupFromRoomTest, LevelButtonWhileOpenCheckIsSetPlaysItsSoundOnly) {
    // Another pop-up is open somewhere: the mark alone keeps the room from opening one.
    tap(kExitNo.x, kExitNo.y);
    open_check = 1;
    clearRecord();
    tap(kitchen.level.x, kitchen.level.y);
    EXPECT_THAT(effects(), ElementsAre("button_touch.mp3"));
    EXPECT_EQ(count("audio:PauseAll"), 0);
    EXPECT_EQ(popups(), 0) << "the answered one is gone and no new one opens";
}

TEST_F(ExitPopupFromRoomTest, NoResumesEverythingAndTheRoomGoesOnWhereItStood) {
    const float pulse = node("moreButton")->getScale();
    tap(kExitNo.x, kExitNo.y);
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(count("audio:ResumeAll"), 1);
    EXPECT_EQ(count("audio:MusicResume"), 1);
    EXPECT_EQ(count("loop:resume"), 1);
    EXPECT_THAT(adCalls(), ElementsAre("rectangleBannerHide", "bannerAdTop"));
    EXPECT_EQ(toolSoundState(toolSound), eng::EffectState::Playing);
    EXPECT_FALSE(eng::Director::instance().isPaused());
    advance(0.2);
    EXPECT_NE(node("moreButton")->getScale(), pulse);

    // The answered pop-up is gone; the back key makes a fresh one.
    EXPECT_EQ(popups(), 0);
    keyBack();
    EXPECT_EQ(popups(), 1);
    EXPECT_EQ(open_check, 1);
}

TEST_F(ExitPopupFromRoomTest, AskingAndAnsweringNoAgainAndAgainLeavesTheRoomAsItWas) {
    tap(kExitNo.x, kExitNo.y);
    const size_t layers = node("levelButton")->getParent()->getChildren().size();
    for (int cycle = 0; cycle < 200; ++cycle) {
        keyBack();
        ASSERT_EQ(popups(), 1);
        tap(kExitNo.x, kExitNo.y);
    }
    EXPECT_EQ(popups(), 0);
    EXPECT_EQ(node("levelButton")->getParent()->getChildren().size(), layers);
    EXPECT_FALSE(eng::Director::instance().isPaused());
}

TEST_F(ExitPopupFromRoomTest, YesLeavesForTheRoomSelectionWithoutThePausedToolSound) {
    tap(kExitYes.x, kExitYes.y);
    frames(1);
    EXPECT_EQ(screenName(), "Level_Screen");
    EXPECT_EQ(toolSoundState(toolSound), eng::EffectState::None);
    EXPECT_EQ(open_check, 0);
}

TEST_F(ExitPopupFromRoomTest, TouchesOnTheBackdropNeverReachTheRoom) {
    tap(kitchen.more.x, kitchen.more.y);
    drag({300, 300}, {600, 200}, 5);
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(adCalls().empty()) << "no more-apps page from the room's more button";
    EXPECT_EQ(open_check, 1);
}

}  // namespace
