// The pop-up tasks: the puzzles' reach and order, the pipe's late thumbs, the mirror's one
// completion, the germs and the tub dirt, the tap's two places, the header over the pop-ups and
// the brush's loop taken up again.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "bathroom_fixture.h"
#include "engine/audio.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class BathroomPopupTasksTest : public BathroomTest {
  protected:
    // Counts the kill sounds since the last clearRecord(). Searching backwards from position 0 can
    // match only at the start, so this is a prefix test, and its bool adds 0 or 1.
    int kills() const {
        int n = 0;
        for (const std::string& e : effects()) n += e.rfind("kill_", 0) == 0;
        return n;
    }
    // The room's children in drawing order.
    static std::vector<std::string> drawOrder() {
        std::vector<std::string> names;
        // The room is reached as the parent of a header button. Sorted children are needed because
        // insertion order says nothing about local z order.
        for (eng::Node* child : find("levelButton")->getParent()->sortedChildren())
            names.push_back(child->getName());
        return names;
    }
    // A name that is not among the children gives the length of the list, one past the last index.
    static int drawIndex(const std::string& name) {
        const std::vector<std::string> order = drawOrder();
        return int(std::find(order.begin(), order.end(), name) - order.begin());
    }
};

// Gives the neighbouring float on the side that the sign of `away` points to; its size does not
// matter. Being the smallest possible step, it tells an inclusive edge from an exclusive one.
float justPast(float edge, float away) {
    return std::nextafter(edge, away > 0 ? std::numeric_limits<float>::infinity()
                                         : -std::numeric_limits<float>::infinity());
}

TEST_F(BathroomPopupTasksTest, MirrorPieceIsPlacedOnTheEdgeOfItsSquareAndNoFurther) {
    playTasks(3);
    openMirror();
    // Each piece is held just outside one edge of its square, then put on that edge.
    struct Edge {
        int piece;
        float dx, dy;
    };
    // Four pieces cover the four sides: right, left, top and bottom. For piece 1 the edge lies at
    // x = 452.507 + 30 = 482.507. Piece 5 stays unplaced so that the mirror does not complete and
    // close in the middle of the test.
    const Edge edges[] = {{1, +30, 0}, {2, -30, 0}, {3, 0, +30}, {4, 0, -30}};
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.piece);
        const eng::Vec2 t = bath::kMirrorTarget[e.piece];
        const eng::Vec2 edge{t.x + e.dx, t.y + e.dy};
        const eng::Vec2 outside{e.dx != 0 ? justPast(edge.x, e.dx) : edge.x,
                                e.dy != 0 ? justPast(edge.y, e.dy) : edge.y};
        hold(bath::kMirrorThumb[e.piece]);
        moveTo(outside);
        // State 1 is a piece in the hand and 2 a placed one. The change comes with the move
        // itself, before the finger is lifted.
        EXPECT_EQ(field("mirrorPieceState", e.piece), 1);
        moveTo(edge);
        EXPECT_EQ(field("mirrorPieceState", e.piece), 2);
        letGo(edge);
        advance(0.6);
        expectAt("mirrorPiece[" + std::to_string(e.piece) + "]", t);
    }
}

