// What hand care shows right after set-up: its nodes in their order, the settings that double
// as marks, and that only the shower is on offer.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/scene_dump.h"
#include "handcare_fixture.h"
#include "rooms/hand/hand_view.h"

using namespace hand;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

namespace {

class HandCareSetUpTest : public HandCareTest {
  protected:
    // Names the hints of all the tools in the form the room's fields use: "budPointer*5" stands
    // for budPointer[1] to budPointer[5]. The tests below loop over this list, so a hint left out
    // here would go unchecked without a failure.
    static std::vector<std::string> pointers() {
        return expandNames({"showerPointer*4", "budPointer*5", "injectionPointer*3",
                            "cottonPointer*3", "icePointer*2", "sprayPointer*4", "pastePointer*2",
                            "bandage1Pointer", "bandage2Pointer"});
    }
};

TEST_F(HandCareSetUpTest, NodesAreMadeInTheOrderOfTheTableWithNoNextButton) {
    // The level button's parent is the room itself, so this lists the room's direct children.
    // ElementsAreArray wants the same names in the same order and number, so one extra node, such
    // as a next button, fails the test.
    EXPECT_THAT(childNames(find("levelButton")->getParent()),
                ElementsAreArray(expandNames({"background",
                                              "levelButton",
                                              "moreButton",
                                              "toolPanel",
                                              "hand",
                                              "iceFinger*2",
                                              "dirt*4",
                                              "budDirt*5",
                                              "pimpleBack*3",
                                              "pimple*3",
                                              "sprayMark*4",
                                              "cut*2",
                                              "shower",
                                              "showerWater",
                                              "showerInUse",
                                              "toolHit",
                                              "bud",
                                              "showerPointer*4",
                                              "budInUse",
                                              "budPointer*5",
                                              "injection",
                                              "syringe",
                                              "injectionPointer*3",
                                              "cottonPointer*3",
                                              "cotton",
                                              "ice",
                                              "icePointer*2",
                                              "iceInUse",
                                              "spray",
                                              "sprayPointer*4",
                                              "sprayInUse",
                                              "sprayJet",
                                              "paste",
                                              "pasteSpot*2",
                                              "pastePointer*2",
                                              "pasteInUse",
                                              "bandage1",
                                              "bandage2",
                                              "bandage1Pointer",
                                              "bandage2Pointer"})));
    // 4 + 5 + 3 + 3 + 2 + 4 + 2 hints for the seven tools and one for each bandage make 25. This
    // guards the loops over pointers() against a shortened list.
    EXPECT_EQ(pointers().size(), 25u);
}

TEST_F(HandCareSetUpTest, EveryPointerIsHiddenAndPointsDownButTheSidewaysOne) {
    for (const std::string& pointer : pointers()) {
        EXPECT_FALSE(shown(pointer)) << pointer;
        // The hints are turned a quarter to point down; budPointer[2] alone keeps its picture
        // unturned.
        EXPECT_EQ(find(pointer)->getRotation(), pointer == "budPointer[2]" ? 0 : -90) << pointer;
    }
    // The order test lists these three among their neighbours as they were made, so it would not
    // notice if their raised z order were lost.
    for (const char* raised : {"icePointer[1]", "sprayPointer[4]", "pastePointer[2]"})
        EXPECT_EQ(find(raised)->getLocalZOrder(), 10) << raised;
}

// Several settings here are read later as state and not only as looks, so changing a start value
// can change which marks count as treated.
TEST_F(HandCareSetUpTest, MarksToolsAndStateStartAsTheRoomReadsThem) {
    for (int k = 1; k <= 2; ++k) {
        // Scale 0 keeps an untreated spot out of sight although its opacity is full. Treating a
        // cut lowers the opacity to 253 or 254, so 255 has to mean untouched.
        EXPECT_EQ(find(entry("pasteSpot", k))->getScaleX(), 0);
        EXPECT_EQ(opacity(entry("pasteSpot", k)), 255);
    }
    // Visible but parked off the left edge: being shown does not mean being on offer, so the
    // position is checked as well.
    EXPECT_TRUE(shown("syringe"));
    expectAt("syringe", {-200, 300.000305f});
    // This node is the shower's washing box. It is not drawn, yet its scale still matters because
    // it sets how far the washing reaches.
    EXPECT_EQ(find("toolHit")->getScaleX(), 3);
    EXPECT_FALSE(shown("toolHit"));
    // The shower is left out because the fixture's wait has already brought it into the panel.
    for (const char* tool :
         {"bud", "injection", "cotton", "ice", "spray", "paste", "bandage1", "bandage2"})
        EXPECT_FLOAT_EQ(find(tool)->getPositionX(), -200) << tool;
    // Zero is the untouched state from which the later tests count: showerState, for one, goes to
    // 1 while the shower is held and ends at 2. For the sound ids it means that no loop has been
    // started.
    for (const char* name :
         {"touchLock", "showerState", "budState", "injectionState", "pimplesInjected", "toolStep",
          "bandage1State", "bandage2State", "showerSoundId", "budSoundId", "cottonSoundId",
          "iceSoundId", "spraySoundId"})
        EXPECT_EQ(field(name), 0) << name;
}

// Before the fixture's wait: the shower is still on its way in.
class HandCareArrivalTest : public HandCareSetUpTest {
  protected:
    // Calls GameTest::SetUp() directly and so passes over the one in HandCareTest, whose 1.1 s
    // wait would leave the shower already at home.
    void SetUp() override {
        GameTest::SetUp();
        enterRoom(Hand_View::createScene(), "Hand_View");
    }
};

TEST_F(HandCareArrivalTest, TheShowerGlidesInWithItsSwooshAndNoHintShows) {
    // The waits add up: still parked at 0.45 s, the swoosh out by 0.55 s, at home by 1.05 s. The
    // fixture's 1.1 s wait rests on this timetable, so a slower arrival would need a longer wait
    // there.
    advance(0.45);
    EXPECT_FLOAT_EQ(find("shower")->getPositionX(), -200);
    EXPECT_THAT(effects(), Not(Contains("woosh.mp3")));
    advance(0.1);
    EXPECT_THAT(effects(), Contains("woosh.mp3").Times(1));
    advance(0.5);
    expectAt("shower", kShowerHome);
    for (const std::string& pointer : pointers()) EXPECT_FALSE(shown(pointer)) << pointer;
}

}  // namespace
