// What the garden shows right after set-up and in its first second: its nodes in their order,
// the locked start, the bin sliding in and what waits out of sight.

#include <gmock/gmock.h>

#include "garden_fixture.h"
#include "rooms/garden/garden_clean_view.h"
#include "shell/launch_settings.h"

using namespace garden_places;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

namespace {

// A test that starts the instant the room is made, before the fixture's first second.
class GardenStartTest : public RoomTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        enterRoom(Garden_Clean_View::createScene(), "Garden_Clean_View");
    }
};

class GardenSetUpTest : public GardenTest {};

}  // namespace

TEST_F(GardenStartTest, NodesAreMadeInTheirOrderEachPopupWithItsOwn) {
    EXPECT_THAT(childNames(find("levelButton")->getParent()),
                ElementsAreArray(
                    expandNames({"background", "car", "houseFront", "levelButton", "moreButton",
                                 "nextButton", "dirtyPot", "brokenSlide", "litter*7", "binBack",
                                 "binFront", "litterHint", "slideHint", "slidePopup",
                                 "slidePicture", "potHint", "potPopup", "carHint", "carPopup"})));
    EXPECT_THAT(childNames(find("slidePopup")),
                ElementsAreArray(expandNames({"slideBackdrop", "slidePanel", "slideTray",
                                              "slideShadow", "trayPiece*5", "slidePiece*5"})));
    EXPECT_THAT(
        childNames(find("potPopup")),
        ElementsAreArray(expandNames({"potBackdrop", "potPanel", "potTray", "pot*3",
                                      "wiltedFlower*3", "tapHint", "flowerThumb*3", "freshFlower*3",
                                      "plantTarget*3", "potPointer*3", "flowerHint"})));
    EXPECT_THAT(childNames(find("carPopup")),
                ElementsAreArray(expandNames(
                    {"carBackdrop", "carPanel",   "carTray",          "carBack",    "tyre",
                     "carFront",    "scratch*8",  "scratchPointer*8", "carDirt",    "waterDrop*19",
                     "bubble*14",   "brushThumb", "showerThumb",      "towelThumb", "sprayThumb",
                     "brush",       "shower",     "nozzle",           "showerJet",  "towel",
                     "spray",       "sprayJet"})));
}

TEST_F(GardenStartTest, OnlyTheHeaderAnswersInTheFirstSecondThenTheLitterHintRuns) {
    setLaunchSettings({.parentalGate = false});  // a host with a gate of its own
    EXPECT_EQ(field("touchLock"), 1);
    tapAt(kLitter[1]);
    tapAt({181.182968f, 674.600464f});  // the more button
    EXPECT_EQ(field("dustState", 1), 0);
    EXPECT_THAT(adCalls(), Contains("moreApps"));
    EXPECT_FALSE(shown("litterHint"));
    advance(1.05);
    EXPECT_EQ(field("touchLock"), 0);
    EXPECT_TRUE(shown("litterHint"));
    EXPECT_GT(find("litterHint")->getNumberOfRunningActions(), 0);
}

// The swoosh at 0.5 s starts the slide; back-in-out overshoots past the bin's place and settles
// there at 1 s.
TEST_F(GardenStartTest, TheBinWaitsHalfASecondThenSlidesInWithAnOvershoot) {
    advance(0.45);
    EXPECT_EQ(find("binBack")->getPositionX(), -200);
    EXPECT_THAT(effects(), Not(Contains("woosh.mp3")));
    advance(0.1);
    EXPECT_THAT(effects(), Contains("woosh.mp3"));
    float furthest = -200;
    for (int frame = 0; frame < 30; ++frame) {
        frames(1);
        furthest = std::max(furthest, find("binBack")->getPositionX());
    }
    EXPECT_GT(furthest, kBinIn.x + 30) << "it overshoots";
    expectAt("binBack", kBinIn);
    expectAt("binFront", kBinIn);
}

TEST_F(GardenSetUpTest, PopupsWaitClosedAndTheNextButtonAboveTheCanvas) {
    for (const char* popup : {"slidePopup", "potPopup", "carPopup"})
        EXPECT_EQ(find(popup)->getScale(), 0) << popup;
    expectAt("nextButton", {293, 1200.600464f});
    for (const char* hint : {"slideHint", "potHint", "carHint"}) EXPECT_FALSE(shown(hint));
    // The litter pulses on the lawn.
    const float before = find("litter[3]")->getScale();
    advance(0.25);
    EXPECT_NE(find("litter[3]")->getScale(), before);
}

TEST_F(GardenSetUpTest, TapsOnThePotOrTheCarBeforeTheirHintsDoNothing) {
    tapAt(kDirtyPot);
    tapAt(kCar);
    tapAt(kBrokenSlide);
    advance(0.6);
    for (const char* popup : {"slidePopup", "potPopup", "carPopup"})
        EXPECT_EQ(find(popup)->getScale(), 0) << popup;
    EXPECT_EQ(field("touchLock"), 0);
}
