// The edge cases that decide whether the kitchen can be finished: the one order of the tasks,
// tools let go short, the wiping threshold and the finishing contact, the looped sounds never
// left running, the bottle on the hint, the bubbles counted once, the fruit only on their own
// shadows, and the completion running once.

#include <gmock/gmock.h>

#include <cmath>

#include "kitchen_fixture.h"
#include "rooms/kitchen/kitchen_cleaning_view.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

class KitchenTasksTest : public KitchenTest {
  protected:
    static Kitchen_Cleaning_View* room() { return screen<Kitchen_Cleaning_View>(); }
};

// A place on the floor away from the bin.
constexpr eng::Vec2 kShortOfTheBin{500, 300};

// Binned in the move that reaches the bin, the finger still down and moving on.
TEST_F(KitchenTasksTest, APieceIsBinnedInTheMoveThatReachesTheBinAndIsNotLetGoAfter) {
    hold(kitchen_places::kDustItemAt[3]);
    EXPECT_EQ(field("dustItemState", 3), 1);
    EXPECT_THAT(effects(), ElementsAre("pick_up_dust.mp3"));
    moveTo({250, 200});
    EXPECT_EQ(field("dustItemState", 3), 1);
    moveTo(kitchen_places::kIntoTheBin);
    EXPECT_EQ(field("dustItemState", 3), 2);
    EXPECT_EQ(find("dustItem[3]")->getLocalZOrder(), 1) << "between the bin's halves";
    EXPECT_THAT(effects(), Contains("item_dust.mp3"));
    EXPECT_FALSE(shown("binPointer")) << "the bin hint ends with the first piece";
    EXPECT_EQ(bursts("dust_bin_pa.plist"), 1);
    clearRecord();
    moveTo(kShortOfTheBin);
    letGo(kShortOfTheBin);
    EXPECT_THAT(effects(), Not(Contains("return_tool.mp3"))) << "a binned piece is not let go";
    advance(0.8);
    // It jumped from the bin's mouth and back there, and hid.
    expectAt("dustItem[3]", kitchen_places::kBinnedAt);
    EXPECT_FALSE(shown("dustItem[3]"));
    EXPECT_EQ(field("binCount"), 1);
}

TEST_F(KitchenTasksTest, APieceLetGoShortFliesHomeAndTheLockLiftsWhenItIsThere) {
    hold(kitchen_places::kDustItemAt[1]);
    moveTo(kShortOfTheBin);
    clearRecord();
    letGo(kShortOfTheBin);
    EXPECT_THAT(effects(), ElementsAre("return_tool.mp3"));
    EXPECT_EQ(field("dustItemState", 1), 0);
    EXPECT_EQ(field("touchLock"), 1);
    advance(0.55);
    expectAt("dustItem[1]", kitchen_places::kDustItemAt[1]);
    EXPECT_EQ(field("touchLock"), 0);
}

// A later tool waits off the canvas: a touch where it will rest does not take it while the
// tasks before it are still to do (the tool on offer may lie there and be taken instead).
TEST_F(KitchenTasksTest, ATouchWhereALaterToolWillRestDoesNotTakeIt) {
    struct Gate {
        int played;         // tasks played before the touch
        const char* field;  // that tool's state
        eng::Vec2 home;
    };
    const Gate gates[] = {{0, "mopState", kitchen_places::kMopArrival},
                          {1, "backgroundTowelState", kitchen_places::kBackgroundTowelHome},
                          {2, "cobwebToolState", kitchen_places::kCobwebToolHome},
                          {3, "fridgeTowelState", kitchen_places::kFridgeTowelHome}};
    int played = 0;
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.field);
        while (played < gate.played) playTask(++played);
        hold(gate.home);
        EXPECT_EQ(field(gate.field), 0);
        letGo(gate.home);
        advance(0.6);
    }
}

