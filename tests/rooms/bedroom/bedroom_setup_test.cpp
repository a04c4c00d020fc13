// The bedroom as set-up leaves it: its nodes in order, the opening sequence with its touch lock,
// the state fields in the dump, and what must never show.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "bedroom_fixture.h"
#include "shell/launch_settings.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Looks at the room straight after set-up, without waiting for the bin, so these tests see the
// closed pop-ups, the lock still on and the state fields at zero. The two helpers build the
// expected lists of child names, which are compared with the real children of the room, the
// pop-ups and the toy shelf. One test then runs the opening forward in steps and tries touches
// before and after the lock lifts.
class BedroomSetupTest : public BedroomTest {
  protected:
    // Names count from 1, as the room's own do: numbered("web", 3) gives web[1], web[2] and
    // web[3].
    static std::vector<std::string> numbered(const std::string& name, int count) {
        std::vector<std::string> names;
        for (int i = 1; i <= count; ++i) names.push_back(entry(name, i));
        return names;
    }
    // Appends the parts in the order given, so single nodes and numbered runs can be mixed in one
    // expected list.
    static std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }
};

}  // namespace

TEST_F(BedroomSetupTest, MakesEveryNodeInTableOrder) {
    eng::Node* room = find("background")->getParent();
    std::vector<std::string> names = childNames(room);
    // The match is on order and length alike, so a node added to the room, moved or dropped must
    // be changed here too.
    EXPECT_THAT(names,
                ElementsAreArray(joined({
                    {"background", "levelButton", "moreButton", "nextButton", "wallHole",
                     "wallHolePointer", "lampCrack", "bulb", "lamp", "mirrorDirt", "windowDirt"},
                    numbered("web", 3),
                    numbered("webPointer", 3),
                    {"floorDirt"},
                    numbered("water", 2),
                    numbered("waterPointer", 2),
                    numbered("floorDust", 4),
                    {"binBack", "binFront", "binPointer", "mop", "mopHit", "broom", "broomHit",
                     "broomPointer", "towel", "towelPointer", "duster", "lampPopup", "lampPointer",
                     "wallPopup", "toyLayer"},
                    numbered("toyShadow", 4),
                    numbered("toy", 4),
                    numbered("toyPointer", 4),
                })));
    // The two pop-ups differ in order: the lamp's thumbs come before its pieces, the wall's after
    // them.
    EXPECT_THAT(childNames(find("lampPopup")),
                ElementsAreArray(joined({{"lampBack", "lampShadow", "lampOutline"},
                                         numbered("lampThumb", 5),
                                         numbered("lampPiece", 5),
                                         numbered("lampTarget", 5)})));
    EXPECT_THAT(childNames(find("wallPopup")),
                ElementsAreArray(joined({{"wallBack"},
                                         numbered("wallPiece", 4),
                                         numbered("wallThumb", 4),
                                         numbered("wallTarget", 4)})));
    EXPECT_THAT(childNames(find("toyLayer")),
                ElementsAreArray(joined({{"toyPanel"}, numbered("panelButton", 4)})));
}

TEST_F(BedroomSetupTest, PlacesWhatTheOpeningNeeds) {
    // The pop-ups are collapsed onto what opens them; the toy shelf waits a screen below.
    EXPECT_EQ(find("lampPopup")->getScale(), 0);
    EXPECT_EQ(find("wallPopup")->getScale(), 0);
    EXPECT_EQ(find("wallPopup")->getLocalZOrder(), 20);
    expectAt("lampPopup", {-230, 70});
    // The wall pop-up shrinks back to this same point when it closes.
    expectAt("wallPopup", {-210, 214.800232f});
    expectAt("toyLayer", {0, -768});
    // The hit areas: the mop's head 10 x 2 times the picture, the broom's 4 x 1 anchored at 0.7.
    EXPECT_EQ(find("mopHit")->getScaleX(), 10);
    EXPECT_EQ(find("mopHit")->getScaleY(), 2);
    EXPECT_EQ(find("broomHit")->getScaleX(), 4);
    EXPECT_EQ(find("broomHit")->getAnchorPoint(), (eng::Vec2{0.7f, 0.5f}));
    EXPECT_EQ(find("mop")->getAnchorPoint(), (eng::Vec2{0.7f, 0.5f}));
    EXPECT_FALSE(shown("mopHit"));
    EXPECT_FALSE(shown("broomHit"));
    // Toy 2 and its cushion stand 199 points right of toy 1 and its cushion.
    EXPECT_EQ(find("toy[2]")->getPositionX() - find("toy[1]")->getPositionX(), 199);
    EXPECT_EQ(find("panelButton[2]")->getPositionX() - find("panelButton[1]")->getPositionX(), 199);
    // A thumb rests in its tray at 0.9 and grows to full size when it is dragged.
    EXPECT_EQ(find("wallThumb[1]")->getScale(), 0.9f);
    EXPECT_EQ(find("toyPanel")->getRotation(), 90);
}

TEST_F(BedroomSetupTest, TheBinComesInWhileTouchesWait) {
    setLaunchSettings({.parentalGate = false});  // a host with a gate of its own
    EXPECT_EQ(field("touchLock"), 1);
    // The header answers at once.
    advance(0.3);
    clearRecord();
    tapAt({181.182968f, 684.600464f});
    // The lock is still on at this point, so the call shows that the header's buttons do not wait
    // for it.
    EXPECT_THAT(adCalls(), ElementsAre("moreApps"));
    // A touch on the rubbish in the first 1.5 s takes nothing.
    advance(0.7);
    // About 1.0 s into the opening, while the bin is on its way in. Both a tap and a whole drag
    // are tried, and neither may change a state or move a bit.
    tapAt(bed::kRubbish[1]);
    hold(bed::kRubbish[2]);
    moveTo({600, 300});
    letGo({600, 300});
    EXPECT_THAT(fields("floorDustState"), ElementsAre(0, 0, 0, 0));
    expectAt("floorDust[2]", bed::kRubbish[2]);
    EXPECT_THAT(effectTimes("woosh.mp3"), ElementsAre(::testing::DoubleNear(1.0, 0.02)));
    advance(0.55);
    // The steps add up to 0.3 + 0.7 + 0.55 = 1.55 s, just past the 1.5 s for which touches wait.
    EXPECT_EQ(field("touchLock"), 0);
    // Both halves of the bin must stop at the same point, or its front would not line up with its
    // back.
    expectAt("binBack", {871.66217f, 13.200177f});
    expectAt("binFront", {871.66217f, 13.200177f});
    EXPECT_TRUE(shown("binPointer"));
    // Now the rubbish answers.
    hold(bed::kRubbish[1]);
    EXPECT_EQ(field("floorDustState", 1), 1);
}

// Reading the fields by name also proves that the dump lists them. The array lengths matter as
// well: toyState has three entries although the room makes four toy nodes.
TEST_F(BedroomSetupTest, ShowsEveryStateFieldInTheDump) {
    EXPECT_THAT(fields("floorDustState"), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(fields("wallThumbState"), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(fields("lampThumbState"), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(fields("toyState"), ElementsAre(0, 0, 0));
    for (const char* name :
         {"binCount", "mopState", "broomState", "towelState", "dusterState", "floorToolSoundId",
          "wipeSoundId", "wallPiecesPlaced", "lampPiecesPlaced", "lastToy"})
        EXPECT_EQ(field(name), 0) << name;
}