TEST_F(BathroomPopupTasksTest, OnlyTheHeldPieceMovesAndAPieceLetGoShortReturnsToItsThumb) {
    playTasks(3);
    openMirror();
    // Going from 5 down to 1 leaves a known picture at each pass. While piece 3 is held, pieces 4
    // and 5 are at their targets and 1 and 2 still at their thumbs, which is what the inner loop
    // expects.
    for (int i = 5; i >= 1; --i) {
        SCOPED_TRACE(i);
        const std::string piece = "mirrorPiece[" + std::to_string(i) + "]";
        const std::string thumb = "mirrorThumb[" + std::to_string(i) + "]";
        hold(bath::kMirrorThumb[i]);
        EXPECT_TRUE(shown(piece));
        EXPECT_FALSE(shown(thumb));
        // Far from any target: the rightmost one is piece 3 at x = 563.38, whose square ends at
        // 593.38.
        moveTo({800, 600});
        for (int other = 1; other <= 5; ++other) {
            if (other == i) continue;
            const std::string o = "mirrorPiece[" + std::to_string(other) + "]";
            expectAt(o, other > i ? bath::kMirrorTarget[other] : bath::kMirrorThumb[other]);
        }
        clearRecord();
        letGo({800, 600});
        EXPECT_THAT(effects(), ElementsAre("return_tool.mp3"));
        EXPECT_EQ(field("mirrorPieceState", i), 0);
        // Brackets the way back: the thumb is still hidden at 0.45 s and shown again at 0.5 s.
        advance(0.45);
        EXPECT_FALSE(shown(thumb));
        advance(0.05);
        EXPECT_TRUE(shown(thumb));
        EXPECT_FALSE(shown(piece));
        expectAt(piece, bath::kMirrorThumb[i]);
        // Placed properly now, so that the next pass finds this piece at its target.
        placeMirrorPiece(i);
    }
    EXPECT_THAT(fields("mirrorPieceState"), ElementsAre(3, 2, 2, 2, 2));
}

TEST_F(BathroomPopupTasksTest, PipeThumbsThreeAndFourAnswerOnlyOncePiecesOneAndTwoArePlaced) {
    playTasks(4);
    openPipe();
    const auto touchLateThumbs = [] {
        tapAt(bath::kPipeThumb[3]);
        tapAt(bath::kPipeThumb[4]);
        advance(0.6);
    };
    // Thumbs 1 and 2 lie under the places of 3 and 4 and may answer there; 3 and 4 do not.
    touchLateThumbs();
    // Just the states of 3 and 4 are checked, since thumbs 1 and 2 may have taken these touches
    // and made sounds.
    EXPECT_EQ(field("pipePieceState", 3), 0);
    EXPECT_EQ(field("pipePieceState", 4), 0);
    placePipePiece(1);
    clearRecord();
    // With piece 1 placed nothing else lies under this point, so here even a sound would be wrong.
    tapAt(bath::kPipeThumb[3]);
    EXPECT_THAT(effects(), IsEmpty()) << "thumb 1 is gone and thumb 3 has no size yet";
    EXPECT_EQ(find("pipeThumb[3]")->getScale(), 0);

    placePipePiece(2);  // 0.6 s: the thumbs wait 0.5 s, then spin in for 0.5 s
    // About 0.1 s into the spin, so the thumb has not reached full size. The next 0.4 s bring the
    // total to 1.0 s, where wait and spin are both over.
    EXPECT_LT(find("pipeThumb[3]")->getScale(), 1);
    advance(0.4);
    for (int i = 3; i <= 4; ++i) {
        const std::string thumb = "pipeThumb[" + std::to_string(i) + "]";
        EXPECT_EQ(find(thumb)->getScale(), 1);
        EXPECT_EQ(find(thumb)->getRotation(), 360);
    }
    hold(bath::kPipeThumb[3]);
    EXPECT_EQ(field("pipePieceState", 3), 1);
}

