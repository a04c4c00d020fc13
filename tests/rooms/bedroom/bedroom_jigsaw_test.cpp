// The wall and lamp jigsaws, and the trays of closed pop-ups: their thumbs' boxes are compared
// with touches as they stand, so a closed pop-up's tray places still answer, and a tool taken
// together with a hidden thumb must still finish its task.

#include <gmock/gmock.h>

#include "bedroom_fixture.h"

using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

class BedroomJigsawTest : public BedroomTest {};

}  // namespace

TEST_F(BedroomJigsawTest, ATouchOnAClosedTrayPlaceTakesItsThumbAndLocksTouches) {
    waitForTheBin();
    clearRecord();
    // Bare floor over the closed lamp pop-up's first tray place.
    hold(bed::kLampThumb[1]);
    EXPECT_THAT(effects(), ElementsAre("button_touch.mp3"));
    EXPECT_EQ(field("lampThumbState", 1), 1);
    EXPECT_EQ(field("touchLock"), 1);
    moveTo({500, 400});
    expectAt("lampThumb[1]", bed::kLampThumb[1]);
    clearRecord();
    letGo({500, 400});
    EXPECT_THAT(effects(), ElementsAre("return_tool.mp3"));
    EXPECT_EQ(field("lampThumbState", 1), 0);
    advance(0.5);
    EXPECT_EQ(field("touchLock"), 0);
    expectAt("lampThumb[1]", bed::kLampThumb[1]);
}

TEST_F(BedroomJigsawTest, AClosedTraysThumbIsTakenButNeverMovesOrPlaces) {
    waitForTheBin();
    // The wrapper lies on the closed wall pop-up's first tray place: one touch takes both.
    hold(bed::kRubbish[3]);
    EXPECT_EQ(field("floorDustState", 3), 1);
    EXPECT_EQ(field("wallThumbState", 1), 1);
    // Over the thumb's target, in the pop-up's own space as the test compares it: nothing.
    moveTo({714.816956f, 579.600403f});
    expectAt("wallThumb[1]", bed::kWallThumb[1]);
    EXPECT_EQ(field("wallPiecesPlaced"), 0);
    EXPECT_FALSE(shown("wallPiece[1]"));
    // The wrapper goes into the bin all the same.
    moveTo(bed::kOverTheBin);
    EXPECT_EQ(field("floorDustState", 3), 2);
    clearRecord();
    letGo(bed::kOverTheBin);
    EXPECT_THAT(effects(), ElementsAre("return_tool.mp3"));
    EXPECT_EQ(field("wallThumbState", 1), 0);
    EXPECT_EQ(find("wallThumb[1]")->getScale(), 0.9f);
    advance(0.8);
    expectAt("wallThumb[1]", bed::kWallThumb[1]);
    EXPECT_EQ(field("touchLock"), 0);
    // And the room goes on: the rest of the rubbish, then the mop.
    for (int i : {1, 2, 4}) binRubbish(i);
    EXPECT_EQ(field("binCount"), 5);
    advance(1.3);
    expectAt("mop", bed::kMopHome);
}

TEST_F(BedroomJigsawTest, AHiddenThumbTakenWithTheMopLeavesItsHandOverAlone) {
    playTasks(1);
    // Low on the mop's handle, on the closed lamp pop-up's third tray place.
    const eng::Vec2 take{900, 300};
    hold(take);
    ASSERT_EQ(field("mopState"), 1);
    ASSERT_EQ(field("lampThumbState", 3), 1);
    for (int j = 1; j <= 2; ++j)
        rubUntil(bed::kMopOver[j], [j] { return finished(entry("water", j)); });
    ASSERT_EQ(field("mopState"), 3);
    letGo(bed::kMopOver[2]);
    EXPECT_EQ(field("lampThumbState", 3), 0);
    // The lock stays until the broom's hand-over lifts it.
    advance(1.4);
    EXPECT_EQ(field("touchLock"), 1);
    advance(0.2);
    EXPECT_EQ(field("touchLock"), 0);
    advance(0.5);
    expectAt("broom", bed::kBroomHome);
    expectAt("lampThumb[3]", bed::kLampThumb[3]);
    sweepFloor();
    EXPECT_EQ(field("broomState"), 3);
}

TEST_F(BedroomJigsawTest, OpeningTheWallRaisesTheHeaderAndGrowsThePopUp) {
    playTasks(5);
    clearRecord();
    tapAt(bed::kWallHole);
    EXPECT_THAT(effects(), ElementsAre("button_touch.mp3", "popup_on.mp3"));
    EXPECT_FALSE(shown("wallHolePointer"));
    EXPECT_EQ(find("levelButton")->getLocalZOrder(), 21);
    EXPECT_EQ(find("moreButton")->getLocalZOrder(), 21);
    EXPECT_EQ(field("touchLock"), 1);
    advance(0.5);
    EXPECT_EQ(find("wallPopup")->getScale(), 1);
    expectAt("wallPopup", {0, 0});
    EXPECT_EQ(field("touchLock"), 0);
    // Tapping the hole again does nothing: its hint is gone.
    clearRecord();
    tapAt(bed::kWallHole);
    EXPECT_THAT(effects(), ::testing::Not(Contains("popup_on.mp3")));
}

