// The whole garden by touches alone, from set-up to the bedroom, each task checked where it ends:
// its state fields, where its things went and what is on offer next.

#include <gmock/gmock.h>

#include <functional>

#include "garden_fixture.h"
#include "shell/app_globals.h"

using namespace garden_places;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

class GardenPlaythroughTest : public GardenTest {};

// One task of the playthrough: the name that labels its failures, and the check run as soon as its
// driver returns.
struct Step {
    const char* task;
    std::function<void()> check;
};

}  // namespace

TEST_F(GardenPlaythroughTest, EveryTaskInOrderEndsWithTheNextButtonAndTheBedroom) {
    // The order here must match playTask's numbers, because the loop below counts tasks from 1 and
    // never looks at the name.
    const std::vector<Step> steps = {
        {"litter",
         [] {
             EXPECT_THAT(fields("dustState"), Each(2));
             // Seven pieces give 8, not 7: the last one takes the count from 6 straight to 8.
             EXPECT_EQ(field("dustInBin"), 8);
             for (int i = 1; i <= 7; ++i) EXPECT_FALSE(shown(entry("litter", i)));
             EXPECT_EQ(find("binBack")->getPositionX(), -200);
             EXPECT_TRUE(shown("slideHint"));
         }},
        {"slide",
         [] {
             // A placed piece reads 2. The first entry also marks the finished puzzle, so it reads
             // 3 whichever piece came last.
             EXPECT_THAT(fields("pieceState"), ElementsAre(3, 2, 2, 2, 2));
             for (int i = 1; i <= 5; ++i) expectAt(entry("slidePiece", i), kSlidePlace[i]);
             EXPECT_TRUE(shown("slidePicture"));
             EXPECT_FALSE(shown("brokenSlide"));
             EXPECT_EQ(find("slidePopup")->getScale(), 0);
             EXPECT_TRUE(shown("potHint"));
         }},
        {"flower pots",
         [] {
             // As with the slide, the first entry turns from 2 to 3 once all three flowers are
             // planted.
             EXPECT_THAT(fields("flowerState"), ElementsAre(3, 2, 2));
             for (int i = 1; i <= 3; ++i) {
                 expectAt(entry("freshFlower", i), kWilted[i]);
                 EXPECT_FALSE(shown(entry("wiltedFlower", i)));
             }
             EXPECT_EQ(sprite("dirtyPot")->imageFile(), "pot_bg_clean.png");
             EXPECT_EQ(find("potPopup")->getScale(), 0);
             EXPECT_TRUE(shown("carHint"));
         }},
        {"car wash",
         [] {
             EXPECT_EQ(field("brushState"), 2);
             EXPECT_EQ(field("showerState"), 2);
             EXPECT_EQ(field("towelState"), 2);
             EXPECT_EQ(field("sprayState"), 2);
             EXPECT_EQ(field("bubblesBrushed"), 15);
             EXPECT_EQ(field("bubblesRinsed"), 15);
             EXPECT_EQ(field("dropsWiped"), 20);
             // Four of the eight scratches are enough to end the task; the two loops below pin
             // down which four, so a change of spray places or reach shows up here.
             EXPECT_EQ(field("scratchesSprayed"), 4);
             EXPECT_EQ(opacity("carDirt"), 0);
             // The garden's car keeps its old picture while the pop-up is open; the clean one is
             // checked after the closing.
             EXPECT_EQ(sprite("car")->imageFile(), "car_bg.png") << "muddy until it sparkles";
             for (int i : {1, 2, 3, 8}) EXPECT_TRUE(finished(entry("scratch", i))) << i;
             for (int i = 4; i <= 7; ++i) EXPECT_FALSE(finished(entry("scratch", i))) << i;
         }},
    };
    int task = 1;
    for (const Step& step : steps) {
        // The checks are expectations, not assertions, so a failed one lets the later tasks play
        // on, and this label tells which task it belongs to.
        SCOPED_TRACE(step.task);
        playTask(task++);
        step.check();
    }

    // The car pop-up closes and the room completes 3 s after the last scratch.
    advance(2.9);
    // At 2.9 s the pop-up is already shut and the car clean, but the room has not yet cheered.
    EXPECT_EQ(find("carPopup")->getScale(), 0);
    EXPECT_EQ(sprite("car")->imageFile(), "car_bg_clean.png");
    EXPECT_THAT(effects(), Not(Contains("cheer.mp3")));
    // This makes 3.6 s since the last scratch, enough for the cheer at about 3 s and for the next
    // button to come down to its place.
    advance(0.7);
    EXPECT_THAT(effects(), Contains("cheer.mp3"));
    expectAt("nextButton", kNextDone);

    tapAt(kNextDone);
    // One frame is enough for the tap to set the next level and bring up the loading screen, which
    // gives way to the bedroom within the 8 s below.
    frames(1);
    EXPECT_EQ(Which_Level, 2);
    EXPECT_EQ(screenName(), "Loading_AD");
    advance(8);
    EXPECT_EQ(screenName(), "Bedroom_Cleaning_View");
}