// Pieces 4 and 5 are placed as close together as the touch lock allows. Were the completion
// started by both placings, or timed from the fourth, the burst would come twice or too early.
TEST_F(BathroomPopupTasksTest, MirrorCompletesOnceHalfASecondAfterTheLastOfTwoQuickPlacings) {
    playTasks(3);
    openMirror();
    for (int i = 1; i <= 3; ++i) placeMirrorPiece(i);
    hold(bath::kMirrorThumb[4]);
    moveTo(bath::kMirrorTarget[4]);
    letGo(bath::kMirrorTarget[4]);
    // The last piece as soon as the lock lets it.
    while (field("touchLock") != 0) frames(1);
    clearRecord();
    hold(bath::kMirrorThumb[5]);
    moveTo(bath::kMirrorTarget[5]);
    // Taken after the move, because it is the move onto the target that places the piece.
    const double placed = eng::Director::instance().time();
    letGo(bath::kMirrorTarget[5]);
    advance(0.45);
    EXPECT_EQ(bursts("progressDoneParticles.plist"), 0);
    EXPECT_TRUE(shown("mirrorCrack"));
    advance(0.1);
    EXPECT_EQ(bursts("progressDoneParticles.plist"), 1);
    EXPECT_FALSE(shown("mirrorCrack"));
    // Leaves time for a second completion to show itself, if there were one.
    advance(3);
    EXPECT_EQ(bursts("progressDoneParticles.plist"), 1);
    ASSERT_EQ(effectTimes("close_popup.mp3").size(), 1u);
    // 0.5 s from placing to completion, then 0.6 s until the pop-up closes. The tolerance of 0.02
    // s is a little more than one frame at 60 a second.
    EXPECT_NEAR(effectTimes("close_popup.mp3")[0] - placed, 0.5 + 0.6, 0.02);
    EXPECT_EQ(effectTimes("fix_success.mp3").size(), 1u);
    EXPECT_THAT(fields("mirrorPieceState"), ElementsAre(3, 2, 2, 2, 2));
}

TEST_F(BathroomPopupTasksTest, MendedSparkleLandsOnTheMirrorThenOnThePipe) {
    const auto sparkles = [] {
        std::vector<eng::Vec2> at;
        // Bursts are recognised by their file name and collected in child order, so the last entry
        // is taken as the newest one.
        for (eng::Node* child : find("levelButton")->getParent()->getChildren())
            if (child->getName() == "cleanParticles.plist") at.push_back(child->getPosition());
        return at;
    };
    playTasks(4);
    // Four puddles and one mirror make 5. The pipe then adds the sixth, with no burst from any
    // other step in between.
    ASSERT_EQ(sparkles().size(), 4u + 1) << "the puddles' and the mirror's";
    EXPECT_EQ(sparkles().back(), (eng::Vec2{353.352051f, 541.200378f}));
    playTask(5);
    ASSERT_EQ(sparkles().size(), 4u + 2);
    EXPECT_EQ(sparkles().back(), (eng::Vec2{615.662048f, 423.600342f}));
}

TEST_F(BathroomPopupTasksTest, ASprayedGermCannotBeHitAgainWhileItHopsAway) {
    playTasks(6);
    hold(where("spray"));
    EXPECT_EQ(field("sprayState"), 1);
    EXPECT_EQ(sound("spraySoundId"), eng::EffectState::Playing) << "the spray sounds at once";
    EXPECT_EQ(field("touchLock"), 0);
    const eng::Vec2 germ = where("germ[1]");
    const eng::Vec2 onGerm{germ.x + 40, germ.y - 85};
    clearRecord();
    moveTo(onGerm);
    EXPECT_EQ(kills(), 1);
    EXPECT_EQ(field("germsKilled"), 1);
    EXPECT_EQ(opacity("germ[1]"), 254);
    // A hint that is no longer needed is moved to (2000, 2000), off the canvas, instead of being
    // removed.
    expectAt("germPointer[1]", {2000, 2000});
    // Repeats the touch on the same spot for 60 frames. The germ is still visible for part of that
    // time, so its mark and not its absence must keep it from being counted twice.
    for (int frame = 0; frame < 60; ++frame) moveTo(onGerm);  // a second: hop, then shrink
    EXPECT_EQ(kills(), 1);
    EXPECT_EQ(field("germsKilled"), 1);
    EXPECT_EQ(find("germ[1]")->getScale(), 0);
    letGo(onGerm);
    EXPECT_EQ(sound("spraySoundId"), eng::EffectState::None);
    // Letting go with germs left takes the spray back to 0; it reaches 3 when all the germs are
    // done.
    EXPECT_EQ(field("sprayState"), 0);
}

