// What the kitchen shows right after set-up: its nodes in their order under their parents, the
// settings of each kind of node, the 108 bubbles, what moves from the start, and that only the
// rubbish is on offer.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "kitchen_fixture.h"
#include "rooms/kitchen/kitchen_cleaning_view.h"

using ::testing::Each;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Checks the kitchen as it stands before a child has done anything: the order of its nodes, their
// settings, the bubbles, the first movements and the state fields. Most settings are read by a
// parameterised test, one table row per node, from a scene that has not run a frame, while the
// other tests use the room that the fixture sets up. What does not fit a table row, such as the
// mop's wider hit area or the filling liquid, has a test of its own. The last test also touches
// the room, to show that the later tasks do not answer yet and a piece of rubbish does.
class KitchenSetUpTest : public KitchenTest {};

TEST_F(KitchenSetUpTest, NodesAreMadeInTheOrderOfTheTableUnderTheirParents) {
    // The parent is reached through one of its children, the level button. The comparison is
    // position by position, so a node that is missing, extra or moved fails it. The order is not
    // that of the z values: binFront at 2 and the pieces at 4 come before fridgeDust at 0.
    EXPECT_THAT(childNames(find("levelButton")->getParent()),
                ElementsAreArray(
                    expandNames({"background",      "levelButton",       "moreButton",
                                 "nextButton",      "cobweb*3",          "cobwebPointer*3",
                                 "cobwebTool",      "cobwebToolHit",     "backgroundDust",
                                 "mopDust*3",       "binBack",           "binFront",
                                 "dustItem*7",      "binPointer",        "mop",
                                 "mopHit",          "mopPointer*3",      "fridgeDust",
                                 "fridgeOpen",      "fruitShadow*5",     "fruitPanel",
                                 "fruitThumb*5",    "fruitDrag*5",       "fridgePointer",
                                 "fruitPointer*5",  "basinHintPointer",  "basinHit",
                                 "basinPopup",      "fridgeTowel",       "backgroundTowelPointer",
                                 "backgroundTowel", "fridgeTowelPointer"})));
    // These nodes hang under the pop-up and so shrink and grow with it. When open it stands at 0,
    // 0 with scale 1, so their places then match places in the room.
    EXPECT_THAT(childNames(find("basinPopup")),
                ElementsAreArray(expandNames(
                    {"popupBack", "popupPanel", "basin", "basinDust", "basinLiquid", "bottleThumb",
                     "bottle", "basinPointer", "bubble*108", "brush", "brushHit", "brushPointer",
                     "shower", "showerWater", "showerInUse", "showerHit"})));
}

// The expected settings of one node. The rows fill the members by position, so the order of the
// members is part of the table's format, and a row that needs a late member has to spell out all
// those before it. The binBack row, for instance, repeats five defaults to reach its anchor.
struct NodeCase {
    std::string name;
    std::string image;  // "" for no sprite
    eng::Vec2 at;
    // Compared with the vertical scale alone, so a node stretched in width only, like mopHit,
    // still has 1 here.
    float scale = 1;
    float rotation = 0;
    // Read only when the row names an image, since only a sprite is asked whether it is flipped.
    bool flipped = false;
    bool visible = true;
    int z = 0;
    eng::Vec2 anchor{0.5f, 0.5f};
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NodeCase. Without it a failing case would be printed as raw bytes instead of the node's name.
void PrintTo(const NodeCase& c, std::ostream* out) {
    *out << c.name;
}

const char* const kPointer = "Bathroom_hand_Pointer.png";
const char* const kHit = "CloseNormal.png";
// An anchor is a fraction of the node's size counted from its lower left corner, so this one puts
// a bin half's position at the middle of its bottom edge.
constexpr eng::Vec2 kBottomMiddle{0.5f, 0};
// Puts a towel's position at the middle of its width and 30 percent of the way up.
constexpr eng::Vec2 kTowelGrip{0.5f, 0.3f};

// Read from a room that has not run a frame yet, so that nothing has moved.
class NodeSettingsTest : public KitchenTest, public ::testing::WithParamInterface<NodeCase> {
  protected:
    void SetUp() override {
        // Calls the base set-up directly and passes over those of KitchenTest and RoomTest; the
        // scene is then only created, not run, so slides and pulses have not yet changed any
        // value.
        GameTest::SetUp();
        unrun = Kitchen_Cleaning_View::createScene();
    }
    eng::Scene* unrun = nullptr;
};

TEST_P(NodeSettingsTest, StartsWithItsPicturePlaceScaleTurnAndVisibility) {
    const NodeCase& c = GetParam();
    // Searches from the scene made in SetUp, because the check is about that one and not about a
    // screen that is running.
    eng::Node* n = findIn(unrun, c.name);
    ASSERT_NE(n, nullptr);
    // An empty image means the node is not checked as a sprite: the pop-up, the liquid and the
    // shower's water. The last two have their picture and particle file checked in a later test.
    if (!c.image.empty()) {
        auto* s = dynamic_cast<eng::Sprite*>(n);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->imageFile(), c.image);
        EXPECT_EQ(s->isFlippedX(), c.flipped);
    }
    EXPECT_EQ(n->getPosition(), c.at);
    // The vertical scale is read because mopHit is wider than it is tall in scale; its width is
    // checked on its own further down.
    EXPECT_EQ(n->getScaleY(), c.scale);
    EXPECT_EQ(n->getRotation(), c.rotation);
    EXPECT_EQ(n->isVisible(), c.visible);
    EXPECT_EQ(n->getLocalZOrder(), c.z);
    EXPECT_EQ(n->getAnchorPoint(), c.anchor);
}

