// The first five tasks: the rubbish into the bin, the mop, the broom, the towel and the duster,
// each reached by touches from the opening.

#include <gmock/gmock.h>

#include "bedroom_fixture.h"

using ::testing::Contains;
using ::testing::DoubleNear;
using ::testing::ElementsAre;

namespace {

// Drives each tool by touches and checks how its dirt fades, when its hints and sound switch, and
// how the next tool is handed over. Set-up waits for the bin, so a test starts with touches free.
// A later tool is reached by running the earlier helpers in task order: rubbish, puddles, floor,
// mirror. Contact counts are exact, so a change to a fading rate or a finishing threshold shows up
// as a different number of moves.
class BedroomRoomTasksTest : public BedroomTest {
  protected:
    void SetUp() override {
        BedroomTest::SetUp();
        waitForTheBin();
    }
};

}  // namespace

TEST_F(BedroomRoomTasksTest, RubbishTouchingTheBinsBackFallsInAtOnce) {
    hold(bed::kRubbish[2]);
    clearRecord();
    // Still short of the bin: it follows the finger.
    moveTo({700, 150});
    expectAt("floorDust[2]", {700, 150});
    moveTo(bed::kOverTheBin);
    EXPECT_EQ(field("floorDustState", 2), 2);
    EXPECT_EQ(field("binCount"), 1);
    EXPECT_THAT(effects(), Contains("item_dust.mp3"));
    // One step below the bin's front, so the front is drawn over the bit as it falls in.
    EXPECT_EQ(find("floorDust[2]")->getLocalZOrder(), find("binFront")->getLocalZOrder() - 1);
    EXPECT_FALSE(shown("binPointer"));
    EXPECT_EQ(bursts("dust_bin_pa.plist"), 1);
    // The finger goes on; the binned bit does not, and is not sent back when it lifts.
    moveTo({600, 300});
    letGo({600, 300});
    advance(0.75);
    expectAt("floorDust[2]", bed::kBinMouth);
    EXPECT_FALSE(shown("floorDust[2]"));
    EXPECT_EQ(field("touchLock"), 0);
}

TEST_F(BedroomRoomTasksTest, TheFourthBitSendsTheBinAwayAndBringsTheMop) {
    // The first three go in before the record is cleared, so the sounds counted below start with
    // the fourth bit.
    for (int i = 1; i <= 3; ++i) binRubbish(i);
    clearRecord();
    drag(bed::kRubbish[4], bed::kOverTheBin, 10);
    EXPECT_EQ(field("binCount"), 5);
    advance(2.1);
    EXPECT_EQ(find("binBack")->getPositionX(), 1200);
    EXPECT_EQ(find("binFront")->getPositionX(), 1200);
    expectAt("mop", bed::kMopHome);
    EXPECT_EQ(effectTimes("woosh.mp3").size(), 2u);
}

// Bit 4 lies clear of the closed pop-ups' trays.
TEST_F(BedroomRoomTasksTest, RubbishLetGoShortFliesHome) {
    hold(bed::kRubbish[4]);
    moveTo({600, 400});
    clearRecord();
    letGo({600, 400});
    EXPECT_THAT(effects(), ElementsAre("return_tool.mp3"));
    EXPECT_EQ(field("floorDustState", 4), 0);
    advance(0.5);
    expectAt("floorDust[4]", bed::kRubbish[4]);
    EXPECT_EQ(field("touchLock"), 0);
}

