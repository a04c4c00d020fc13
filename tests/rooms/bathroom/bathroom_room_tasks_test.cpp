// The tasks played in the room itself: the items in their one order, an item let go short, the
// puddles' and the stain's steps, letting a tool go, and the back key in the middle of a drag.

#include <gmock/gmock.h>

#include "bathroom_fixture.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "shell/app_globals.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

class BathroomRoomTasksTest : public BathroomTest {};

// A place on the floor that is no item's shadow.
constexpr eng::Vec2 kShortOfTheShelf{250, 250};
// The exit pop-up's No.
constexpr eng::Vec2 kExitNo{900, 450};

// Before each item is placed, every later one is dragged all the way from its start to its own
// place, so a wrong pick-up would end in a placing and not go unseen. With item 2 next, for
// example, items 3 and 4 are tried while item 1 is already away.
TEST_F(BathroomRoomTasksTest, ItemsCanBeTakenOnlyInOrderOneToFour) {
    for (const bath::ItemCase& c : bath::kItems) {
        SCOPED_TRACE(c.item);
        // Every later item is on the floor but its hint is hidden: touching it does nothing.
        for (const bath::ItemCase& later : bath::kItems) {
            if (later.item <= c.item) continue;
            clearRecord();
            hold(later.from);
            moveTo(later.place);
            letGo(later.place);
            EXPECT_THAT(effects(), IsEmpty());
            EXPECT_EQ(field("itemState", later.item), 0);
            EXPECT_EQ(field("touchLock"), 0);
        }
        const std::string next = "itemPointer[" + std::to_string(c.item + 1) + "]";
        hold(c.from);
        EXPECT_EQ(field("itemState", c.item), 1);
        moveTo(c.place);
        // The state is read before the finger lifts: reaching the place is what puts the item
        // away, and the letGo() below only ends the touch.
        EXPECT_EQ(field("itemState", c.item), c.item == 4 ? 3 : 2) << "4 calls the mop";
        letGo(c.place);
        advance(0.4);
        EXPECT_FALSE(shown(next)) << "the next hint waits half a second";
        advance(0.2);
        EXPECT_TRUE(shown(next));
        EXPECT_EQ(field("touchLock"), 0);
    }
    EXPECT_THAT(fields("itemState"), ElementsAre(2, 2, 2, 3));
    // The hint that placing item 4 shows is the parked fifth one.
    expectAt("itemPointer[5]", {2000, 20000});
}

// The mop waits below the canvas before its task; a touch there is no finger's and takes nothing.
TEST_F(BathroomRoomTasksTest, ATouchBelowTheCanvasDoesNotTakeTheParkedMop) {
    hold({500, -40});
    moveTo({650, 370});
    EXPECT_EQ(field("mopState"), 0);
    EXPECT_EQ(field("touchLock"), 0);
    letGo({650, 370});
    EXPECT_THAT(effects(), IsEmpty());
}

TEST_F(BathroomRoomTasksTest, ItemLetGoShortFliesHomeAndItsHintReturnsHalfASecondLater) {
    const bath::ItemCase& c = bath::kItems[0];
    hold(c.from);
    EXPECT_TRUE(shown("itemShadow[1]"));
    EXPECT_TRUE(shown("shadowPointer[1]"));
    EXPECT_FALSE(shown("itemPointer[1]"));
    moveTo(kShortOfTheShelf);
    clearRecord();
    letGo(kShortOfTheShelf);
    EXPECT_THAT(effects(), ElementsAre("return_tool.mp3"));
    EXPECT_EQ(field("itemState", 1), 0);
    EXPECT_FALSE(shown("itemShadow[1]")) << "the shadow goes at once";
    EXPECT_FALSE(shown("shadowPointer[1]"));

    // letGo() cleared the item's state at once, but touchLock stays 1 during the flight. The
    // checks at 0.45 s and 0.5 s pin the landing, the hint and the unlocking to the same moment.
    advance(0.45);
    EXPECT_FALSE(shown("itemPointer[1]"));
    EXPECT_EQ(field("touchLock"), 1);
    advance(0.05);
    EXPECT_TRUE(shown("itemPointer[1]"));
    expectAt("item[1]", c.from);
    EXPECT_EQ(field("touchLock"), 0);

    hold(c.from);
    EXPECT_EQ(field("itemState", 1), 1) << "it can be taken again";
}

