// The rules that decide whether the room can be finished and feels right: the one rubbing rule
// with each tool's values, one pimple per use of the syringe, the paste's hints and repeats, the
// bandages let go short, and the room's end.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/particle_system.h"
#include "handcare_fixture.h"

using namespace hand;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Not;

namespace {

class HandCareToolTest : public HandCareTest {};

class RubbingRuleTest : public HandCareTest,
                        public ::testing::WithParamInterface<const RubbingCase*> {};

// Each contact takes `step` off until the mark is done; the finishing contact rewards once, and
// rubbing the finished mark again changes nothing.
TEST_P(RubbingRuleTest, AMarkFadesByItsStepFinishesOnceAndStaysFinished) {
    const RubbingCase& tool = *GetParam();
    playTasks(tool.task - 1);
    const std::string mark = entry(tool.marks, 1);
    const eng::Vec2 finger = fingerFor(where(mark), tool.workingPart);
    hold(where(tool.takeAt));
    std::vector<int> seen;
    for (int move = 0; move < tool.movesToFinish - 1; ++move) {
        moveTo(finger);
        seen.push_back(opacity(mark));
    }
    std::vector<int> expected;
    for (int k = 1; k < tool.movesToFinish; ++k) expected.push_back(255 - k * tool.step);
    EXPECT_THAT(seen, ElementsAreArray(expected));
    EXPECT_FALSE(markDone(tool, 1));
    const int rewards = bursts("cleanParticles.plist");

    moveTo(finger);
    EXPECT_TRUE(markDone(tool, 1));
    EXPECT_EQ(opacity(mark), 0);
    EXPECT_EQ(bursts("cleanParticles.plist"), rewards + 1);
    EXPECT_FALSE(shown(entry(std::string(tool.takeAt) + "Pointer", 1)));

    rub(finger, 20);
    EXPECT_EQ(opacity(mark), 0);
    EXPECT_EQ(bursts("cleanParticles.plist"), rewards + 1);
    letGo(finger);
}

INSTANTIATE_TEST_SUITE_P(FiveTools, RubbingRuleTest,
                         ::testing::Values(&kShower, &kBud, &kCotton, &kIce, &kSpray),
                         [](const auto& info) { return std::string(info.param->takeAt); });

// The cotton bud, cotton and ice sound only while they wipe; the shower and spray from the pick.
TEST_F(HandCareToolTest, ToolSoundsRunOnlyWhereTheirRuleSays) {
    hold(where("shower"));
    EXPECT_EQ(sound("showerSoundId"), eng::EffectState::Playing);
    letGo(where("shower"));
    EXPECT_EQ(sound("showerSoundId"), eng::EffectState::None);
    advance(0.6);
    playTask(1);
    hold(where("bud"));
    EXPECT_EQ(sound("budSoundId"), eng::EffectState::Paused);
    moveTo(fingerFor(where("budDirt[1]"), kBud.workingPart));
    EXPECT_EQ(sound("budSoundId"), eng::EffectState::Playing);
    // Two buds show: the one in the panel stays while its twin is in hand.
    EXPECT_TRUE(shown("bud"));
    EXPECT_TRUE(shown("budInUse"));
    letGo(where("bud"));
    EXPECT_EQ(sound("budSoundId"), eng::EffectState::None);
}

TEST_F(HandCareToolTest, TheSyringeTreatsOnePimplePerUseAndComesBackRefilled) {
    playTasks(2);
    hold(where("injection"));
    EXPECT_EQ(sprite("syringe")->imageFile(), "injection-use-5.png");
    moveTo(fingerFor(where("pimple[2]"), kNeedle));
    EXPECT_EQ(field("pimplesInjected"), 1);
    EXPECT_EQ(field("injectionState"), 2);
    EXPECT_EQ(opacity("pimple[2]"), 254);
    // Still in the same touch, over the other pimples: nothing more.
    moveTo(fingerFor(where("pimple[1]"), kNeedle));
    moveTo(fingerFor(where("pimple[3]"), kNeedle));
    letGo(where("pimple[3]"));
    EXPECT_EQ(field("pimplesInjected"), 1);
    EXPECT_EQ(opacity("pimple[1]"), 255);
    EXPECT_EQ(opacity("pimple[3]"), 255);

    advance(2.0);
    EXPECT_EQ(sprite("syringe")->imageFile(), "injection-use-1.png");  // emptied
    EXPECT_EQ(field("injectionState"), 2);
    advance(0.35);
    EXPECT_EQ(field("injectionState"), 0);
    EXPECT_EQ(field("touchLock"), 0);
    EXPECT_TRUE(shown("injection"));
    EXPECT_FALSE(shown("injectionPointer[2]"));
    hold(where("injection"));
    EXPECT_EQ(sprite("syringe")->imageFile(), "injection-use-5.png");
    EXPECT_TRUE(shown("injectionPointer[1]"));
    letGo(where("injection"));
}

// A straight drag from the panel to one pimple reaches that pimple and no other on its way.
TEST_F(HandCareToolTest, EachPimpleCanBeReachedAloneFromThePanel) {
    playTasks(2);
    for (int i : {1, 3, 2}) {
        const std::string pimple = entry("pimple", i);
        drag(where("injection"), fingerFor(where(pimple), kNeedle), 40);
        EXPECT_EQ(opacity(pimple), 254) << pimple;
        advance(2.4);
    }
    EXPECT_EQ(field("pimplesInjected"), 3);
}

TEST_F(HandCareToolTest, ThePasteHintShowsOnlyOverAnUntreatedCutAndACutMayBeTreatedTwice) {
    playTasks(6);
    pasteCut(1);
    hold(where("paste"));
    EXPECT_FALSE(shown("pastePointer[1]"));
    EXPECT_TRUE(shown("pastePointer[2]"));
    moveTo(fingerFor(kCutTop[1], kNozzle));
    EXPECT_EQ(field("toolStep"), 8);
    letGo(where("paste"));
    advance(1.6);
    // Treated twice, the task has not ended: the first bandage has not come.
    EXPECT_EQ(field("toolStep"), 6);
    EXPECT_EQ(opacity("pasteSpot[2]"), 255);
    advance(3);
    EXPECT_FLOAT_EQ(find("bandage1")->getPositionX(), -200);
}

// The end of the paste sets the counter to 9; the second cut's own step still sets it back to 6
// 1.5 s later, while the paste leaves and touches stay locked until it is gone.
TEST_F(HandCareToolTest, TheSecondCutsPendingStepMeetsTheEndOfThePaste) {
    playTasks(6);
    pasteCut(1);
    drag(where("paste"), fingerFor(kCutTop[2], kNozzle), 20);
    EXPECT_EQ(field("toolStep"), 9);
    EXPECT_EQ(opacity("pasteSpot[1]"), 253);
    advance(1.55);
    EXPECT_EQ(field("toolStep"), 6);
    EXPECT_EQ(field("touchLock"), 1);
    advance(1.5);
    EXPECT_FLOAT_EQ(find("paste")->getPositionX(), -200);
    EXPECT_EQ(field("touchLock"), 1);
    advance(0.5);
    EXPECT_EQ(field("touchLock"), 0);
    expectAt("bandage1", kBandage1Home);
    // The paste is off the canvas: where it stood (below the bandage) nothing takes it again.
    tapAt({kPasteHome.x, 170});
    EXPECT_EQ(field("toolStep"), 6);
    EXPECT_EQ(field("touchLock"), 0);
}

TEST_F(HandCareToolTest, ABandageLetGoShortFliesHomeTheSecondToItsSetUpHeight) {
    playTasks(7);
    drag(where("bandage1"), {400, 400}, 10);
    EXPECT_EQ(field("bandage1State"), 0);
    EXPECT_THAT(effects(), Contains("return_tool.mp3"));
    EXPECT_FALSE(shown("bandage1Pointer"));
    advance(0.6);
    expectAt("bandage1", kBandage1Home);
    EXPECT_EQ(field("touchLock"), 0);

    putOnBandage1();
    expectAt("bandage2", kBandage2Arrival);
    drag(where("bandage2"), {300, 300}, 10);
    advance(0.6);
    EXPECT_EQ(field("bandage2State"), 0);
    expectAt("bandage2", kBandage2Home);
    // Just inside the square round its target, it goes on.
    drag(where("bandage2"), {kBandage2Target.x + 30, kBandage2Target.y - 30}, 10);
    EXPECT_EQ(field("bandage2State"), 2);
}

TEST_F(HandCareToolTest, TheFinishedRoomHasNoNextButtonAndLeavesByTheLevelButton) {
    playTasks(8);
    EXPECT_THAT(effects(), Contains("cheer.mp3"));
    EXPECT_EQ(field("touchLock"), 1);
    tapAt(where("levelButton"));
    EXPECT_EQ(open_check, 1);
}

}  // namespace