TEST_F(BedroomRoomTasksTest, APuddleUnderTheMopGoesOnItsSixtiethMove) {
    binAllRubbish();
    hold(bed::kTakeMop);
    EXPECT_EQ(field("mopState"), 1);
    EXPECT_TRUE(shown("waterPointer[1]"));
    // Taking the mop readies its sound but leaves it paused; it plays once the head is on a
    // puddle.
    EXPECT_EQ(sound("floorToolSoundId"), eng::EffectState::Paused);
    // The head follows 35 left of and 200 below the finger.
    moveTo(bed::kMopOver[1]);
    expectAt("mopHit", bed::kMopOver[1] + eng::Vec2{-35, -200});
    // Each pass takes 2, so a move takes 4: 255 - 4 = 251. At that rate 59 moves leave 255 - 236 =
    // 19, and the sixtieth finishes the puddle.
    EXPECT_EQ(opacity("water[1]"), 251) << "two wiping passes in every move";
    EXPECT_FALSE(shown("waterPointer[1]"));
    EXPECT_TRUE(shown("waterPointer[2]"));
    EXPECT_EQ(sound("floorToolSoundId"), eng::EffectState::Playing);
    // The 1 is the move already made above, which wiped the puddle too.
    EXPECT_EQ(1 + rubUntil(bed::kMopOver[1], [] { return finished("water[1]"); }), 60);
    EXPECT_EQ(opacity("water[1]"), 0);
    EXPECT_EQ(opacity("water[2]"), 255);
    // A finished puddle's hint is moved far off as well as hidden.
    EXPECT_EQ(find("waterPointer[1]")->getPosition(), (eng::Vec2{2000, 2000}));
}

TEST_F(BedroomRoomTasksTest, DryPuddlesSendTheMopAwayAndBringTheBroom) {
    binAllRubbish();
    hold(bed::kTakeMop);
    for (int j = 1; j <= 2; ++j)
        rubUntil(bed::kMopOver[j], [j] { return finished(entry("water", j)); });
    // The state changes while the finger is still down; the hand-over is timed from the let-go
    // that follows.
    EXPECT_EQ(field("mopState"), 3);
    letGo(bed::kMopOver[2]);
    advance(1.45);
    // Checked on both sides of the change: the lock is still on 1.45 s after the let-go and off by
    // 1.55 s.
    EXPECT_EQ(field("touchLock"), 1);
    advance(0.1);
    EXPECT_EQ(field("touchLock"), 0);
    EXPECT_EQ(find("mop")->getPositionX(), 1200);
    advance(0.5);
    expectAt("broom", bed::kBroomHome);
}

TEST_F(BedroomRoomTasksTest, TheBroomHandsOverInTheMoveThatSweepsTheLastDirt) {
    binAllRubbish();
    mopPuddles();
    hold(bed::kTakeBroom);
    EXPECT_TRUE(shown("broomPointer"));
    int moves = 0;
    // The loop watches the dirt, not the broom's state, so the state check after it proves that
    // both change in the same move. The limit of 200 turns dirt that stops fading into a failed
    // count instead of an endless loop.
    while (opacity("floorDirt") != 0 && moves < 200) {
        moveTo(bed::kSweepAt);
        ++moves;
    }
    // 119 fits a loss of 2 a move: 118 moves lower 255 to 19, and the next one finishes it.
    EXPECT_EQ(moves, 119);
    EXPECT_EQ(field("broomState"), 3);
    expectAt("broomHit", bed::kSweepAt + eng::Vec2{0, -105});
    letGo(bed::kSweepAt);
    advance(1.55);
    expectAt("towel", bed::kTowelHome);
    EXPECT_EQ(field("touchLock"), 0);
}

TEST_F(BedroomRoomTasksTest, TheTowelsHintAndSoundFollowWhetherItIsOnTheMirror) {
    binAllRubbish();
    mopPuddles();
    sweepFloor();
    hold(bed::kTakeTowel);
    // This is the first of the 237 contacts counted below; the move off the mirror adds none.
    moveTo(bed::kWipeAt);
    EXPECT_FALSE(shown("towelPointer"));
    EXPECT_EQ(sound("wipeSoundId"), eng::EffectState::Playing);
    moveTo({600, 300});
    EXPECT_TRUE(shown("towelPointer"));
    EXPECT_EQ(sound("wipeSoundId"), eng::EffectState::Paused);
    // 236 contacts lower it to 19; the next finishes it.
    EXPECT_EQ(1 + rubUntil(bed::kWipeAt, [] { return field("towelState") == 2; }), 237);
    EXPECT_EQ(opacity("mirrorDirt"), 0);
    EXPECT_FALSE(shown("towelPointer"));
    letGo(bed::kWipeAt);
    advance(1.0);
    EXPECT_EQ(find("towel")->getPositionX(), -200);
    advance(0.55);
    expectAt("duster", bed::kDusterHome);
}