// Numbered groups are covered by samples, not by all their members. Tools that come in later wait
// at x -200: cobwebTool stands at -200, 153.6 and has its home at 100.06, 153.6, so it only slides
// sideways. The fruit panel and its thumbs wait at y -200, below the canvas. The pop-up counts as
// visible and is hidden by its scale of 0 alone. Cases are named by their index, so a row put in
// the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Kitchen, NodeSettingsTest,
    ::testing::Values(
        NodeCase{"cobweb[1]", "kitchen_spider_1.png", {3150.492859f, 646.800476f}},
        NodeCase{"cobweb[3]", "kitchen_spider_3.png", {675.154968f, 643.200439f}},
        NodeCase{"cobwebPointer[2]", kPointer, {438.98587f, 676.800415f}, 1, 0, false, false},
        NodeCase{"cobwebTool", "kitchen_spider_tool.png", {-200, 153.600204f}},
        NodeCase{"cobwebToolHit", kHit, {100.056168f, 153.600204f}, 3, 0, false, false},
        NodeCase{"backgroundDust", "kitchen_bg_dust.png", {352.450684f, 308.400299f}},
        NodeCase{"mopDust[2]", "kitchen_mop_dust_2.png", {453.408417f, 112.800186f}},
        NodeCase{"binBack",
                 "kitchen_dust_bin_back.png",
                 {109.070267f, 37.200199f},
                 1,
                 0,
                 false,
                 true,
                 0,
                 kBottomMiddle},
        NodeCase{"binFront",
                 "kitchen_dust_bin_up.png",
                 {109.070267f, 37.200199f},
                 1,
                 0,
                 false,
                 true,
                 2,
                 kBottomMiddle},
        NodeCase{
            "dustItem[5]", "kitchen_dust_5.png", {939.2677f, 93.600182f}, 1, 0, false, true, 4},
        NodeCase{"binPointer", kPointer, {575.098572f, 111.600197f}, 1, 30, false, false, 5},
        NodeCase{
            "mop", "kitchen_mop.png", {-200, 220.800217f}, 1, 0, false, true, 5, {0.25f, 0.5f}},
        NodeCase{"mopHit", kHit, {482.2535f, -200}, 1, 0, false, false, 5},
        NodeCase{"mopPointer[3]", kPointer, {766.197327f, 216.000259f}, 1, -90, false, false},
        NodeCase{"fridgeDust", "kitchen_fridge_dust.png", {918.535461f, 446.40036f}},
        NodeCase{"fridgeOpen",
                 "kitchen_fridge_open_up.png",
                 {914.028381f, 537.600342f},
                 1,
                 0,
                 false,
                 false},
        NodeCase{"fruitShadow[4]",
                 "kitchen_fruit_shadow_4.png",
                 {945.577637f, 430.800354f},
                 1,
                 0,
                 false,
                 false},
        NodeCase{"fruitPanel", "kitchen_fruit_panel.png", {521.014099f, -200}},
        NodeCase{"fruitThumb[5]", "kitchen_fruit_thumb_5.png", {847.324036f, -200}},
        NodeCase{"fruitDrag[2]", "kitchen_fruit_yous_2.png", {369, -200}, 1, 0, false, false},
        NodeCase{"fridgePointer", kPointer, {868.056519f, 490.800354f}, 1, 0, true, false},
        NodeCase{"fruitPointer[5]", kPointer, {854.535339f, 702.000488f}, 1, -90, false, false},
        NodeCase{"basinHintPointer", kPointer, {672.450745f, 550.800354f}, 1, -90, false, false},
        NodeCase{"basinHit", kHit, {665.239502f, 460.800323f}, 4, 0, false, false},
        NodeCase{"basinPopup", "", {157.746307f, 88.800163f}, 0, 0, false, true, 1},
        NodeCase{"popupBack", "kitchen_wash_basin_popup.png", {512, 384}},
        NodeCase{"popupPanel", "kitchen_wash_basin_popup_panel.png", {145.126633f, 69.600182f}},
        NodeCase{"basin", "kitchen_wash_basin.png", {530.929565f, 331.200287f}},
        NodeCase{"basinDust", "kitchen_wash_basin_dust.png", {527.323914f, 338.400299f}},
        NodeCase{"basinLiquid", "", {528.225342f, 307.200256f}},
        NodeCase{"bottleThumb", "kitchen_liquid_bottle_thumb.png", {-200, 100.800179f}},
        NodeCase{"bottle",
                 "kitchen_liquid_bottle_us.png",
                 {173.971725f, 103.200233f},
                 1,
                 0,
                 false,
                 false},
        NodeCase{"basinPointer", kPointer, {467.830994f, 537.600342f}, 1, -90, false, false},
        NodeCase{"brush", "kitchen_brush.png", {-200, 82.800163f}},
        NodeCase{"brushHit", kHit, {143.323807f, 82.800163f}, 4, 0, false, false},
        NodeCase{"brushPointer", kPointer, {390.309814f, 597.600403f}, 1, -90, false, false},
        NodeCase{"shower", "kitchen_shower.png", {-200, 75.600189f}},
        NodeCase{"showerWater", "", {-200, 82.800163f}},
        NodeCase{"showerInUse",
                 "kitchen_shower_us.png",
                 {212.732285f, 50.400139f},
                 1,
                 0,
                 false,
                 false,
                 0,
                 {0.7f, 0.6f}},
        NodeCase{"showerHit", kHit, {-200, 82.800163f}, 2, 0, false, false},
        NodeCase{"fridgeTowel",
                 "kitchen_towel.png",
                 {-200, 85.200218f},
                 1,
                 0,
                 false,
                 true,
                 0,
                 kTowelGrip},
        NodeCase{
            "backgroundTowelPointer", kPointer, {487.661957f, 412.800323f}, 1, -90, false, false},
        NodeCase{"backgroundTowel",
                 "kitchen_towel.png",
                 {-200, 96.000198f},
                 1,
                 0,
                 false,
                 true,
                 0,
                 kTowelGrip},
        NodeCase{"fridgeTowelPointer", kPointer, {795.042358f, 638.400452f}, 1, 0, true, false}));