TEST_F(KitchenTasksTest, TheBasinAndTheFridgeAnswerOnlyOnceTheirHintShows) {
    playTasks(3);
    clearRecord();
    tapAt(where("basinHit"));
    EXPECT_THAT(effects(), IsEmpty()) << "the cobwebs come first";
    EXPECT_EQ(find("basinPopup")->getScale(), 0);
    for (int task = 4; task <= 8; ++task) playTask(task);
    clearRecord();
    tapAt(kitchen_places::kFridgeDoor);
    EXPECT_THAT(effects(), IsEmpty()) << "the fridge towel comes first";
    EXPECT_FALSE(shown("fridgeOpen"));
    playTask(9);
    tapAt(kitchen_places::kFridgeDoor);
    EXPECT_THAT(effects(), Contains("fridge_door_open.mp3"));
    advance(2.4);
    clearRecord();
    tapAt(kitchen_places::kFridgeDoor);
    EXPECT_THAT(effects(), IsEmpty()) << "the fridge opens once";
}

// A stain loses 2 on each contact: 118 contacts take it to 19, the 119th finishes it once.
TEST_F(KitchenTasksTest, AStainFinishesOnTheContactThatFindsItBelowTwenty) {
    playTask(1);
    hold(where("mop"));
    const eng::Vec2 over = mopFingerOver(2);
    rub(over, 118);
    EXPECT_EQ(opacity("mopDust[2]"), 19);
    EXPECT_FALSE(finished("mopDust[2]"));
    EXPECT_EQ(sound("mopSoundId"), eng::EffectState::Playing) << "resumed on contact";
    clearRecord();
    rub(over, 1);
    EXPECT_EQ(opacity("mopDust[2]"), 0);
    EXPECT_TRUE(finished("mopDust[2]"));
    EXPECT_THAT(effects(), ElementsAre("Change_Sound.mp3"));
    EXPECT_EQ(sound("mopSoundId"), eng::EffectState::Paused) << "paused at the finish";
    expectAt("mopPointer[2]", {2000, 2000});
    EXPECT_EQ(bursts("cleanParticles.plist"), 1);
    rub(over, 5);
    EXPECT_EQ(bursts("cleanParticles.plist"), 1) << "finished once";
    EXPECT_EQ(field("mopState"), 1) << "two stains to go";
}

// The towel loses 1 on each contact: 236 contacts to 19, the 237th finishes the grease.
TEST_F(KitchenTasksTest, TheTowelNeedsTwoHundredAndThirtySixWipesAndOneMore) {
    playTasks(2);
    hold(where("backgroundTowel"));
    EXPECT_EQ(opacity("backgroundTowel"), 254) << "first pick marked";
    EXPECT_EQ(find("backgroundTowel")->getNumberOfRunningActions(), 0) << "no more pulse";
    EXPECT_EQ(sound("towelSoundId"), eng::EffectState::Paused);
    rub(kitchen_places::kOnTheGrease, 236);
    EXPECT_EQ(opacity("backgroundDust"), 19);
    EXPECT_EQ(field("backgroundTowelState"), 1);
    rub(kitchen_places::kOnTheGrease, 1);
    EXPECT_EQ(field("backgroundTowelState"), 2);
    EXPECT_EQ(opacity("backgroundDust"), 0);
    EXPECT_EQ(field("towelSoundId"), 0) << "its loop stopped";
}

// Only floor stains and cobwebs carry the finished turn; a towel's dirt is just cleared.
TEST_F(KitchenTasksTest, TowelledDirtIsClearedWithoutTheFinishedTurn) {
    playTasks(3);
    EXPECT_EQ(opacity("backgroundDust"), 0);
    EXPECT_EQ(find("backgroundDust")->getRotation(), 0);
    EXPECT_TRUE(finished("mopDust[1]"));
}

