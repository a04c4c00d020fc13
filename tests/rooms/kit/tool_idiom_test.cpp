// The pointer hint, the tool pick-up, drag and return with its touch lock, and the looped tool
// sound, as a room uses them.

#include <gmock/gmock.h>

#include "engine/audio.h"
#include "engine/director.h"
#include "game_fixture.h"
#include "probe_room.h"
#include "room_cases.h"
#include "shell/app_globals.h"
#include "shell/launch_settings.h"

using ::testing::ElementsAre;

namespace {

constexpr eng::Vec2 kDirt{700, 300};

class ToolIdiomTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        start(Probe_Room::createScene());
    }
    // The probe carries the bathroom's header.
    const RoomCase bathroom = roomNamed("BathRoom_Cleaning_View");
    static eng::EffectState state(unsigned id) {
        return eng::AudioEngine::instance().effectState(id);
    }
    static unsigned mopSound() { return runningRoom<Probe_Room>()->mopSoundId; }
    // The mop picked up and held over the dirt, the finger still down.
    static void holdMopOverDirt() {
        press(Probe_Room::kMopHome.x, Probe_Room::kMopHome.y);
        eng::HeadlessPlatform::touch(eng::TouchPhase::Moved, kDirt.x, kDirt.y);
        frames(1);
    }
};

TEST_F(ToolIdiomTest, PointerBobsTwentyPointsAboutItsPlaceAndHidesOnPickUp) {
    eng::Node* hint = node("mopPointer");
    EXPECT_EQ(hint->getRotation(), -90);
    advance(0.5 - eng::kFrameSeconds);  // the frame that showed the room counts
    EXPECT_NEAR(hint->getPositionY(), Probe_Room::kHint.y - 20, 1e-3);
    advance(0.5);
    EXPECT_NEAR(hint->getPositionY(), Probe_Room::kHint.y, 1e-3);
    EXPECT_EQ(hint->getPositionX(), Probe_Room::kHint.x);
    EXPECT_TRUE(hint->isVisible());

    press(Probe_Room::kMopHome.x, Probe_Room::kMopHome.y);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(field("mopState"), 1);
    EXPECT_EQ(field("touchLock"), 1);
}

TEST_F(ToolIdiomTest, ToolLetGoFliesHomeInHalfASecondAndTheLockLiftsWhenItLands) {
    holdMopOverDirt();
    EXPECT_EQ(state(mopSound()), eng::EffectState::Playing) << "sounds while it scrubs";
    const unsigned scrub = mopSound();
    clearRecord();
    release(kDirt.x, kDirt.y);
    EXPECT_EQ(state(scrub), eng::EffectState::None);
    EXPECT_THAT(effects(), ElementsAre("return_tool.mp3"));
    EXPECT_EQ(field("mopState"), 0);

    advance(0.45);
    EXPECT_NE(node("mop")->getPosition(), Probe_Room::kMopHome);
    EXPECT_EQ(field("touchLock"), 1);
    advance(0.05);
    EXPECT_EQ(node("mop")->getPosition(), Probe_Room::kMopHome);
    EXPECT_EQ(field("touchLock"), 0);
}

TEST_F(ToolIdiomTest, HeaderButtonsWorkWhileTheLockIsSet) {
    setLaunchSettings({.parentalGate = false});  // a host with a gate of its own
    holdMopOverDirt();
    release(kDirt.x, kDirt.y);
    ASSERT_EQ(field("touchLock"), 1);
    clearRecord();

    // The mop on its way home cannot be caught while the lock holds.
    tap(node("mop")->getPositionX(), node("mop")->getPositionY());
    EXPECT_EQ(field("mopState"), 0);

    tap(bathroom.more.x, bathroom.more.y);
    EXPECT_THAT(effects(), ElementsAre("button_touch.mp3"));
    EXPECT_THAT(adCalls(), ElementsAre("moreApps"));
    tap(bathroom.level.x, bathroom.level.y);
    EXPECT_EQ(open_check, 1);
    EXPECT_NE(node("exitPopup"), nullptr);
}

TEST_F(ToolIdiomTest, BackKeyInTheMiddleOfADragAndNoGiveTheRoomBackAsItStood) {
    holdMopOverDirt();
    keyBack();
    EXPECT_EQ(state(mopSound()), eng::EffectState::Paused);
    // The finger lifts while the room is frozen: the mop is let go but stands still.
    release(kDirt.x, kDirt.y);
    const float bob = node("mopPointer")->getPositionY();
    advance(1.0);
    EXPECT_EQ(node("mop")->getPosition(), kDirt);
    EXPECT_EQ(node("mopPointer")->getPositionY(), bob);
    EXPECT_EQ(field("touchLock"), 1);

    tap(kExitNo.x, kExitNo.y);
    advance(0.5);
    EXPECT_EQ(node("mop")->getPosition(), Probe_Room::kMopHome);
    EXPECT_EQ(field("touchLock"), 0);
    EXPECT_NE(node("mopPointer")->getPositionY(), bob);

    // And the mop can be picked up again.
    press(Probe_Room::kMopHome.x, Probe_Room::kMopHome.y);
    EXPECT_EQ(field("mopState"), 1);
}

TEST_F(ToolIdiomTest, CancelledTouchLeavesTheToolInHandUntilALaterTouchEnds) {
    holdMopOverDirt();
    eng::HeadlessPlatform::touch(eng::TouchPhase::Cancelled, kDirt.x, kDirt.y);
    advance(1.0);
    EXPECT_EQ(node("mop")->getPosition(), kDirt);
    EXPECT_EQ(field("mopState"), 1);

    tap(300, 500);
    advance(0.5);
    EXPECT_EQ(node("mop")->getPosition(), Probe_Room::kMopHome);
    EXPECT_EQ(field("mopState"), 0);
}

TEST_F(ToolIdiomTest, StartingALoopedToolSoundStopsTheOneItsFieldStillHolds) {
    unsigned soundId = 0;
    startToolSound(soundId, "woosh.mp3", true);
    const unsigned first = soundId;
    EXPECT_EQ(state(first), eng::EffectState::Paused);
    startToolSound(soundId, "woosh.mp3", false);
    EXPECT_EQ(state(first), eng::EffectState::None) << "no loop left that nothing can stop";
    EXPECT_EQ(state(soundId), eng::EffectState::Playing);
    stopToolSound(soundId);
    EXPECT_EQ(soundId, 0u);
    EXPECT_EQ(eng::AudioEngine::instance().activeEffects(), 0u);
}

}  // namespace
