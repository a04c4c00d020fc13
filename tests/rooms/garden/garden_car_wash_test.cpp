// The car wash: only the next tool can be taken, the brush raises bubbles that wait at scale 0,
// progress outlives a let-go, the towel catches drops on the move, and the spray's scratches.

#include <gmock/gmock.h>

#include "engine/audio.h"
#include "garden_fixture.h"

using namespace garden_places;
using ::testing::Contains;
using ::testing::Not;

namespace {

// Where a finished hint waits, in points.
constexpr eng::Vec2 kParked{2000, 2000};

class GardenCarWashTest : public GardenTest {
  protected:
    void SetUp() override {
        GardenTest::SetUp();
        playTasks(3);
        openCar();
    }
    // Raised bubbles, by their touched mark.
    static int bubblesUp() {
        int n = 0;
        for (int i = 1; i <= 14; ++i) n += opacity(entry("bubble", i)) == 254;
        return n;
    }
};

struct CardCase {
    eng::Vec2 card;
    const char* state;
    const char* sound;  // what taking it would play
};

class GardenToolOrderTest : public GardenCarWashTest,
                            public ::testing::WithParamInterface<CardCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(OutOfTurn, GardenToolOrderTest,
                         ::testing::Values(CardCase{kShowerCard, "showerState", "shower.mp3"},
                                           CardCase{kTowelCard, "towelState", "towel.mp3"},
                                           CardCase{kSprayCard, "sprayState",
                                                    "cleaningSpray.mp3"}));

TEST_P(GardenToolOrderTest, ALaterToolsCardDoesNothingTheBrushIsTakenAtOnce) {
    EXPECT_EQ(opacity("showerThumb"), 150);
    tapAt(GetParam().card);
    EXPECT_EQ(field(GetParam().state), 0);
    EXPECT_THAT(effects(), Not(Contains(GetParam().sound)));
    EXPECT_EQ(field("touchLock"), 0);
    hold(kBrushCard);
    EXPECT_EQ(field("brushState"), 1);
    EXPECT_TRUE(shown("brush"));
    EXPECT_FALSE(shown("brushThumb"));
}

// Bubble 1 waits at scale 0 at its point; the brush (180 x 110, on the finger) raises it once
// its box holds that point, and not from further away.
TEST_F(GardenCarWashTest, TheBrushRaisesABubbleWaitingAtScaleZeroWhenItsBoxCoversThePoint) {
    const eng::Vec2 bubble = where("bubble[1]");
    ASSERT_EQ(find("bubble[1]")->getScale(), 0);
    hold(kBrushCard);
    moveTo({bubble.x + 90.5f, bubble.y});
    EXPECT_EQ(opacity("bubble[1]"), 255);
    moveTo({bubble.x + 89.5f, bubble.y});
    EXPECT_EQ(opacity("bubble[1]"), 254);
    EXPECT_THAT(effects(), Contains("eye_drop.mp3"));
    advance(0.35);
    EXPECT_GE(find("bubble[1]")->getScale(), 1.0f) << "grown, and pulsing";
}

TEST_F(GardenCarWashTest, TheBrushLetGoHalfWayKeepsItsBubblesAndSoundsOnlyOnTheCar) {
    hold(kBrushCard);
    EXPECT_EQ(sound("brushSoundId"), eng::EffectState::Paused);
    stroke(490, 150, 840);
    EXPECT_EQ(sound("brushSoundId"), eng::EffectState::Playing);
    const int raised = field("bubblesBrushed");
    ASSERT_GT(raised, 0);
    ASSERT_LT(raised, 14);
    EXPECT_EQ(opacity("carDirt"), 255 - 18 * raised);
    letGo({840, 490});
    EXPECT_EQ(field("brushState"), 0);
    EXPECT_EQ(sound("brushSoundId"), eng::EffectState::None);
    advance(1);
    EXPECT_EQ(field("bubblesBrushed"), raised);
    EXPECT_EQ(bubblesUp(), raised);
    // Taken again, it goes on where it stopped; every bubble counts once.
    hold(kBrushCard);
    stroke(490, 150, 840);
    EXPECT_EQ(field("bubblesBrushed"), raised);
    for (float y : {400.0f, 340.0f}) stroke(y, 150, 840);
    EXPECT_EQ(field("brushState"), 2);
    EXPECT_EQ(field("bubblesBrushed"), 15);
    EXPECT_EQ(opacity("carDirt"), 0);
}

// The towel's box runs from 45 below to 105 above the finger; held over the middle of drop 14's
// trickle (the longest), it meets the drop wherever the drop is on it.
TEST_F(GardenCarWashTest, TheTowelCatchesADropOnTheMoveAndOneHiddenForItsJumpBack) {
    brushCar();
    rinseCar();
    const eng::Vec2 top{415.549255f, 453.600372f};
    const eng::Vec2 bottom{417.352081f, 319.200287f};
    const eng::Vec2 middle{(top.x + bottom.x) / 2, (top.y + bottom.y) / 2 - 30};
    hold(kTowelCard);
    EXPECT_EQ(sound("towelSoundId"), eng::EffectState::Paused);
    const float y = where("waterDrop[14]").y;
    ASSERT_LT(y, top.y);
    ASSERT_GT(y, bottom.y) << "drop 14 is on its way down";
    moveTo(middle);
    EXPECT_EQ(opacity("waterDrop[14]"), 254);
    EXPECT_EQ(sound("towelSoundId"), eng::EffectState::Playing);
    const int wiped = field("dropsWiped");
    // Drop 1 hides for a tenth of a second at the foot of each trickle.
    while (shown("waterDrop[1]")) frames(1);
    moveTo({where("waterDrop[1]").x, where("waterDrop[1]").y - 30});
    EXPECT_EQ(opacity("waterDrop[1]"), 254);
    EXPECT_GT(field("dropsWiped"), wiped);
}

TEST_F(GardenCarWashTest, AScratchFadesInFortyEightSprayedMovesAndGoesOnTheFortyNinth) {
    brushCar();
    rinseCar();
    wipeCar();
    hold(kSprayCard);
    for (int i : {1, 2, 3, 8}) EXPECT_TRUE(shown(entry("scratchPointer", i))) << i;
    const eng::Vec2 scratch = where("scratch[8]");
    const eng::Vec2 finger{scratch.x - kSprayJet.x, scratch.y - kSprayJet.y};
    EXPECT_EQ(opacity("scratch[8]"), 255);
    const int sparkles = bursts("flower_right.plist");
    EXPECT_EQ(rubUntil(finger, [] { return finished("scratch[8]"); }), 49);
    EXPECT_EQ(opacity("scratch[8]"), 0);
    EXPECT_EQ(field("scratchesSprayed"), 1);
    expectAt("scratchPointer[8]", kParked);
    EXPECT_EQ(bursts("flower_right.plist"), sparkles + 1);
    // Let go and taken again, only the scratches still on the car show their pointers.
    letGo(finger);
    advance(0.6);
    hold(kSprayCard);
    EXPECT_TRUE(shown("scratchPointer[1]"));
    expectAt("scratchPointer[8]", kParked);
}

namespace {

struct JetCase {
    const char* tool;
    int toolsBefore;  // the brush, the shower and the towel go in turn before it
    eng::Vec2 card;
    const char* jet;
};

class GardenJetTest : public GardenCarWashTest, public ::testing::WithParamInterface<JetCase> {
  protected:
    static void playToolsBefore(int n) {
        void (*const tools[])() = {brushCar, rinseCar, wipeCar};
        for (int i = 0; i < n; ++i) tools[i]();
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Jets, GardenJetTest,
                         ::testing::Values(JetCase{"shower", 1, kShowerCard, "showerJet"},
                                           JetCase{"spray", 3, kSprayCard, "sprayJet"}),
                         [](const auto& info) { return std::string(info.param.tool); });

// The water and the mist land inside the nozzle area, which does the cleaning: held still over
// the car, and carried along while the finger sweeps across it.
TEST_P(GardenJetTest, ItsParticlesLandInsideTheNozzleArea) {
    playToolsBefore(GetParam().toolsBefore);
    hold(GetParam().card);
    expectJetInside(GetParam().jet, "nozzle", {600, 250}, 300);
    EXPECT_EQ(field(std::string(GetParam().tool) + "State"), 1);
}
