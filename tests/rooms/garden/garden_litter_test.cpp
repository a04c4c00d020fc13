// The litter: one piece per touch where pieces stand close, a piece let go short, a piece into
// the bin, and the seventh, which sends the bin away and calls the slide.

#include <gmock/gmock.h>

#include "garden_fixture.h"

using namespace garden_places;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

class GardenLitterTest : public GardenTest {};

}  // namespace

// Pieces 1 and 6 stand 85 apart; even at the top of their pulse a touch just inside the edge of one
// facing the other takes that one alone.
TEST_F(GardenLitterTest, PiecesOneAndSixNeverGoTogether) {
    const auto atPulsePeak = [] {
        for (int i = 0; i < 60 && find("litter[1]")->getScale() < 1.099f; ++i) frames(1);
        ASSERT_GT(find("litter[1]")->getScale(), 1.099f);
        EXPECT_FALSE(find("litter[1]")
                         ->getBoundingBox()
                         .intersectsRect(find("litter[6]")->getBoundingBox()));
    };
    atPulsePeak();
    hold({kLitter[1].x, find("litter[1]")->getBoundingBox().minY() + 1});
    EXPECT_THAT(fields("dustState"), ElementsAre(1, 0, 0, 0, 0, 0, 0));
    letGo(kLitter[1]);
    advance(0.6);
    atPulsePeak();
    hold({kLitter[6].x, find("litter[6]")->getBoundingBox().maxY() - 1});
    EXPECT_THAT(fields("dustState"), ElementsAre(0, 0, 0, 0, 0, 1, 0));
}

TEST_F(GardenLitterTest, APieceLetGoAwayFromTheBinFliesBackAndTouchesUnlockHalfASecondLater) {
    drag(kLitter[2], {700, 500}, 5);
    EXPECT_EQ(field("dustState", 2), 0);
    EXPECT_THAT(effects(), Contains("return_tool.mp3"));
    EXPECT_EQ(field("touchLock"), 1);
    advance(0.55);
    EXPECT_EQ(field("touchLock"), 0);
    expectAt("litter[2]", kLitter[2]);
}

TEST_F(GardenLitterTest, APieceThatMeetsTheBinFallsInBetweenItsHalves) {
    drag(kLitter[4], kOnTheBin, 5);
    EXPECT_EQ(field("dustState", 4), 2);
    EXPECT_EQ(field("dustInBin"), 1);
    EXPECT_THAT(effects(), Contains("item_dust.mp3"));
    EXPECT_THAT(effects(), Not(Contains("return_tool.mp3")));
    EXPECT_EQ(find("litter[4]")->getLocalZOrder(), find("binFront")->getLocalZOrder() - 1);
    EXPECT_EQ(bursts("dust_bin_pa.plist"), 1);
    EXPECT_FALSE(shown("litterHint"));
    advance(0.75);
    EXPECT_FALSE(shown("litter[4]"));
    expectAt("litter[4]", kBinMouth);
    EXPECT_EQ(field("touchLock"), 0);
}

TEST_F(GardenLitterTest, OnlyTheSeventhPieceSendsTheBinAwayAndShowsTheSlidesHint) {
    for (int i = 1; i <= 6; ++i) dropLitter(i);
    EXPECT_EQ(field("dustInBin"), 6);
    expectAt("binBack", kBinIn);
    hold(kLitter[7]);
    moveTo(kOnTheBin);
    EXPECT_EQ(field("dustInBin"), 8);
    letGo(kOnTheBin);
    advance(1.4);
    EXPECT_FALSE(shown("slideHint"));
    advance(0.1);
    EXPECT_TRUE(shown("slideHint"));
    EXPECT_EQ(find("binBack")->getPositionX(), -200);
    EXPECT_EQ(find("binFront")->getPositionX(), -200);
}
