// The slide puzzle: each piece's snap window to the point, a piece on another's place, the top
// piece mending the garden's slide, and the burst that closes the puzzle.

#include <gmock/gmock.h>

#include <vector>

#include "garden_fixture.h"

using namespace garden_places;
using ::testing::Contains;

namespace {

class GardenSlideTest : public GardenTest {
  protected:
    // The litter comes first because the broken slide ignores taps until its hint shows.
    void SetUp() override {
        GardenTest::SetUp();
        clearLitter();
        openSlide();
    }
};

// One drop to try: the piece's number from 1, the point it is moved to, and whether it should snap
// there.
struct SnapCase {
    int piece;
    eng::Vec2 to;
    bool snaps;
};

class GardenSnapTest : public GardenSlideTest, public ::testing::WithParamInterface<SnapCase> {};

}  // namespace

// The window is the place plus and minus 20, edges included, in design units as they stand.
INSTANTIATE_TEST_SUITE_P(Edges, GardenSnapTest,
                         ::testing::Values(SnapCase{1, {327.042175f, 241.200287f}, true},
                                           SnapCase{1, {326.042175f, 241.200287f}, false},
                                           SnapCase{1, {347.042175f, 261.200287f}, true},
                                           SnapCase{1, {347.042175f, 262.200287f}, false},
                                           SnapCase{5, {670.816956f, 371.200287f}, true},
                                           SnapCase{5, {671.816956f, 371.200287f}, false},
                                           SnapCase{3, {512, 399.000366f}, false}));

// Piece 1 belongs at x 347.04, so 327.04 is exactly 20 away and snaps, while 326.04 is 21 away and
// does not. Piece 5 tries the opposite corner, right and below, and piece 3 a point 21 too low.
TEST_P(GardenSnapTest, APieceSnapsOnTheWindowsEdgeAndStaysHeldOnePointShort) {
    const SnapCase& c = GetParam();
    const std::string piece = entry("slidePiece", c.piece);
    hold(kTrayPiece[c.piece]);
    moveTo(c.to);
    // A piece's state is 0 in the tray, 1 in the hand and 2 on its place. It is read before the
    // finger lifts, because the snap happens during the move.
    EXPECT_EQ(field("pieceState", c.piece), c.snaps ? 2 : 1);
    if (!c.snaps) expectAt(piece, c.to);
    // The end of the touch finds a snapped piece placed and leaves it; it has hopped once on
    // its place.
    letGo(c.to);
    // Long enough for either ending: the hop of a snapped piece or the flight back to the tray.
    advance(0.6);
    EXPECT_EQ(field("pieceState", c.piece), c.snaps ? 2 : 0);
    if (c.snaps) expectAt(piece, kSlidePlace[c.piece]);
    EXPECT_EQ(shown(entry("trayPiece", c.piece)), !c.snaps);
}

TEST_F(GardenSlideTest, APieceLetGoOnAnotherPiecesPlaceFliesBackToTheTray) {
    hold(kTrayPiece[1]);
    // Place 2 lies about 87 to the right of place 1 and 89 above it, far outside piece 1's window,
    // so the piece stays held.
    moveTo(kSlidePlace[2]);
    EXPECT_EQ(field("pieceState", 1), 1);
    letGo(kSlidePlace[2]);
    EXPECT_EQ(field("pieceState", 1), 0);
    EXPECT_THAT(effects(), Contains("return_tool.mp3"));
    advance(0.55);
    expectAt("slidePiece[1]", kTrayPiece[1]);
    EXPECT_FALSE(shown("slidePiece[1]"));
    EXPECT_TRUE(shown("trayPiece[1]"));
}

TEST_F(GardenSlideTest, TheTopPieceMendsTheGardensSlideAtOnceTheBrokenOneGoesAtTheEnd) {
    // Piece 4 has the highest place, at y 520.8. Here it goes first, to show that the mended
    // picture depends on this piece alone and not on a complete puzzle.
    hold(kTrayPiece[4]);
    moveTo(kSlidePlace[4]);
    EXPECT_TRUE(shown("slidePicture"));
    EXPECT_TRUE(shown("brokenSlide"));
    letGo(kSlidePlace[4]);
    advance(0.6);
    // Every snap sparkles half a second later, with a compliment.
    EXPECT_EQ(bursts("flower_right.plist"), 1);
    // The broken slide goes only when all five are placed, and the 3 lands on piece 1's entry
    // although piece 5 came last.
    for (int i : {1, 2, 3, 5}) placeSlidePiece(i);
    EXPECT_FALSE(shown("brokenSlide"));
    EXPECT_EQ(field("pieceState", 1), 3);
}

TEST_F(GardenSlideTest, TheLevelAndMoreButtonsStayAboveThePopups) {
    EXPECT_EQ(find("levelButton")->getLocalZOrder(), 11);
    EXPECT_EQ(find("moreButton")->getLocalZOrder(), 11);
}

// An order of placing the five pieces, the burst its closing should show and the one it should
// not.
struct ClosingCase {
    std::vector<int> order;
    const char* burst;
    const char* notBurst;
};

class GardenSlideClosingTest : public GardenSlideTest,
                               public ::testing::WithParamInterface<ClosingCase> {};

// The two orders differ only in their last two pieces: ending on 4 gives the shine, ending on 5
// the explosion.
INSTANTIATE_TEST_SUITE_P(
    LastPiece, GardenSlideClosingTest,
    ::testing::Values(ClosingCase{{1, 2, 3, 5, 4}, "popUpShine.plist", "puzzleExplosion.plist"},
                      ClosingCase{{1, 2, 3, 4, 5}, "puzzleExplosion.plist", "popUpShine.plist"}));

TEST_P(GardenSlideClosingTest, TheClosingBurstShinesOnlyWhenTheTopPieceComesLast) {
    for (int i : GetParam().order) {
        hold(kTrayPiece[i]);
        moveTo(kSlidePlace[i]);
        letGo(kSlidePlace[i]);
        // No wait after the last piece, so the times below count from its snap; the earlier ones
        // need theirs to settle before the next touch.
        if (i != GetParam().order.back()) advance(0.6);
    }
    advance(1.4);
    EXPECT_EQ(bursts(GetParam().burst), 0);
    EXPECT_GT(find("slidePopup")->getScale(), 0);
    // The burst and the closing fall between 1.4 and 1.55 s after the last snap, and the pot's
    // hint is up by then too.
    advance(0.15);
    EXPECT_EQ(bursts(GetParam().burst), 1);
    EXPECT_EQ(bursts(GetParam().notBurst), 0);
    EXPECT_EQ(find("slidePopup")->getScale(), 0);
    EXPECT_TRUE(shown("potHint"));
}