TEST_F(BathroomRoomTasksTest, OnlyPlacingTheFourthItemCallsTheMopIn) {
    constexpr eng::Vec2 kMopWaiting{482.25351f, -250};
    for (int i = 1; i <= 3; ++i) {
        clearRecord();
        putItemAway(i);
        // Longer than the second between placing item 4 and the mop's call, so a call made for
        // items 1 to 3 would have sounded by now.
        advance(1.5);
        expectAt("mop", kMopWaiting);
        EXPECT_THAT(effects(), Not(Contains("woosh.mp3"))) << "item " << i;
    }
    clearRecord();
    putItemAway(4);  // 0.6 s
    EXPECT_EQ(field("itemState", 4), 3);
    // The 0.6 s inside putItemAway() count too: 0.6 + 0.35 = 0.95 s is still short of the second,
    // and 0.1 s more makes 1.05 s.
    advance(0.35);
    EXPECT_THAT(effects(), Not(Contains("woosh.mp3")));
    advance(0.1);
    EXPECT_THAT(effects(), Contains("woosh.mp3")) << "a second after the placing";
    advance(0.5);
    expectAt("mop", bath::kMopHome);
}

TEST_F(BathroomRoomTasksTest, PuddleLosesTwoPerContactAndTheContactThatFinds19FinishesIt) {
    playTasks(1);
    hold(where("mop"));
    EXPECT_EQ(sound("mopSoundId"), eng::EffectState::Paused) << "silent until it scrubs";
    EXPECT_TRUE(shown("waterDustPointer[1]"));
    const eng::Vec2 finger = mopFingerOver(1);
    moveTo(finger);
    EXPECT_EQ(opacity("waterDust[1]"), 253);
    EXPECT_EQ(sound("mopSoundId"), eng::EffectState::Playing);
    EXPECT_FALSE(shown("waterDustPointer[1]"));
    // 255 - 2 = 253 after the first contact, and 117 more take off 234, which leaves 19. The last
    // of them found 21 and took its two as usual, so the finish depends on the opacity a contact
    // finds, not on what it leaves.
    rub(finger, 117);
    EXPECT_EQ(opacity("waterDust[1]"), 19);
    EXPECT_EQ(find("waterDust[1]")->getRotation(), 0);

    clearRecord();
    moveTo(finger);
    EXPECT_EQ(opacity("waterDust[1]"), 0);
    // At opacity 19 this was still 0, so the rotation marks a finished puddle, not a faint one.
    EXPECT_EQ(find("waterDust[1]")->getRotation(), 1);
    EXPECT_THAT(effects(), ElementsAre("Change_Sound.mp3"));
    EXPECT_EQ(sound("mopSoundId"), eng::EffectState::Paused);
    EXPECT_EQ(bursts("cleanParticles.plist"), 1);
    expectAt("waterDustPointer[1]", {2000, 2000});
    EXPECT_EQ(field("mopState"), 1) << "three puddles are left";

    // Rubbing the finished puddle only sounds the mop again.
    clearRecord();
    rub(finger, 3);
    EXPECT_EQ(sound("mopSoundId"), eng::EffectState::Playing);
    EXPECT_EQ(opacity("waterDust[1]"), 0);
    EXPECT_EQ(bursts("cleanParticles.plist"), 1);
    for (int other = 2; other <= 4; ++other)
        EXPECT_EQ(opacity("waterDust[" + std::to_string(other) + "]"), 255);
    advance(0.2);
    // The mop's loop picks up again without a new entry, so the record, cleared before the
    // rubbing, holds just the compliment.
    EXPECT_EQ(effects().size(), 1u) << "one compliment, 0.2 s after the puddle went";
}

