// The whole bedroom by touches alone, from set-up to the kitchen, each task checked where it
// ends: its state fields, where its tools went and what is on offer next. Toy 4, its shadow
// and pointer, the window dirt and cushion 3 never show on the canvas.

#include <gmock/gmock.h>

#include <functional>

#include "bedroom_fixture.h"
#include "shell/app_globals.h"

using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// Plays a table of steps in order within one test, so all of them share a single bedroom. Each
// step plays one task through the fixture's helper and then compares the fields and nodes it left;
// a task that ends wrongly can therefore upset the steps after it too. The stray-node check runs
// before the first task and again after each one, which ties a node that shows too early to the
// task that brought it.
class BedroomPlaythroughTest : public BedroomTest {
  protected:
    static void expectNothingStrayShows() {
        for (const char* name :
             {"toy[4]", "toyShadow[4]", "toyPointer[4]", "windowDirt", "panelButton[3]"})
            EXPECT_FALSE(onCanvas(name)) << name;
    }
};

// Steps are matched to playTask by position alone: the first entry is checked after playTask(1),
// so a new or moved entry must follow the fixture's numbering.
struct Step {
    const char* task;
    std::function<void()> check;
};

}  // namespace

TEST_F(BedroomPlaythroughTest, EveryTaskInOrderEndsWithTheNextButtonAndTheKitchen) {
    const std::vector<Step> steps = {
        {"rubbish",
         [] {
             EXPECT_THAT(fields("floorDustState"), ElementsAre(2, 2, 2, 2));
             // Four bits leave the count at 5, so it can't be read as the number of bits binned.
             EXPECT_EQ(field("binCount"), 5);
             for (int i = 1; i <= 4; ++i) EXPECT_FALSE(shown(entry("floorDust", i)));
             expectAt("mop", bed::kMopHome);
         }},
        {"puddles",
         [] {
             EXPECT_EQ(field("mopState"), 3);
             for (int j = 1; j <= 2; ++j) {
                 EXPECT_EQ(opacity(entry("water", j)), 0);
                 EXPECT_TRUE(finished(entry("water", j)));
             }
             EXPECT_EQ(find("mop")->getPositionX(), 1200);
             expectAt("broom", bed::kBroomHome);
         }},
        {"floor",
         [] {
             EXPECT_EQ(field("broomState"), 3);
             EXPECT_TRUE(finished("floorDirt"));
             expectAt("towel", bed::kTowelHome);
         }},
        {"mirror",
         [] {
             EXPECT_EQ(field("towelState"), 2);
             EXPECT_EQ(opacity("mirrorDirt"), 0);
             EXPECT_EQ(find("towel")->getPositionX(), -200);
             expectAt("duster", bed::kDusterHome);
         }},
        {"cobwebs",
         [] {
             EXPECT_EQ(field("dusterState"), 3);
             for (int k = 1; k <= 3; ++k) EXPECT_TRUE(finished(entry("web", k)));
             EXPECT_TRUE(shown("wallHolePointer"));
         }},
        {"wall",
         [] {
             EXPECT_THAT(fields("wallThumbState"), ElementsAre(3, 3, 3, 3));
             // Four pieces end at 6 here, and the lamp's five end at 6 as well.
             EXPECT_EQ(field("wallPiecesPlaced"), 6);
             EXPECT_FALSE(shown("wallHole"));
             EXPECT_EQ(find("wallPopup")->getScale(), 0);
             EXPECT_TRUE(shown("lampPointer"));
         }},
        {"lamp",
         [] {
             EXPECT_THAT(fields("lampThumbState"), ElementsAre(3, 3, 3, 3, 3));
             EXPECT_EQ(field("lampPiecesPlaced"), 6);
             EXPECT_EQ(sprite("bulb")->imageFile(), "bedroom_bulb_ON.png");
             EXPECT_EQ(sprite("lamp")->imageFile(), "bedroom_Lamp.png");
             // The lamp's opacity doubles as a progress mark: 254 once the wall is mended, 253
             // once the lamp is.
             EXPECT_EQ(opacity("lamp"), 253);
             expectAt("toyLayer", {0, 0});
         }},
        {"toys",
         [] {
             // Toy 1 ends at 3 and the others at 2, though all three lie on their shadows.
             EXPECT_THAT(fields("toyState"), ElementsAre(3, 2, 2));
             EXPECT_EQ(field("lastToy"), 3);
             for (int i = 1; i <= 3; ++i) {
                 expectAt(entry("toy", i), bed::kToyShadow[i]);
                 EXPECT_FALSE(shown(entry("toyShadow", i)));
             }
             expectAt("toyLayer", {0, -768});
             expectAt("nextButton", bed::kNextDone);
         }},
    };
    waitForTheBin();
    expectNothingStrayShows();
    int task = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.task);
        playTask(++task);
        step.check();
        expectNothingStrayShows();
        // A lock left on here would keep the next task's touches from being answered.
        EXPECT_EQ(field("touchLock"), 0);
    }
    EXPECT_THAT(effects(), Contains("cheer.mp3"));
    EXPECT_NE(find("completionParticles"), nullptr);

    tapAt(bed::kNextDone);
    // The tap itself sets the level, before another frame runs; the loading screen is up one frame
    // later.
    EXPECT_EQ(Which_Level, 3);
    frames(1);
    EXPECT_EQ(screenName(), "Loading_AD");
    advance(7.5);
    EXPECT_EQ(screenName(), "Kitchen_Cleaning_View");
}