// The water lands inside the shower's washing box, on the hand: held still over the palm, and
// carried along while the finger sweeps across it.
TEST_F(HandCareToolTest, TheShowersWaterLandsInsideItsWashingBox) {
    hold(where("shower"));
    expectJetInside("showerWater", "toolHit", {560, 230}, 400);
    EXPECT_EQ(field("showerState"), 1);
}

// After the room's own completion the whole game is celebrated, and the celebration stays: the
// room's cheer first, then a fanfare and the words; rays, a trophy, twinkles and a hint at the
// level button come after every node the room had; the twinkles never run out and the level
// button, pulsing, still leads out.
TEST_F(HandCareToolTest, TheWholeGameEndsWithACelebrationThatStays) {
    playTasks(8);
    const eng::Node* room = find("levelButton")->getParent();
    const std::vector<std::string> before = childNames(room);
    ASSERT_THAT(effects(), Contains("cheer.mp3"));
    EXPECT_THAT(effects(), Not(Contains("finale.mp3")));
    advance(3);
    const std::vector<std::string> after = childNames(room);
    ASSERT_EQ(after.size(), before.size() + 4);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << "added after";
    EXPECT_THAT(std::vector<std::string>(after.end() - 4, after.end()),
                ElementsAre("finaleRays", "finaleTrophy", "finaleSparkles", "finalePointer"));
    ASSERT_EQ(effectTimes("finale.mp3").size(), 1u);
    ASSERT_EQ(effectTimes("you_did_it.mp3").size(), 1u);
    EXPECT_GT(effectTimes("finale.mp3")[0], effectTimes("cheer.mp3")[0]);
    EXPECT_GT(effectTimes("you_did_it.mp3")[0], effectTimes("finale.mp3")[0]);
    EXPECT_EQ(where("finaleTrophy"), (eng::Vec2{512, 400}));

    advance(60);
    EXPECT_GE(find("finaleTrophy")->getScale(), 1.0f);
    EXPECT_GT(dynamic_cast<eng::ParticleSystem*>(find("finaleSparkles"))->getParticleCount(), 20);
    EXPECT_TRUE(shown("finalePointer"));
    std::set<float> levelScales;
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        levelScales.insert(find("levelButton")->getScale());
    }
    EXPECT_GT(levelScales.size(), 10u) << "the level button pulses";
    tapAt(where("levelButton"));
    EXPECT_EQ(open_check, 1);
}