TEST_F(BathroomRoomTasksTest, StainLosesOnePerPassFourPerMoveAndThePassBelowTwentyEndsTheTask) {
    playTasks(2);
    hold(where("towel"));
    EXPECT_TRUE(shown("towelPointer")) << "it shows the stain while the towel is held";
    const eng::Vec2 stain = where("tubStain");
    moveTo(stain);
    EXPECT_EQ(opacity("tubStain"), 251);
    EXPECT_EQ(sound("towelSoundId"), eng::EffectState::Playing);
    EXPECT_FALSE(shown("towelPointer"));
    // One move makes four passes of one each: 58 moves take 232 from 251 and leave 19. The last
    // pass found 20 and did not end the task; the next one finds 19 and does.
    rub(stain, 58);
    EXPECT_EQ(opacity("tubStain"), 19);
    EXPECT_EQ(field("towelState"), 1);

    // The burst count outlives clearRecord(), as the puddle test shows, so the bursts of the
    // earlier tasks are measured first and the new one is counted on top.
    const int placed = bursts("puzzleExplosion.plist");
    clearRecord();
    moveTo(stain);
    EXPECT_EQ(field("towelState"), 2);
    EXPECT_EQ(opacity("tubStain"), 0);
    EXPECT_EQ(find("tubStain")->getRotation(), 1);
    EXPECT_EQ(count("audio:StopAll"), 1);
    EXPECT_THAT(effects(), ElementsAre("Change_Sound.mp3")) << "the other passes do nothing";
    EXPECT_EQ(bursts("puzzleExplosion.plist"), placed + 1);
    rub(stain, 2);
    EXPECT_THAT(effects(), ElementsAre("Change_Sound.mp3"));
    letGo(stain);
    EXPECT_THAT(effects(), ElementsAre("Change_Sound.mp3")) << "the towel has gone, no return";
}

// One tool, with the number of tasks to play until it is on offer, the place it flies back to, and
// the names of the fields that hold its state and its sound id.
struct LetGoCase {
    const char* tool;
    int tasksBefore;
    eng::Vec2 home;
    const char* stateField;
    const char* soundField;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LetGoCase; failures then name the tool instead of dumping bytes.
void PrintTo(const LetGoCase& c, std::ostream* out) {
    *out << c.tool;
}

class LetGoTest : public BathroomTest, public ::testing::WithParamInterface<LetGoCase> {};

TEST_P(LetGoTest, LettingTheToolGoStopsEveryEffectAndItFliesHome) {
    const LetGoCase& c = GetParam();
    playTasks(c.tasksBefore);
    hold(where(c.tool));
    moveTo({600, 500});
    ASSERT_EQ(field(c.stateField), 1);
    // A looping effect that has nothing to do with the tool: it would play on if letting go
    // stopped only the tool's own sound. It starts before clearRecord() so that its file name
    // stays out of effects().
    const unsigned bystander = eng::AudioEngine::instance().playEffect("woosh.mp3", true);
    clearRecord();
    letGo({600, 500});
    EXPECT_EQ(eng::AudioEngine::instance().effectState(bystander), eng::EffectState::None);
    EXPECT_EQ(sound(c.soundField), eng::EffectState::None);
    EXPECT_EQ(count("audio:StopAll"), 1);
    EXPECT_THAT(effects(), ElementsAre("return_tool.mp3"));
    EXPECT_EQ(field(c.stateField), 0);
    advance(0.5);
    expectAt(c.tool, c.home);
    EXPECT_EQ(field("touchLock"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Bathroom, LetGoTest,
    ::testing::Values(LetGoCase{"mop", 1, bath::kMopHome, "mopState", "mopSoundId"},
                      LetGoCase{"towel", 2, bath::kTowelHome, "towelState", "towelSoundId"}));

TEST_F(BathroomRoomTasksTest, BackKeyInTheMiddleOfADragAndNoGiveTheRoomBackAsItStood) {
    const bath::ItemCase& c = bath::kItems[0];
    hold(c.from);
    moveTo(kShortOfTheShelf);
    keyBack();
    ASSERT_NE(find("exitPopup"), nullptr);
    EXPECT_TRUE(eng::Director::instance().isPaused());
    // The finger lifts while the room is frozen: the item is let go but stands still.
    letGo(kShortOfTheShelf);
    EXPECT_EQ(field("itemState", 1), 0);
    const float bob = find("shadowPointer[2]")->getPositionY();
    advance(1.0);
    expectAt("item[1]", kShortOfTheShelf);
    EXPECT_FALSE(shown("itemPointer[1]"));
    // The lock stays on because the flight home, which ends in clearing it, is frozen with the
    // room.
    EXPECT_EQ(field("touchLock"), 1);
    EXPECT_EQ(find("shadowPointer[2]")->getPositionY(), bob);

    tapAt(kExitNo);
    EXPECT_EQ(open_check, 0);
    // The frozen second did not count: the flight and the hint's delay still need their half
    // second from here.
    advance(0.5);
    expectAt("item[1]", c.from);
    EXPECT_TRUE(shown("itemPointer[1]"));
    EXPECT_EQ(field("touchLock"), 0);
    putItemAway(1);
    EXPECT_EQ(field("itemState", 1), 2) << "and the task goes on";
}

}  // namespace
