// The puzzle pop-up under both of its landings: a thumb taken shows its piece, a piece snaps
// within reach of its target (edges included), lands and sparkles as its puzzle says, and a
// piece let go short flies back to its thumb.

#include <gmock/gmock.h>

#include "room_fixture.h"
#include "rooms/kit/room_kit.h"

namespace {

constexpr int kPieces = 2;
constexpr eng::Vec2 kThumbAt[kPieces + 1] = {{}, {200, 100}, {600, 100}};
constexpr eng::Vec2 kTarget[kPieces + 1] = {{}, {300, 450}, {700, 450}};
// How far a piece may be from its target on each axis and still snap, the limit itself included.
constexpr float kReach = 20;
constexpr eng::Vec2 kAwayFromAll{450, 650};

// What a puzzle says beyond its nodes; the probe builds its puzzle from it.
struct PuzzleCase {
    const char* name;
    // With this set, the puzzle takes no thumb until its open mark has been marked opened.
    bool openMark;
    bool hint;
    const char* pickUpSound;
    // The drawing order of a piece while it is held. Left empty, the piece stays at the order it
    // had, which is 0 in these tests.
    std::optional<int> heldZ;
    Landing landing;
    PlacedSparkle sparkle;
};

void PrintTo(const PuzzleCase& c, std::ostream* os) {
    *os << c.name;
}

// Like the litter probe, it keeps nodes and states in the room and builds the puzzle anew for each
// touch event from whatever rule holds at that time.
class Puzzle_Probe : public Room {
  public:
    static constexpr const char* kScreenName = "Puzzle_Probe";
    static eng::Scene* createScene() { return createScreenScene<Puzzle_Probe>(); }
    static Puzzle_Probe* create() { return createScreen<Puzzle_Probe>(); }

    Puzzle_Probe() : Room(RoomId::Bathroom) { exposeArray("pieceState", state, kPieces); }

    bool init() override {
        if (!beginRoom({{"bathroom_bg.png"}})) return false;
        for (int i = 1; i <= kPieces; ++i) {
            const std::string n = std::to_string(i);
            thumb[i] = addSprite(this, "thumb_" + n + ".png", kThumbAt[i], 1, "thumb[" + n + "]");
            piece[i] =
                addSprite(this, "mirror_us_" + n + ".png", kThumbAt[i], 1, "piece[" + n + "]");
            // Each piece starts hidden exactly over its thumb, so taking a thumb only swaps which
            // of the two is shown. The same point is the home a dropped piece flies back to.
            piece[i]->setVisible(false);
            home[i] = kThumbAt[i];
        }
        // The mark and the hint are made for every case, because init runs before the test has set
        // the rule. puzzle() then passes null for whichever the case does without.
        openMark = addSprite(this, "CloseNormal.png", {900, 700}, 1, "openMark");
        hint = addPointer(this, {400, 300}, 1, -90, "hint");
        hint->setVisible(true);
        startBob(hint, Bob::Down);
        return finishRoom();
    }

    PuzzleCase rule{};

  protected:
    ~Puzzle_Probe() override = default;

  private:
    PuzzlePopup puzzle() {
        return {.thumb = thumb,
                .piece = piece,
                .state = state,
                .home = home,
                .target = kTarget,
                .hint = rule.hint ? hint : nullptr,
                .openMark = rule.openMark ? openMark : nullptr,
                .count = kPieces,
                .reach = kReach,
                .pickUpSound = rule.pickUpSound,
                .heldZ = rule.heldZ,
                .landing = rule.landing,
                .sparkle = rule.sparkle};
    }
    void touchBegan(eng::Vec2 p) override {
        // Touches are locked only when a thumb was really taken; a press elsewhere leaves the room
        // free.
        if (puzzle().pickUp(p)) lockTouches();
    }
    void touchMoved(eng::Vec2 p) override {
        // Each piece is offered the move, and drag answers true for one that has come within
        // reach. It is placed at once, in the middle of the touch, without waiting for the finger
        // to lift.
        for (int i = 1; i <= kPieces; ++i)
            if (puzzle().drag(i, p)) puzzle().place(i, *this);
    }
    void touchEnded(eng::Vec2 /*p*/) override {
        // Unlocking is put off until the flight home is over, and is scheduled here only when a
        // piece was sent back.
        if (puzzle().releaseAll()) SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
    }

