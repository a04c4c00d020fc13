// Litter into a bin, as each room's row sets it: every piece under the finger taken at once,
// dropped in by the catching half only, each counted once, the bin leaving after the last, and
// a piece let go short flown home.

#include <gmock/gmock.h>

#include "room_fixture.h"
#include "rooms/kit/room_kit.h"

using ::testing::ElementsAre;

namespace {

// Piece arrays here have kPieces + 1 slots and are walked from 1 to kPieces. Slot 0 is only
// filler, so that an index matches the number in a node's name.
constexpr int kPieces = 3;
// Pieces 1 and 2 overlap; the bin's halves stand apart, so that only one can be met.
constexpr eng::Vec2 kPieceAt[kPieces + 1] = {{}, {300, 300}, {310, 305}, {500, 560}};
constexpr eng::Vec2 kBackAt{800, 150};
constexpr eng::Vec2 kFrontAt{800, 500};
constexpr eng::Vec2 kMouth{800, 330};
constexpr eng::Vec2 kAwayFromAll{420, 700};

// The room keeps the pieces, their states and the count, while each touch event hands them to a
// Litter made for that one call. The tests read the result through the exposed fields.
class Litter_Probe : public Room {
  public:
    static constexpr const char* kScreenName = "Litter_Probe";
    static eng::Scene* createScene() { return createScreenScene<Litter_Probe>(); }
    static Litter_Probe* create() { return createScreen<Litter_Probe>(); }

    Litter_Probe() : Room(RoomId::Kitchen) {
        exposeArray("pieceState", state, kPieces);
        exposeField("binned", binned);
        exposeField("nextTasks", nextTasks);
    }

    bool init() override {
        if (!beginRoom({{"kitchen_view_bg.png"}})) return false;
        for (int i = 1; i <= kPieces; ++i) {
            piece[i] = addSprite(this, "bedroom_flor_Dust_1.png", kPieceAt[i], 1,
                                 "piece[" + std::to_string(i) + "]");
            home[i] = kPieceAt[i];
        }
        back = addSprite(this, "bedroom_bin_back.png", kBackAt, 1, "binBack");
        front = addSprite(this, "bedroom_bin_up.png", kFrontAt, 1, "binFront");
        // Binned pieces are expected at order 2, so 3 keeps the front half drawn over them.
        front->setLocalZOrder(3);
        hint = addPointer(this, {600, 300}, 1, 45, "hint");
        hint->setVisible(true);
        startBob(hint, Bob::Down);
        return finishRoom();
    }

    // Set by the test once the scene is already running. litter() reads it at each touch, so it
    // must be in place before the first one.
    BinRule rule{};

  protected:
    ~Litter_Probe() override = default;

  private:
    // Holds nothing of its own between touches: the states and the count belong to the room, so
    // what one event changes is there for the next. Keeping a Litter in a member would freeze the
    // rule as it was when made.
    Litter litter() {
        return {.piece = piece,
                .state = state,
                .home = home,
                .count = kPieces,
                .binned = &binned,
                .binFront = front,
                .binBack = back,
                .hint = hint,
                .rule = rule};
    }
    void touchBegan(eng::Vec2 p) override { litter().pickUp(*this, p); }
    // Summing the answers of every move, rather than keeping the last one, lets a test tell a next
    // task brought once from one brought twice.
    void touchMoved(eng::Vec2 p) override { nextTasks += litter().drag(*this, p); }
    void touchEnded(eng::Vec2 /*p*/) override { litter().release(*this); }

