// The whole kitchen by touches alone, from set-up to the next button and on to the bathroom,
// each task checked where it ends: its state fields, where its tools went and what is on offer
// next.

#include <gmock/gmock.h>

#include <functional>

#include "engine/progress_timer.h"
#include "kitchen_fixture.h"
#include "shell/app_globals.h"

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;

namespace {

// Plays the kitchen's eleven tasks in order by touches, checks the room after each, then taps the
// next button and follows the change of screen to the bathroom. One room serves the whole run, so
// each check reads what all the tasks so far have left behind, and the recorded particle bursts
// add up from step to step. The steps sit in a table whose order has to match the task numbers
// that playTask takes. After each check the touch lock must be back at 0, because the next task
// starts with a fresh touch.
class KitchenPlaythroughTest : public KitchenTest {};

// One row of the run: the label shown when a check fails, and the checks made once that task has
// been played. The lambdas capture nothing, so they can call only static helpers of the fixture,
// not its instance members.
struct Step {
    const char* task;
    std::function<void()> check;
};

TEST_F(KitchenPlaythroughTest, EveryTaskInOrderEndsWithTheNextButton) {
    // Row n, counted from 0, is checked after playTask(n + 1), so a row added, dropped or moved
    // here puts every later check against the wrong task.
    const std::vector<Step> steps = {
        {"rubbish",
         [] {
             EXPECT_THAT(fields("dustItemState"), Each(2));
             // The count ends at 8 although there are seven pieces, so it is not simply the number
             // of pieces binned.
             EXPECT_EQ(field("binCount"), 8);
             for (int i = 1; i <= 7; ++i) {
                 EXPECT_FALSE(shown(dustItem(i)));
                 EXPECT_EQ(find(dustItem(i))->getLocalZOrder(), 1) << "between the bin's halves";
             }
             EXPECT_FALSE(shown("binPointer"));
             // An x of -200 is off the canvas to the left, where the tools also wait before their
             // turn; both halves have to leave together.
             EXPECT_EQ(find("binFront")->getPositionX(), -200);
             EXPECT_EQ(find("binBack")->getPositionX(), -200);
             expectAt("mop", kitchen_places::kMopArrival);
         }},
        {"mop",
         [] {
             EXPECT_EQ(field("mopState"), 3);
             for (int i = 1; i <= 3; ++i) {
                 EXPECT_EQ(opacity(entry("mopDust", i)), 0);
                 EXPECT_TRUE(finished(entry("mopDust", i)));
                 EXPECT_FALSE(shown(entry("mopPointer", i)));
             }
             EXPECT_EQ(find("mop")->getPositionX(), -200);
             expectAt("backgroundTowel", kitchen_places::kBackgroundTowelHome);
         }},
        {"grease",
         [] {
             EXPECT_EQ(field("backgroundTowelState"), 2);
             EXPECT_EQ(opacity("backgroundDust"), 0);
             EXPECT_EQ(find("backgroundTowel")->getPositionX(), -200);
             EXPECT_FALSE(shown("backgroundTowelPointer"));
             expectAt("cobwebTool", kitchen_places::kCobwebToolHome);
             // Bursts are counted from the start of the run, not per task: this is the first of
             // the five that the fridge towel's step expects.
             EXPECT_EQ(bursts("success.plist"), 1);
         }},
        {"cobwebs",
         [] {
             EXPECT_EQ(field("cobwebToolState"), 3);
             EXPECT_EQ(opacity("cobweb[2]"), 0);
             EXPECT_EQ(opacity("cobweb[3]"), 0);
             EXPECT_EQ(opacity("cobweb[1]"), 255) << "outside the canvas, untouched";
             EXPECT_EQ(find("cobwebTool")->getPositionX(), -200);
             EXPECT_TRUE(shown("basinHintPointer"));
         }},
        {"basin opened",
         [] {
             EXPECT_FALSE(shown("basinHintPointer"));
             expectAt("basinPopup", {0, 0});
             EXPECT_EQ(find("basinPopup")->getScale(), 1);
             expectAt("bottleThumb", kitchen_places::kBottleThumbHome);
             EXPECT_EQ(find("levelButton")->getLocalZOrder(), 2) << "above the pop-up";
             EXPECT_EQ(find("moreButton")->getLocalZOrder(), 2);
         }},
        {"bottle",
         [] {
             EXPECT_EQ(field("bottleState"), 4);
             EXPECT_FLOAT_EQ(
                 dynamic_cast<eng::ProgressTimer*>(find("basinLiquid"))->getPercentage(), 100);
             EXPECT_EQ(find("bottle")->getPositionX(), 1200);
             expectAt("brush", kitchen_places::kBrushHome);
         }},
        {"bubbles scrubbed",
         [] {
             EXPECT_EQ(field("brushState"), 3);
             EXPECT_EQ(field("bubblesBrushed"), 108);
             for (int i = 1; i <= 108; ++i) {
                 // Bubbles start at opacity 255; 254 marks one as already brushed, which is what
                 // keeps it from being counted twice.
                 EXPECT_EQ(opacity(bubble(i)), 254);
                 EXPECT_GE(find(bubble(i))->getScale(), 1) << "grown and pulsing";
             }
             // Each bubble takes 2 off the dirt when first brushed, so 108 bubbles leave 255 - 216
             // = 39. The dirt is still faintly there for the shower to wash away.
             EXPECT_EQ(opacity("basinDust"), 255 - 2 * 108);
             EXPECT_EQ(find("brush")->getPositionX(), -200);
             expectAt("shower", kitchen_places::kShowerHome);
         }},
        {"bubbles rinsed",
         [] {
             EXPECT_EQ(field("showerState"), 3);
             EXPECT_EQ(field("bubblesRinsed"), 108);
             EXPECT_EQ(field("basinRinsed"), 1);
             for (int i = 1; i <= 108; ++i) EXPECT_TRUE(finished(bubble(i))) << i;
             EXPECT_EQ(opacity("basinDust"), 0);
             // The pop-up shrinks back to scale 0 at the place it opened from, which hides
             // everything under it without changing the visibility of its children.
             EXPECT_EQ(find("basinPopup")->getScale(), 0);
             expectAt("basinPopup", kitchen_places::kBasinPopupAt);
             EXPECT_EQ(bursts("stepdoneparitcle.plist"), 1);
             expectAt("fridgeTowel", kitchen_places::kFridgeTowelHome);
         }},
        {"fridge towel",
         [] {
             EXPECT_EQ(field("fridgeTowelState"), 2);
             EXPECT_EQ(opacity("fridgeDust"), 0);
             EXPECT_EQ(find("fridgeDust")->getRotation(), 0) << "towelled dirt does not turn";
             EXPECT_EQ(find("fridgeTowel")->getPositionX(), 1200);
             EXPECT_TRUE(shown("fridgePointer"));
             EXPECT_EQ(bursts("success.plist"), 5) << "grease, pour, scrub, rinse, fridge";
         }},
        {"fridge opened",
         [] {
             EXPECT_TRUE(shown("fridgeOpen"));
             EXPECT_FALSE(shown("fridgePointer"));
             expectAt("fruitPanel", kitchen_places::kFruitPanelUp);
             for (int i = 1; i <= 5; ++i) EXPECT_TRUE(shown(fruitShadow(i)));
         }},
        {"fruit",
         [] {
             // A placed fruit stands at 2, as the last four entries show; the first entry ends at
             // 4 once the room is complete.
             EXPECT_THAT(fields("fruitState"), ElementsAre(4, 2, 2, 2, 2));
             EXPECT_EQ(field("lastFruit"), 5);
             for (int i = 1; i <= 5; ++i) {
                 expectAt(fruitDrag(i), kitchen_places::kShadowAt[i]);
                 EXPECT_FALSE(shown(fruitDrag(i))) << "the fridge closed over it";
             }
             EXPECT_FALSE(shown("fridgeOpen"));
             EXPECT_EQ(bursts("start.plist"), 5);
             EXPECT_NE(find("completionParticles"), nullptr);
             expectAt("nextButton", kitchen_places::kNextButtonDone);
         }},
    };
    for (size_t task = 0; task < steps.size(); ++task) {
        SCOPED_TRACE(steps[task].task);
        // The table counts from 0 and the tasks from 1, so row 0 plays task 1, the rubbish, and
        // row 10 plays task 11, the fruit.
        playTask(int(task) + 1);
        steps[task].check();
        EXPECT_EQ(field("touchLock"), 0);
    }
    EXPECT_THAT(effects(), Contains("cheer.mp3"));
    EXPECT_THAT(effects(), Contains("fridge_door_close.mp3"));

    tapAt(kitchen_places::kNextButtonDone);
    // The level number changes with the tap itself, before another frame runs; the loading screen
    // needs one frame, and the bathroom is expected 8 seconds after that.
    EXPECT_EQ(Which_Level, 4);
    frames(1);
    EXPECT_EQ(screenName(), "Loading_AD");
    advance(8.0);
    EXPECT_EQ(screenName(), "BathRoom_Cleaning_View");
}

}  // namespace