    eng::Sprite* thumb[kPieces + 1] = {};
    eng::Sprite* piece[kPieces + 1] = {};
    eng::Vec2 home[kPieces + 1] = {};
    eng::Sprite* openMark = nullptr;
    eng::Sprite* hint = nullptr;
    int state[kPieces + 1] = {};
};

// The bathroom's mirror and pipe, and the garden's slide.
const PuzzleCase kCases[] = {
    {"SpinsOntoItsTarget", true, true, kPickUpSound, {}, Landing::SpinOnto, {}},
    {"HopsInPlace",
     false,
     false,
     "pick_up_dust.mp3",
     20,
     Landing::HopInPlace,
     {.file = "flower_right.plist", .after = 0.5f, .z = 20}},
};

class PuzzlePopupTest : public RoomTest, public ::testing::WithParamInterface<PuzzleCase> {
  protected:
    void SetUp() override {
        RoomTest::SetUp();
        start(Puzzle_Probe::createScene());
        ASSERT_NE(screen<Puzzle_Probe>(), nullptr);
        screen<Puzzle_Probe>()->rule = GetParam();
        // Without this, the cases with an open mark would refuse every thumb, as the last test in
        // this file shows.
        if (GetParam().openMark) markOpened(find("openMark"));
    }
    int played(const std::string& file) const {
        const std::vector<std::string> all = effects();
        return int(std::count(all.begin(), all.end(), file));
    }
    static int zOf(const std::string& name) { return find(name)->getLocalZOrder(); }
};

TEST_P(PuzzlePopupTest, ATakenThumbShowsItsPieceThatSnapsOnlyWithinReach) {
    hold(kThumbAt[1]);
    EXPECT_EQ(field("pieceState", 1), kPieceHeld);
    EXPECT_EQ(field("touchLock"), 1);
    EXPECT_EQ(played(GetParam().pickUpSound), 1);
    EXPECT_TRUE(shown("piece[1]"));
    EXPECT_FALSE(shown("thumb[1]"));

    // For piece 1 this is (321, 450), 21 to the right of its target at (300, 450) and so one past
    // the reach: the piece must stay held.
    moveTo({kTarget[1].x + kReach + 1, kTarget[1].y});
    EXPECT_EQ(field("pieceState", 1), kPieceHeld);
    EXPECT_EQ(zOf("piece[1]"), GetParam().heldZ.value_or(0));
    // Now (320, 430), off by exactly 20 on both axes. The straight distance is about 28, so this
    // passes only if the reach is a square window, not a circle.
    moveTo({kTarget[1].x + kReach, kTarget[1].y - kReach});
    EXPECT_EQ(field("pieceState", 1), kPiecePlaced) << "the window's corner is inside";
    EXPECT_EQ(played("bubble_pop.mp3"), 1);
    // Placing puts the order back to 0, also for the case that raised the piece to 20 while it was
    // held.
    EXPECT_EQ(zOf("piece[1]"), 0);
}

TEST_P(PuzzlePopupTest, APlacedPieceLandsOnItsTargetAndSparklesAsThePuzzleSays) {
    hold(kThumbAt[1]);
    moveTo(kTarget[1]);
    const PlacedSparkle& sparkle = GetParam().sparkle;
    // A sparkle with no delay must be there in the same frame. One with a delay of 0.5 s must
    // still be missing here and be found after the 0.55 s below.
    EXPECT_EQ(bursts(sparkle.file), sparkle.after == 0 ? 1 : 0);
    if (GetParam().hint) {
        EXPECT_FALSE(shown("hint"));
        // A used hint is both hidden and moved away to its parking place.
        EXPECT_EQ(find("hint")->getPosition(), kHintParked);
    }
    advance(0.55);
    expectAt("piece[1]", kTarget[1]);
    EXPECT_EQ(bursts(sparkle.file), 1);
    // The burst can be looked up like any other node because it is named after its particle file.
    EXPECT_EQ(zOf(sparkle.file), sparkle.z.value_or(0));
    const bool spins = GetParam().landing == Landing::SpinOnto;
    // The spin ends at 360 and is not set back to 0. The two look alike on screen, but the field
    // tells which landing was played.
    EXPECT_NEAR(find("piece[1]")->getRotation(), spins ? 360 : 0, 1e-3);
}

TEST_P(PuzzlePopupTest, APieceLetGoShortFliesBackToItsThumbWhichShowsAsItLands) {
    hold(kThumbAt[2]);
    moveTo(kAwayFromAll);
    letGo(kAwayFromAll);
    // The state returns to the panel at the release, while the thumb stays hidden and the piece is
    // still flying. The thumb shows and the lock clears only with the landing.
    EXPECT_EQ(field("pieceState", 2), kPieceInPanel);
    EXPECT_EQ(played("return_tool.mp3"), 1);
    EXPECT_FALSE(shown("thumb[2]"));
    advance(0.55);
    expectAt("piece[2]", kThumbAt[2]);
    EXPECT_FALSE(shown("piece[2]"));
    EXPECT_TRUE(shown("thumb[2]"));
    EXPECT_EQ(field("touchLock"), 0);
}

INSTANTIATE_TEST_SUITE_P(Landings, PuzzlePopupTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A puzzle with an open mark answers only once its pop-up has opened.
using PuzzleOpenMarkTest = RoomTest;

TEST_F(PuzzleOpenMarkTest, APuzzleWithAnOpenMarkTakesNoThumbUntilItIsMarked) {
    start(Puzzle_Probe::createScene());
    // Case 0 is the one with an open mark. This fixture is the plain RoomTest, so nothing has
    // marked it opened before the first tap.
    screen<Puzzle_Probe>()->rule = kCases[0];
    tapAt(kThumbAt[1]);
    EXPECT_EQ(field("pieceState", 1), kPieceInPanel);
    markOpened(find("openMark"));
    hold(kThumbAt[1]);
    EXPECT_EQ(field("pieceState", 1), kPieceHeld);
}

}  // namespace