TEST_F(KitchenSetUpTest, HitAreasTheMopsWidthTheLiquidAndTheShowerWater) {
    const eng::Size hit = find("mopHit")->getContentSize();
    // The area is stretched to five times its width while its height stays as it was, which the
    // table's single scale cannot express.
    EXPECT_FLOAT_EQ(find("mopHit")->getBoundingBox().size.width, 5 * hit.width);
    EXPECT_FLOAT_EQ(find("mopHit")->getBoundingBox().size.height, hit.height);
    auto* liquid = dynamic_cast<eng::ProgressTimer*>(find("basinLiquid"));
    ASSERT_NE(liquid, nullptr);
    EXPECT_EQ(liquid->getType(), eng::ProgressTimer::Type::Radial);
    // The liquid starts empty; pouring later takes the same timer to 100.
    EXPECT_EQ(liquid->getPercentage(), 0);
    ASSERT_NE(liquid->getSprite(), nullptr);
    EXPECT_EQ(liquid->getSprite()->imageFile(), "kitchennn_wash_basin_liqud.png");
    auto* water = dynamic_cast<eng::ParticleSystem*>(find("showerWater"));
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->file(), "shower_particle1.plist");
}

// Each bubble its own node at its own place inside the basin, waiting at scale 0.
TEST_F(KitchenSetUpTest, TheBubblesWaitAtScaleZeroEachAtItsOwnPlaceInTheBasin) {
    // Kept as pairs because they have an ordering of their own, by x and then by y, which the sort
    // below relies on.
    std::vector<std::pair<float, float>> places;
    for (int i = 1; i <= 108; ++i) {
        SCOPED_TRACE(i);
        const eng::Node* b = find(bubble(i));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(dynamic_cast<const eng::Sprite*>(b)->imageFile(), "kitchen_babbl.png");
        EXPECT_EQ(b->getScale(), 0);
        // Full opacity means not yet brushed, since the brush marks a bubble by taking it to 254.
        EXPECT_EQ(b->getOpacity(), 255);
        const eng::Vec2 p = b->getPosition();
        // The four limits form a box around the basin, the edges included, so a bubble lying
        // exactly on a limit passes.
        EXPECT_GE(p.x, 263.211182f);
        EXPECT_LE(p.x, 785.126892f);
        EXPECT_GE(p.y, 109.200241f);
        EXPECT_LE(p.y, 578.400391f);
        places.emplace_back(p.x, p.y);
    }
    // Sorting brings equal places next to each other, so looking at neighbours is enough to find a
    // pair. Only exactly equal coordinates count as shared; bubbles that merely overlap are
    // allowed.
    std::sort(places.begin(), places.end());
    EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end())
        << "two share a place";
}