TEST_F(KitchenTasksTest, TheMopLetGoGoesToItsHomeNotWhereItCameInAndItsSoundStops) {
    playTask(1);
    hold(where("mop"));
    const int id = field("mopSoundId");
    EXPECT_NE(id, 0);
    EXPECT_EQ(sound("mopSoundId"), eng::EffectState::Paused) << "silent until it scrubs";
    rub(mopFingerOver(1), 3);
    EXPECT_EQ(sound("mopSoundId"), eng::EffectState::Playing);
    clearRecord();
    letGo(mopFingerOver(1));
    EXPECT_THAT(effects(), Contains("return_tool.mp3"));
    EXPECT_NE(sound("mopSoundId"), eng::EffectState::Playing);
    advance(0.6);
    expectAt("mop", kitchen_places::kMopHome);
    EXPECT_EQ(field("mopState"), 0);
    // Taken again, it starts a fresh loop and nothing of the first is left playing.
    hold(where("mop"));
    EXPECT_NE(field("mopSoundId"), id);
}

TEST_F(KitchenTasksTest, TheDusterLetGoStopsWobblingAndWobblesAgainWhenTakenAgain) {
    playTasks(3);
    hold(where("cobwebTool"));
    EXPECT_EQ(opacity("cobwebTool"), 254);
    EXPECT_NE(find("cobwebTool")->getActionByTag(1), nullptr);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(shown(entry("cobwebPointer", i)));
    advance(0.2);
    letGo(where("cobwebTool"));
    EXPECT_EQ(find("cobwebTool")->getActionByTag(1), nullptr);
    EXPECT_EQ(find("cobwebTool")->getRotation(), 0);
    EXPECT_EQ(opacity("cobwebTool"), 255);
    EXPECT_EQ(field("cobwebSoundId"), 0) << "its loop stopped by id";
    advance(0.6);
    hold(where("cobwebTool"));
    EXPECT_NE(find("cobwebTool")->getActionByTag(1), nullptr);
}

// The pour's loop and the brush's share one field: the brush's pick-up stops the paused pour
// loop before it starts its own, so no loop is left that nothing can stop.
TEST_F(KitchenTasksTest, TheBrushTakesOverTheBasinSoundWithoutLeavingThePourLooping) {
    playTasks(5);
    putBottleOnBasin();
    const int pourLoop = field("basinSoundId");
    EXPECT_EQ(sound("basinSoundId"), eng::EffectState::Paused);
    pour();
    EXPECT_EQ(sound("basinSoundId"), eng::EffectState::Paused) << "paused when the fill ends";
    hold(where("brush"));
    EXPECT_NE(field("basinSoundId"), pourLoop);
    EXPECT_EQ(eng::AudioEngine::instance().effectState(unsigned(pourLoop)), eng::EffectState::None);
    EXPECT_EQ(sound("basinSoundId"), eng::EffectState::Paused);
}

TEST_F(KitchenTasksTest, TheBottleIsPlacedOnTheHintAndPoursOnlyOnceItHasLanded) {
    playTasks(5);
    hold(where("bottleThumb"));
    EXPECT_TRUE(shown("basinPointer"));
    EXPECT_TRUE(shown("bottle"));
    EXPECT_FALSE(shown("bottleThumb"));
    // Anywhere the bottle's box meets the hint's, wherever the hint is in its bob.
    const eng::Rect hint = find("basinPointer")->getBoundingBox();
    const eng::Size bottle = find("bottle")->getBoundingBox().size;
    moveTo({hint.maxX() + bottle.width / 2 - 1, hint.midY()});
    EXPECT_EQ(field("bottleState"), 2);
    letGo(where("bottle"));
    clearRecord();
    tapAt(where("bottle"));
    EXPECT_THAT(effects(), IsEmpty()) << "still jumping";
    EXPECT_EQ(field("bottleState"), 2);
    advance(0.6);
    EXPECT_EQ(field("bottleState"), 3);
    expectAt("bottle", kitchen_places::kBottleOnBasin);
    tapAt(where("bottle"));
    EXPECT_EQ(field("bottleState"), 4);
    EXPECT_EQ(sound("basinSoundId"), eng::EffectState::Playing) << "pouring";
    advance(3.1);
    EXPECT_EQ(sound("basinSoundId"), eng::EffectState::Paused) << "as long as the fill";
}