TEST_F(BathroomPopupTasksTest, TubDirtLosesThreePerContactAndIsCountedOnceAtEighteen) {
    playTasks(7);
    hold(where("brush"));
    // Unlike the spray, the brush starts with its loop paused. It sounds while it is on dirt that
    // still has to come off.
    EXPECT_EQ(sound("brushSoundId"), eng::EffectState::Paused);
    const eng::Vec2 spot = where("tubDust[1]");
    moveTo(spot);
    EXPECT_EQ(opacity("tubDust[1]"), 252);
    EXPECT_EQ(sound("brushSoundId"), eng::EffectState::Playing);
    // The first contact took 255 to 252. Another 78 take off 234 and leave 18, but the spot is not
    // counted yet: that needs one more contact, the 80th.
    rub(spot, 78);
    EXPECT_EQ(opacity("tubDust[1]"), 18);
    EXPECT_EQ(field("tubDustCleaned"), 0);
    EXPECT_EQ(find("tubDust[1]")->getRotation(), 0);

    moveTo(spot);
    EXPECT_EQ(field("tubDustCleaned"), 1);
    EXPECT_EQ(opacity("tubDust[1]"), 18) << "it keeps its last opacity";
    EXPECT_EQ(find("tubDust[1]")->getRotation(), 1);
    EXPECT_EQ(sound("brushSoundId"), eng::EffectState::Paused);
    expectAt("tubDustPointer[1]", {2000, 2000});
    // A counted spot must ignore further rubbing, or one spot could make up for others and end the
    // task early.
    rub(spot, 5);
    EXPECT_EQ(field("tubDustCleaned"), 1);
    EXPECT_EQ(opacity("tubDust[1]"), 18);
}

TEST_F(BathroomPopupTasksTest, TheTapAnswersOnlyWithItsHintAndMovesItsHitAreaAfterTheFirstTap) {
    // Its hint shows from the start, but the tap answers only in the open tub.
    tapAt(bath::kTapHitFirst);
    EXPECT_EQ(field("tapCount"), 0);
    playTasks(5);
    openTub();
    expectAt("tapHit", bath::kTapHitFirst);
    // This tap and the 3.6 s wait below do the work of drainTub(), so the test can go on with task
    // 7 without playing task 6.
    tapAt(bath::kTapHitFirst);
    EXPECT_EQ(field("tapCount"), 1);
    expectAt("tapHit", bath::kTapHitSecond);
    EXPECT_FLOAT_EQ(find("tapPointer")->getPositionY(), 448.800323f);
    EXPECT_FALSE(shown("tapPointer"));
    advance(3.6);
    ASSERT_EQ(field("touchLock"), 0);
    // Both places are tried, so neither the old nor the new hit area may answer while the germs
    // and the dirt are still there.
    for (eng::Vec2 p : {bath::kTapHitFirst, bath::kTapHitSecond}) tapAt(p);
    EXPECT_EQ(field("tapCount"), 1) << "no second tap before the brush is done";

    playTask(7);
    playTask(8);
    ASSERT_TRUE(shown("tapPointer"));
    tapAt(bath::kTapHitFirst);
    EXPECT_EQ(field("tapCount"), 1) << "the tap's first place is no longer it";
    tapAt(bath::kTapHitSecond);
    EXPECT_EQ(field("tapCount"), 2);
}