TEST_F(BedroomRoomTasksTest, ACobwebsHintHidesAtTheDustersFirstTouch) {
    binAllRubbish();
    mopPuddles();
    sweepFloor();
    wipeMirror();
    hold(bed::kTakeDuster);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(shown(entry("webPointer", k)));
    moveTo(bed::kDustWeb2);
    EXPECT_FALSE(shown("webPointer[2]"));
    moveTo({700, 300});
    // Unlike the towel's hint, a cobweb's does not come back when the tool moves off it.
    EXPECT_FALSE(shown("webPointer[2]"));
    EXPECT_TRUE(shown("webPointer[1]"));
    letGo({700, 300});
    // Gives the duster time to fly home and the lock time to lift, so that dustWebs can take it
    // again.
    advance(0.6);
    dustWebs();
    EXPECT_EQ(field("dusterState"), 3);
    EXPECT_TRUE(shown("wallHolePointer"));
    EXPECT_EQ(find("duster")->getPositionX(), 1200);
}

// A tool let go short of finishing: it sounds its return, its hints hide, it flies home and
// the lock lifts once it is there.
struct LetGoCase {
    // The node's name, and also the suffix of the test's name, so it must be unique and hold just
    // letters, digits or underscores.
    const char* tool;
    // How many tasks to play first so that this tool is on offer: 1 for the mop, 4 for the duster.
    int tasksBefore;
    eng::Vec2 take;
    eng::Vec2 home;
    const char* state;
    const char* hint;
    eng::Vec2 away;  // where the tool touches none of its dirt
};

// Builds on the plain bedroom fixture, since playTasks brings the room from its opening to the
// tool under test.
class BedroomLetGoTest : public BedroomTest, public ::testing::WithParamInterface<LetGoCase> {};

TEST_P(BedroomLetGoTest, FliesHomeAndFreesTouches) {
    const LetGoCase& c = GetParam();
    playTasks(c.tasksBefore);
    hold(c.take);
    // Stops the case if the touch missed the tool; the checks after it would mean nothing.
    ASSERT_EQ(field(c.state), 1);
    moveTo(c.away);
    clearRecord();
    letGo(c.away);
    EXPECT_THAT(effects(), Contains("return_tool.mp3"));
    EXPECT_THAT(timeline, Contains("audio:StopAll"));
    EXPECT_EQ(field(c.state), 0);
    EXPECT_FALSE(shown(c.hint));
    // The lock holds during the flight, so nothing else can be taken before the tool is back.
    EXPECT_EQ(field("touchLock"), 1);
    advance(0.5);
    expectAt(c.tool, c.home);
    EXPECT_EQ(field("touchLock"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, BedroomLetGoTest,
    ::testing::Values(
        LetGoCase{
            "mop", 1, bed::kTakeMop, bed::kMopHome, "mopState", "waterPointer[1]", {600, 650}},
        LetGoCase{
            "broom", 2, bed::kTakeBroom, bed::kBroomHome, "broomState", "broomPointer", {600, 650}},
        LetGoCase{
            "towel", 3, bed::kTakeTowel, bed::kTowelHome, "towelState", "towelPointer", {600, 650}},
        LetGoCase{"duster",
                  4,
                  bed::kTakeDuster,
                  bed::kDusterHome,
                  "dusterState",
                  "webPointer[1]",
                  {800, 400}}),
    [](const auto& info) { return std::string(info.param.tool); });