    eng::Sprite* piece[kPieces + 1] = {};
    eng::Vec2 home[kPieces + 1] = {};
    eng::Sprite* back = nullptr;
    eng::Sprite* front = nullptr;
    eng::Sprite* hint = nullptr;
    int state[kPieces + 1] = {};
    int binned = 0;
    int nextTasks = 0;
};

// The kitchen's bin catches with its front and leaves left; the bedroom's and the garden's
// catch with the back, the bedroom's leaving right.
struct BinCase {
    const char* name;
    BinRule rule;
    // The half that must take a piece under this rule; the next field is the half that must not.
    eng::Vec2 catcher;
    eng::Vec2 other;
};

void PrintTo(const BinCase& c, std::ostream* os) {
    *os << c.name;
}

const BinCase kCases[] = {
    {"FrontCatchesLeavesLeft", {kMouth, -200, Catches::Front}, kFrontAt, kBackAt},
    {"BackCatchesLeavesRight", {kMouth, 1200, Catches::Back}, kBackAt, kFrontAt},
};

class LitterTest : public RoomTest, public ::testing::WithParamInterface<BinCase> {
  protected:
    // The rule goes in after the start because createScene takes no arguments. The ASSERT comes
    // before the pointer is used, and a fatal failure in SetUp keeps the test body from running.
    void SetUp() override {
        RoomTest::SetUp();
        start(Litter_Probe::createScene());
        ASSERT_NE(screen<Litter_Probe>(), nullptr);
        screen<Litter_Probe>()->rule = GetParam().rule;
    }
    // The two overlapping pieces carried in with one touch.
    void binTheFirstTwo() {
        hold(kPieceAt[1]);
        moveTo(GetParam().catcher);
        letGo(GetParam().catcher);
        // Long enough for the pieces to land and the touch lock to clear, which the first test
        // finds done after 0.7 s. The next hold then starts from an unlocked room.
        advance(0.8);
    }
    // Counts every play on record with exactly this file name, so an extra play fails a test just
    // as a missing one does.
    int played(const std::string& file) const {
        const std::vector<std::string> all = effects();
        return int(std::count(all.begin(), all.end(), file));
    }
};

TEST_P(LitterTest, OneTouchTakesEveryPieceUnderItAndTheBinCountsEachOnce) {
    hold(kPieceAt[1]);
    // The point (300, 300) lies in pieces 1 and 2 but not in piece 3. State 0 is a piece lying
    // about, 1 one under the finger and 2 one in the bin.
    EXPECT_THAT(fields("pieceState"), ElementsAre(1, 1, 0));
    EXPECT_EQ(field("touchLock"), 1);
    EXPECT_EQ(played("pick_up_dust.mp3"), 2);

    moveTo(GetParam().catcher);
    EXPECT_THAT(fields("pieceState"), ElementsAre(2, 2, 0));
    EXPECT_EQ(field("binned"), 2);
    EXPECT_EQ(played("item_dust.mp3"), 2);
    EXPECT_EQ(bursts("dust_bin_pa.plist"), 2);
    for (const char* name : {"piece[1]", "piece[2]"})
        EXPECT_EQ(find(name)->getLocalZOrder(), 2) << "behind the front half";
    EXPECT_FALSE(shown("hint"));
    // Hiding the hint would not by itself stop its bob, so the running actions are checked as
    // well.
    EXPECT_EQ(find("hint")->getNumberOfRunningActions(), 0);

    letGo(GetParam().catcher);
    EXPECT_EQ(played("return_tool.mp3"), 0) << "a piece binned in this touch is not returned";
    advance(0.7);
    // Each jumped from the bin's mouth and back there, and hid.
    for (const char* name : {"piece[1]", "piece[2]"}) {
        expectAt(name, kMouth);
        EXPECT_FALSE(shown(name));
    }
    EXPECT_EQ(field("touchLock"), 0);
}

// Both halves are tried within one touch: passing over the wrong one leaves the piece held at
// state 1, still free to be caught by the right one.
TEST_P(LitterTest, OnlyTheCatchingHalfTakesAPiece) {
    hold(kPieceAt[3]);
    moveTo(GetParam().other);
    EXPECT_EQ(field("pieceState", 3), 1);
    moveTo(GetParam().catcher);
    EXPECT_EQ(field("pieceState", 3), 2);
}

TEST_P(LitterTest, TheLastPieceSendsTheBinOffAndBringsTheNextTaskOnce) {
    binTheFirstTwo();
    EXPECT_EQ(field("nextTasks"), 0);
    hold(kPieceAt[3]);
    moveTo(GetParam().catcher);
    // The count ends one past the number of pieces: the third piece leaves 4 here, not 3.
    EXPECT_EQ(field("binned"), kPieces + 1);
    EXPECT_EQ(field("nextTasks"), 1);
    // The bin waits before it goes. At 0.9 s the back half has not moved, and by 1.6 s both halves
    // stand at leaveX, each at its own height.
    advance(0.9);
    expectAt("binBack", kBackAt);
    advance(0.7);
    expectAt("binBack", {GetParam().rule.leaveX, kBackAt.y});
    expectAt("binFront", {GetParam().rule.leaveX, kFrontAt.y});
    // The finger is still down over the catcher, so this further move would show a next task
    // brought a second time.
    moveTo(GetParam().catcher);
    EXPECT_EQ(field("nextTasks"), 1);
}

TEST_P(LitterTest, APieceLetGoShortFliesHomeAndTouchesUnlockAsItLands) {
    hold(kPieceAt[3]);
    moveTo(kAwayFromAll);
    letGo(kAwayFromAll);
    // The state is back at 0 while the piece is still in the air. Until it lands, only the touch
    // lock tells that the flight is going on.
    EXPECT_EQ(field("pieceState", 3), 0);
    EXPECT_EQ(played("return_tool.mp3"), 1);
    EXPECT_EQ(field("touchLock"), 1);
    advance(0.5);
    expectAt("piece[3]", kPieceAt[3]);
    EXPECT_EQ(field("touchLock"), 0);
}

// The case name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, so the names in kCases have no spaces.
INSTANTIATE_TEST_SUITE_P(Bins, LitterTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