TEST_F(BathroomPopupTasksTest, HeaderButtonsAreDrawnAboveEveryPopupOnceTheMirrorOpened) {
    playTasks(3);
    // Before the mirror opens, the buttons share z order 0 and lie below its pop-up. This shows
    // that opening it is what raises them.
    EXPECT_LT(drawIndex("levelButton"), drawIndex("mirrorPopup"));
    EXPECT_EQ(find("levelButton")->getLocalZOrder(), 0);
    openMirror();
    for (const char* button : {"levelButton", "moreButton"}) {
        EXPECT_EQ(find(button)->getLocalZOrder(), 1) << button;
        for (const char* popup : {"mirrorPopup", "pipePopup", "tubPopup"})
            EXPECT_GT(drawIndex(button), drawIndex(popup)) << button << " over " << popup;
    }
    mendMirror();
    playTask(5);
    openTub();
    // Checked again with the tub open, since the mirror and pipe pop-ups have opened and closed in
    // the meantime and could have changed the order.
    EXPECT_GT(drawIndex("moreButton"), drawIndex("tubPopup"));
}

TEST_F(BathroomPopupTasksTest, ABrushTakenBeforeItsHintIsDueRunsNoHintUnderTheFinger) {
    playTasks(6);
    // Not sprayAllGerms(), whose 3.1 s wait would let the brush's hint appear before the brush is
    // taken.
    sprayEachGerm();
    // Halfway in, the brush already reaches onto the canvas.
    advance(2.6);
    hold(where("brush"));
    ASSERT_EQ(field("brushState"), 1);
    // 2.6 + 0.6 = 3.2 s goes past the 3.1 s after which the brush is otherwise ready with its
    // hint, so a hint that was not cancelled would show by now.
    advance(0.6);
    EXPECT_FALSE(shown("toolPointer"));
    // Being hidden is not enough: an animation left running could bring the hint back later.
    EXPECT_EQ(find("toolPointer")->getNumberOfRunningActions(), 0);
}

TEST_F(BathroomPopupTasksTest, TakingTheBrushAgainStopsTheLoopItsFieldStillHolds) {
    playTasks(7);
    hold(where("brush"));
    moveTo(where("tubDust[2]"));
    letGo(where("tubDust[2]"));
    // The id is saved because taking the brush again overwrites the field, after which the old
    // loop could no longer be looked up through it.
    const unsigned first = unsigned(field("brushSoundId"));
    EXPECT_EQ(eng::AudioEngine::instance().effectState(first), eng::EffectState::Paused)
        << "a brush let go only pauses its loop";
    advance(0.6);
    hold(where("brush"));
    EXPECT_NE(unsigned(field("brushSoundId")), first);
    EXPECT_EQ(eng::AudioEngine::instance().effectState(first), eng::EffectState::None)
        << "no paused loop left that nothing can stop";
    EXPECT_EQ(sound("brushSoundId"), eng::EffectState::Paused);
}

}  // namespace

// The mist lands inside the spray's hit area, which kills the germs: held still over the tub,
// and carried along while the finger sweeps across it.
TEST_F(BathroomPopupTasksTest, TheSpraysMistLandsInsideItsHitArea) {
    playTasks(6);
    hold(where("spray"));
    expectJetInside("sprayMist", "sprayHit", {600, 250}, 300);
    // State 1 means the spray is still in the hand. It would read 0 if it had been let go and 3 if
    // the germs were finished.
    EXPECT_EQ(field("sprayState"), 1);
}

// The water the tub starts with is murky; what the tap brings is clear, brighter in every
// colour, so the clean tub reads as clean.
TEST_F(BathroomPopupTasksTest, TheRefilledWaterIsClearerThanTheWaterThatRanOut) {
    // Copied before any task is played, because the drain and the refill use the same node and its
    // colour changes later.
    const eng::Color3B dirty = find("tubWater")->getColor();
    playTasks(9);
    const eng::Color3B fresh = find("tubWater")->getColor();
    EXPECT_EQ(fresh, (eng::Color3B{255, 255, 255}));
    // With the fresh water at 255, the murky water must stay below 225 in each channel, a
    // difference large enough to be seen and not just measured.
    EXPECT_LT(dirty.r, fresh.r - 30);
    EXPECT_LT(dirty.g, fresh.g - 30);
    EXPECT_LT(dirty.b, fresh.b - 30);
}