TEST_F(KitchenSetUpTest, TheBinHintRunsFromTheFirstFrameAndTheOtherHintsWait) {
    frames(1);
    EXPECT_TRUE(shown("binPointer")) << "the room's opening hint";
    // Paused and having one action belong together: the path is already attached and only held
    // back, so the first pick-up of the brush has just to resume it.
    EXPECT_TRUE(find("brushPointer")->isPaused()) << "its path waits for the brush";
    EXPECT_EQ(find("brushPointer")->getNumberOfRunningActions(), 1);
    // The two towels already pulse while they wait off the canvas, so each has its one action from
    // the start and not from its arrival.
    for (const char* pulsing : {"dustItem[1]", "backgroundTowel", "fridgeTowel", "moreButton"})
        EXPECT_EQ(find(pulsing)->getNumberOfRunningActions(), 1) << pulsing;
    advance(0.5);
    EXPECT_GT(find("dustItem[1]")->getScale(), 1) << "pulsing";
    // The hint starts at 575.1, 111.6, beside the rubbish, and half a second later is up at the
    // bin, about 403 to the left and 163 higher.
    expectAt("binPointer", {172.1689f, 274.800262f});
    // About 1.05 seconds after the first frame the hint is on its return leg, which it makes
    // unseen so that it points only from the rubbish to the bin.
    advance(0.55);
    EXPECT_FALSE(shown("binPointer")) << "hidden on its way back";
}

TEST_F(KitchenSetUpTest, AllStateIsZeroAndOnlyTheRubbishCanBeTaken) {
    // The four sound ids belong here too: 0 means that no loop has been started, so nothing is
    // playing or paused before the first tool is taken.
    for (const char* name :
         {"binCount", "mopState", "backgroundTowelState", "cobwebToolState", "bottleState",
          "brushState", "bubblesBrushed", "showerState", "bubblesRinsed", "basinRinsed",
          "fridgeTowelState", "lastFruit", "mopSoundId", "towelSoundId", "cobwebSoundId",
          "basinSoundId", "touchLock"})
        EXPECT_EQ(field(name), 0) << name;
    EXPECT_THAT(fields("dustItemState"), Each(0));
    EXPECT_THAT(fields("fruitState"), Each(0));

    // Where the later tasks will happen nothing answers yet.
    for (eng::Vec2 p :
         {where("basinHit"), kitchen_places::kFridgeDoor, kitchen_places::kMopArrival,
          eng::Vec2{kitchen_places::kBrushHome}, eng::Vec2{kitchen_places::kShowerHome}}) {
        // The record is emptied before each tap, so a sound found afterwards can only come from
        // that tap and the failure message names the right place.
        clearRecord();
        tapAt(p);
        EXPECT_THAT(effects(), IsEmpty()) << p.x << ", " << p.y;
        EXPECT_EQ(field("touchLock"), 0);
    }
    // The counterpart to the silent taps: a touch on a piece of rubbish is taken at once, which
    // shows that touches do reach the room. The finger stays down, so the piece is still held at
    // state 1 and the lock is still on.
    hold(kitchen_places::kDustItemAt[4]);
    EXPECT_EQ(field("dustItemState", 4), 1);
    EXPECT_EQ(field("touchLock"), 1);
}

}  // namespace