TEST_F(KitchenTasksTest, TheBottleLetGoShortGoesBackToItsThumb) {
    playTasks(5);
    hold(where("bottleThumb"));
    moveTo(kShortOfTheBin);
    letGo(kShortOfTheBin);
    EXPECT_EQ(field("bottleState"), 0);
    EXPECT_FALSE(shown("basinPointer"));
    EXPECT_EQ(sound("basinSoundId"), eng::EffectState::Paused);
    advance(0.6);
    EXPECT_FALSE(shown("bottle"));
    EXPECT_TRUE(shown("bottleThumb"));
    putBottleOnBasin();
    EXPECT_EQ(field("bottleState"), 3);
}

// Each bubble counts once for the brush and once for the shower, however often it is met.
TEST_F(KitchenTasksTest, ABubbleIsCountedOnceEachForTheBrushAndTheShower) {
    playTasks(6);
    hold(where("brush"));
    const eng::Vec2 first = where(bubble(1));
    rub(first, 5);
    const int raised = field("bubblesBrushed");
    EXPECT_GT(raised, 0);
    EXPECT_EQ(opacity(bubble(1)), 254);
    EXPECT_EQ(opacity("basinDust"), 255 - 2 * raised);
    rub(first, 5);
    EXPECT_EQ(field("bubblesBrushed"), raised);
    brushStrokes();
    EXPECT_EQ(field("bubblesBrushed"), 108);
    EXPECT_EQ(field("brushState"), 3);
    letGo(where("brush"));
    advance(2.6);

    hold(where("shower"));
    EXPECT_EQ(find("shower")->isVisible(), false);
    EXPECT_TRUE(shown("showerInUse"));
    const eng::Vec2 water{first.x + 150, first.y - 40};
    rub(water, 1);
    const int rinsed = field("bubblesRinsed");
    EXPECT_GT(rinsed, 0);
    EXPECT_EQ(field("basinRinsed"), 1);
    EXPECT_EQ(opacity("basinDust"), 0) << "the first rinse washes the rest away";
    advance(0.4);
    rub(water, 3);
    EXPECT_EQ(field("bubblesRinsed"), rinsed) << "a rinsed bubble only shrinks again";
    clearRecord();
    letGo(water);
    EXPECT_EQ(field("showerState"), 0);
    EXPECT_THAT(effects(), Contains("return_tool.mp3"));
    expectAt("showerWater", {20000, 2000});
}

TEST_F(KitchenTasksTest, TheBrushHintStartsAtTheFirstPickUpAndIsOnlyHiddenWhenLetGo) {
    playTasks(6);
    EXPECT_TRUE(find("brushPointer")->isPaused());
    hold(where("brush"));
    EXPECT_FALSE(find("brushPointer")->isPaused());
    EXPECT_TRUE(shown("brushPointer"));
    letGo(where("brush"));
    EXPECT_FALSE(shown("brushPointer"));
    EXPECT_EQ(find("brushPointer")->getNumberOfRunningActions(), 1) << "its path runs on";
    advance(0.6);
    hold(where("brush"));
    EXPECT_FALSE(find("brushPointer")->isPaused());
}