TEST_F(BedroomJigsawTest, AThumbOnAnotherTargetKeepsFollowingTheFinger) {
    playTasks(5);
    openWall();
    hold(bed::kWallThumb[1]);
    // Dragged, it grows to its full size over its piece's places.
    moveTo(bed::kWallPiece[2]);
    EXPECT_EQ(find("wallThumb[1]")->getScale(), 1);
    EXPECT_EQ(find("wallThumb[1]")->getLocalZOrder(), 5);
    EXPECT_EQ(field("wallThumbState", 1), 1);
    moveTo({600, 300});
    expectAt("wallThumb[1]", {600, 300});
    EXPECT_EQ(field("wallPiecesPlaced"), 0);
    moveTo(bed::kWallPiece[1]);
    EXPECT_EQ(field("wallThumbState", 1), 2);
    EXPECT_EQ(field("wallPiecesPlaced"), 1);
    letGo(bed::kWallPiece[1]);
    advance(0.5);
    expectAt("wallThumb[1]", bed::kWallPiece[1]);
    EXPECT_FALSE(shown("wallThumb[1]"));
    EXPECT_TRUE(shown("wallPiece[1]"));
    // The sparkle on the placed piece marks it rewarded.
    EXPECT_EQ(field("wallThumbState", 1), 3);
    EXPECT_EQ(bursts("flower_right.plist"), 1);
}

TEST_F(BedroomJigsawTest, HeldThumbsWaitForTheirPopUpToFinishGrowing) {
    playTasks(6);
    // On the lamp's left edge, where lamp thumb 5's tray place reaches: the tap that opens the
    // pop-up takes that thumb too.
    const eng::Vec2 both{250, 430};
    hold(both);
    ASSERT_EQ(field("lampThumbState", 5), 1);
    // Away from its target, so that it only follows.
    const eng::Vec2 away{200, 600};
    advance(0.25);
    moveTo(away);
    expectAt("lampThumb[5]", bed::kLampThumb[5]);
    advance(0.25);
    ASSERT_EQ(find("lampPopup")->getScale(), 1);
    moveTo(away);
    expectAt("lampThumb[5]", away);
    EXPECT_EQ(find("lampThumb[5]")->getLocalZOrder(), 20);
    moveTo(bed::kLampThumbLands[5]);
    EXPECT_EQ(field("lampPiecesPlaced"), 1);
    letGo(bed::kLampThumbLands[5]);
}

TEST_F(BedroomJigsawTest, TheLastWallPieceClosesThePopUpAndOffersTheLamp) {
    playTasks(5);
    openWall();
    for (int i = 1; i <= 3; ++i) placeWallPiece(i);
    clearRecord();
    drag(bed::kWallThumb[4], bed::kWallPiece[4], 10);
    EXPECT_EQ(field("wallPiecesPlaced"), 6);
    EXPECT_FALSE(shown("wallHole"));
    advance(1.55);
    EXPECT_EQ(find("wallPopup")->getScale(), 0);
    expectAt("wallPopup", {-210, 214.800232f});
    EXPECT_THAT(effects(), Contains("close_popup.mp3"));
    EXPECT_THAT(effects(), Contains("Change_Sound.mp3"));
    EXPECT_EQ(opacity("lamp"), 254);
    EXPECT_EQ(bursts("cleanParticles.plist"), 8) << "seven dirt pieces before, the wall now";
    EXPECT_FALSE(shown("lampPointer"));
    advance(0.2);
    EXPECT_TRUE(shown("lampPointer"));
}

TEST_F(BedroomJigsawTest, TheMendedLampLightsAndTheToysRise) {
    playTasks(6);
    openLamp();
    for (int i = 1; i <= 4; ++i) placeLampPiece(i);
    EXPECT_THAT(fields("lampThumbState"), ElementsAre(3, 3, 3, 3, 0));
    clearRecord();
    hold(bed::kLampThumb[5]);
    moveTo(bed::kLampThumbLands[5]);
    EXPECT_EQ(field("lampPiecesPlaced"), 6);
    letGo(bed::kLampThumbLands[5]);
    advance(1.2);
    EXPECT_EQ(sprite("bulb")->imageFile(), "bedroom_bulb_off.png");
    advance(0.15);
    EXPECT_EQ(sprite("bulb")->imageFile(), "bedroom_bulb_ON.png");
    EXPECT_EQ(sprite("lamp")->imageFile(), "bedroom_Lamp.png");
    EXPECT_EQ(sprite("lampCrack")->imageFile(), "Lamp_Jigsaw_Lamp_crack.png");
    advance(0.2);
    EXPECT_EQ(find("lampPopup")->getScale(), 0);
    EXPECT_EQ(opacity("lamp"), 253);
    advance(2.0);
    expectAt("toyLayer", {0, 0});
    for (int i = 1; i <= 3; ++i) expectAt(entry("toy", i), bed::kToyShelf[i]);
    EXPECT_EQ(effectTimes("woosh.mp3").size(), 4u);
}

TEST_F(BedroomJigsawTest, AToysShadowShowsOnlyWhileItIsHeld) {
    playTasks(7);
    EXPECT_FALSE(shown("toyShadow[3]"));
    clearRecord();
    hold(bed::kToyShelf[3]);
    EXPECT_THAT(effects(), ElementsAre("pick_up_dust.mp3"));
    EXPECT_TRUE(shown("toyShadow[3]"));
    EXPECT_TRUE(shown("toyPointer[3]"));
    moveTo({600, 300});
    letGo({600, 300});
    EXPECT_FALSE(shown("toyShadow[3]"));
    EXPECT_FALSE(shown("toyPointer[3]"));
    advance(0.5);
    // It rose to x 686.87 but comes back to 686.
    expectAt("toy[3]", {686, 85.200218f});
    hold({686, 85.2f});
    moveTo(bed::kToyShadow[3]);
    EXPECT_EQ(field("toyState", 3), 2);
    EXPECT_EQ(field("lastToy"), 3);
    EXPECT_FALSE(shown("toyPointer[3]"));
    letGo(bed::kToyShadow[3]);
    advance(0.5);
    expectAt("toy[3]", bed::kToyShadow[3]);
    EXPECT_FALSE(shown("toyShadow[3]"));
    EXPECT_EQ(bursts("start.plist"), 1);
}