// Fruit 4 on fruit 3's shadow and the other neighbours: never accepted but on its own.
TEST_F(KitchenTasksTest, AFruitOnANeighboursShadowIsNotAccepted) {
    playTasks(10);
    struct Neighbour {
        int fruit;
        int shadow;
    };
    for (const Neighbour n :
         {Neighbour{4, 3}, Neighbour{3, 4}, Neighbour{1, 2}, Neighbour{2, 1}, Neighbour{1, 3},
          Neighbour{3, 1}, Neighbour{2, 4}, Neighbour{4, 2}, Neighbour{5, 1}, Neighbour{1, 5}}) {
        SCOPED_TRACE(std::to_string(n.fruit) + " on " + std::to_string(n.shadow));
        hold(where(fruitThumb(n.fruit)));
        moveTo(where(fruitShadow(n.shadow)));
        EXPECT_EQ(field("fruitState", n.fruit), 1);
        letGo(where(fruitShadow(n.shadow)));
        advance(0.6);
        EXPECT_EQ(field("fruitState", n.fruit), 0);
    }
    // Let go, fruit 4 returns a little below where its thumb rose to.
    expectAt(fruitDrag(4), {687, 76});
    placeFruit(4);
    EXPECT_EQ(field("fruitState", 4), 2);
    EXPECT_EQ(field("lastFruit"), 4);
}

TEST_F(KitchenTasksTest, ATappedThumbShowsItsFruitForTheTapAndSendsItHome) {
    playTasks(10);
    tapAt(where(fruitThumb(2)));
    EXPECT_TRUE(shown(fruitDrag(2)));
    EXPECT_LT(find(fruitDrag(2))->getPositionY(), -150) << "where it waited, below the canvas";
    advance(0.6);
    EXPECT_FALSE(shown(fruitDrag(2)));
    EXPECT_TRUE(shown(fruitThumb(2)));
    expectAt(fruitDrag(2), {369, 80.400162f});
}

TEST_F(KitchenTasksTest, TheRoomCompletesOnceEvenIfTheFruitRewardRunsAgain) {
    playTasks(11);
    EXPECT_EQ(count("audio:Effect cheer.mp3"), 1);
    room()->Fruit_Partilce_Method(0);
    advance(2);
    EXPECT_EQ(count("audio:Effect cheer.mp3"), 1);
    EXPECT_EQ(count("audio:Effect fridge_door_close.mp3"), 1);
    EXPECT_THAT(fields("fruitState"), ElementsAre(4, 2, 2, 2, 2));
}

}  // namespace

// The water lands inside the shower's rinsing box, inside the basin: held still, and carried
// along while the finger sweeps across the foam.
TEST_F(KitchenTasksTest, TheShowersWaterLandsInsideItsRinsingBox) {
    playTasks(7);
    hold(where("shower"));
    expectJetInside("showerWater", "showerHit", {700, 330}, 400);
    EXPECT_EQ(field("showerState"), 1);
}

// The bottle pours as it goes round: at the end of every leg of its trip it lies with its spout
// at the basin's middle, and it stands upright again before it leaves.
TEST_F(KitchenTasksTest, TheBottleLiesPouringIntoTheBasinAllTheWayRound) {
    playTasks(5);
    putBottleOnBasin();
    tapAt(where("bottle"));
    const eng::Vec2 middle{528, 307};
    std::vector<float> turns;
    for (int leg = 0; leg < 6; ++leg) {
        advance(leg == 4 ? 0.4 : 0.5);
        const float turn = find("bottle")->getRotation();
        turns.push_back(turn);
        // The spout's way, clockwise from up, and the way to the middle.
        const float rad = turn * 3.14159265f / 180;
        const eng::Vec2 spout{std::sin(rad), std::cos(rad)};
        const eng::Vec2 at = where("bottle");
        const float far = std::hypot(middle.x - at.x, middle.y - at.y);
        const eng::Vec2 in{(middle.x - at.x) / far, (middle.y - at.y) / far};
        EXPECT_GT(spout.x * in.x + spout.y * in.y, 0.95f) << "leg " << leg << " at " << turn;
    }
    EXPECT_GT(turns.front() - turns.back(), 180) << "turned right round with the trip";
    advance(0.5);
    EXPECT_EQ(find("bottle")->getRotation(), 0);
}
