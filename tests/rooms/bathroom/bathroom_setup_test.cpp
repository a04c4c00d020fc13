// What the bathroom shows right after set-up: its nodes in their order, the settings of each
// kind of node, what moves for ever, and that only the first task is on offer.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "bathroom_fixture.h"
#include "engine/node_grid.h"
#include "engine/particle_system.h"
#include "engine/scene_dump.h"
#include "headless_platform.h"
#include "rooms/bathroom/bathroom_cleaning_view.h"
#include "rooms/kit/hit_test.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class BathroomSetUpTest : public BathroomTest {
  protected:
    // The room's own children, or those of the node `parent`.
    static std::vector<std::string> childNames(const std::string& parent) {
        // An empty name stands for the room, reached as the parent of levelButton. RoomTest:: is
        // spelled out because the function being defined here hides the base's function of the
        // same name.
        return RoomTest::childNames(parent.empty() ? find("levelButton")->getParent()
                                                   : find(parent));
    }
};

// Each list is compared whole and in order, so a node added, dropped or moved to another place
// fails here. A name with a count stands for numbered nodes: itemShadow*4 is itemShadow[1] to
// itemShadow[4].
TEST_F(BathroomSetUpTest, NodesAreMadeInTheOrderOfTheTablesUnderTheirParents) {
    EXPECT_THAT(childNames(""), ElementsAreArray(expandNames({"background",
                                                              "levelButton",
                                                              "moreButton",
                                                              "nextButton",
                                                              "mirror",
                                                              "mirrorCrack",
                                                              "itemShadow*4",
                                                              "waterDust*4",
                                                              "tub",
                                                              "tubStain",
                                                              "item*4",
                                                              "itemPointer*5",
                                                              "shadowPointer*4",
                                                              "waterDustPointer*4",
                                                              "mop",
                                                              "mopHit",
                                                              "towel",
                                                              "towelPointer",
                                                              "mirrorPointer",
                                                              "mirrorPopup",
                                                              "mirrorPanelPointer",
                                                              "pipePointer",
                                                              "pipeHit",
                                                              "pipePopup",
                                                              "pipePanelPointer",
                                                              "tubPointer",
                                                              "tubPopup"})));
    EXPECT_THAT(
        childNames("mirrorPopup"),
        ElementsAreArray(expandNames({"mirrorDimmer", "mirrorFrame", "mirrorPanel", "bigMirror",
                                      "mirrorLines", "mirrorThumb*5", "mirrorPiece*5"})));
    EXPECT_THAT(childNames("pipePopup"),
                ElementsAreArray(expandNames({"pipeDimmer", "pipeFrame", "pipeOutline", "pipe",
                                              "pipePanel", "pipeThumb*4", "pipePiece*4"})));
    EXPECT_THAT(childNames("tubPopup"),
                ElementsAreArray(expandNames(
                    {"tubBack", "drain", "brushPanel", "tubDust*5", "tubDustPointer*5", "germ*3",
                     "germPointer*3", "waterGrid", "tapStream", "tubRim", "spray", "sprayMist",
                     "sprayHit", "brush", "tapPointer", "tapHit", "toolPointer"})));
    EXPECT_THAT(childNames("waterGrid"), ElementsAre("tubWater"));
    // With a z order of 0 on each of the room's own children, nothing overrides the order in which
    // they were added.
    for (eng::Node* child : find("levelButton")->getParent()->getChildren())
        EXPECT_EQ(child->getLocalZOrder(), 0) << child->getName();
}

// One row of the settings table. The defaults describe a node that is unscaled, unturned and
// showing; a row lists values only as far as its last unusual one, so a hidden node has to spell
// out 1, 0, false, false.
struct NodeCase {
    std::string name;
    std::string image;  // "" for no sprite
    eng::Vec2 at;
    float scale = 1;
    float rotation = 0;
    bool flipped = false;
    bool visible = true;
};
// Puts the node's name in failure messages in place of GoogleTest's byte dump.
void PrintTo(const NodeCase& c, std::ostream* out) {
    *out << c.name;
}

// One hand serves for the pointers in the table, turned by -90 or flipped from row to row.
const char* const kPointer = "Bathroom_hand_Pointer.png";
// The hit areas in the table use this picture but stay hidden; their scaled box is what counts.
const char* const kHit = "CloseNormal.png";

// Read from a room that has not run a frame yet, so that nothing has moved.
class NodeSettingsTest : public BathroomTest, public ::testing::WithParamInterface<NodeCase> {
  protected:
    // Steps over BathroomTest's own SetUp and makes the scene without entering it. The nodes are
    // therefore looked up with findIn() on this scene, not with find() as in the other tests.
    void SetUp() override {
        GameTest::SetUp();
        unrun = BathRoom_Cleaning_View::createScene();
    }
    eng::Scene* unrun = nullptr;
};

TEST_P(NodeSettingsTest, StartsWithItsPicturePlaceScaleTurnAndVisibility) {
    const NodeCase& c = GetParam();
    eng::Node* n = findIn(unrun, c.name);
    ASSERT_NE(n, nullptr);
    // A row with no picture, such as a pop-up, the grid or a particle system, is not cast to a
    // sprite: only its place, scale, turn and visibility are checked.
    if (!c.image.empty()) {
        auto* s = dynamic_cast<eng::Sprite*>(n);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->imageFile(), c.image);
        EXPECT_EQ(s->isFlippedX(), c.flipped);
    }
    // Exact comparison works because no action has added to these floats; the bobbing test below
    // has to allow a tolerance.
    EXPECT_EQ(n->getPosition(), c.at);
    // Only the vertical scale is read, so a node stretched in width alone needs a check of its
    // own, as mopHit has below.
    EXPECT_EQ(n->getScaleY(), c.scale);
    EXPECT_EQ(n->getRotation(), c.rotation);
    EXPECT_EQ(n->isVisible(), c.visible);
}

// A numbered group is sampled by one or a few of its members. Scales are each node's own:
// mirrorThumb[5] has 1 although its pop-up has 0, while pipeThumb[3] is itself at 0. Waiting tools
// are parked at negative coordinates, such as the mop at y = -250 and the brush at x = -200, and
// itemPointer[5] stands far off at 2000, 20000.
INSTANTIATE_TEST_SUITE_P(
    Bathroom, NodeSettingsTest,
    ::testing::Values(
        NodeCase{"mirror", "mirror_bg.png", {352.450684f, 544.800415f}},
        NodeCase{"mirrorCrack", "mirror_crack.png", {353.352051f, 541.200378f}},
        NodeCase{"itemShadow[3]", "shadow_3.png", {535.436646f, 508.800385f}, 1, 0, false, false},
        NodeCase{"waterDust[4]", "water_dust_4.png", {855.436768f, 206.400208f}},
        NodeCase{"tubStain", "bg_tub_dust.png", {643.605713f, 307.200256f}},
        NodeCase{"item[4]", "sd_us_4.png", {710.309998f, 72.000175f}},
        NodeCase{"itemPointer[1]", kPointer, {309.183044f, 298.800262f}, 1, -90, false, true},
        NodeCase{"itemPointer[2]", kPointer, {418.25351f, 166.800217f}, 1, -90, false, false},
        NodeCase{"itemPointer[5]", kPointer, {2000, 20000}, 1, -90, false, false},
        NodeCase{"shadowPointer[4]", kPointer, {578.704224f, 614.400452f}, 1, -90, false, false},
        NodeCase{"waterDustPointer[2]", kPointer, {193.802673f, 283.200256f}, 1, -90, false, false},
        NodeCase{"mop", "water_mop.png", {482.25351f, -250}},
        NodeCase{"towel", "towel.png", {457.014069f, -200}},
        NodeCase{"mirrorPointer", kPointer, {438.084503f, 536.400391f}, 1, 0, false, false},
        NodeCase{"mirrorPopup", "", {-170.000198f, 174.000229f}, 0},
        NodeCase{"pipePointer", kPointer, {668.845154f, 448.800323f}, 1, 0, false, false},
        NodeCase{"pipeHit", kHit, {615.662048f, 423.600342f}, 3, 0, false, false},
        NodeCase{"pipePopup", "", {109.97168f, 42.000195f}, 0},
        NodeCase{"tubPointer", kPointer, {541.74646f, 294.000275f}, 1, 0, true, false},
        NodeCase{"tubPopup", "", {110, -70}, 0},
        NodeCase{"mirrorThumb[5]", "thumb_5.png", {739.154968f, 58.800159f}},
        NodeCase{"mirrorPiece[2]", "mirror_us_2.png", {394.816864f, 57.60017f}, 1, 0, false, false},
        NodeCase{"pipe", "pipe.png", {517.408447f, 421.200317f}},
        NodeCase{"pipePanel", "mirror_thumb_panel.png", {512, 62.400146f}},
        NodeCase{"pipeThumb[3]", "pipe_thummb_3.png", {331.718262f, 70.400154f}, 0},
        NodeCase{"pipePiece[4]", "pipe_us_4.png", {640.901489f, 66.000191f}, 1, 0, false, false},
        NodeCase{"brushPanel", "brush_panel.png", {-200, 72.000175f}, 1, 0, false, false},
        NodeCase{"tubDust[5]", "tub_dust_5.png", {661.63385f, 568.800415f}},
        NodeCase{"tubDustPointer[2]", kPointer, {318.197083f, 403.200317f}, 1, 0, true, false},
        NodeCase{"tubDustPointer[3]", kPointer, {503.887329f, 601.200378f}, 1, 0, false, false},
        NodeCase{"germ[2]", "germs_2.png", {845.521301f, 412.800323f}},
        NodeCase{"germPointer[3]", kPointer, {330.816833f, 680.400452f}, 1, -90, false, false},
        NodeCase{"waterGrid", "", {0, 0}},
        NodeCase{"tubWater", "water.png", {505.690155f, 394.800323f}},
        NodeCase{"tapStream", "", {303.774597f, 405.600311f}, 1, 0, false, false},
        NodeCase{"tubRim", "popup_tub_up.png", {234.366104f, 403.200317f}},
        NodeCase{"spray", "spray_germs_killing.png", {-200, 110.400169f}, 1, 0, false, false},
        NodeCase{"sprayMist", "", {2000, 110.400169f}, 1, 180},
        NodeCase{"brush", "brush.png", {-200, 54.000183f}, 1, 0, false, false},
        NodeCase{"tapPointer", kPointer, {208.22522f, 357.600281f}, 1, 0, true, true},
        NodeCase{"tapHit", kHit, {258.704132f, 352.800293f}, 2, 0, false, false},
        NodeCase{"toolPointer", kPointer, {173.070312f, 61.200218f}, 1, 0, false, false}));

TEST_F(BathroomSetUpTest, HitAreasMopAnchorAndTheBlueTapStream) {
    // The unscaled size of one hit node is the unit for all four, which holds while they share one
    // picture. A bounding box includes the scale and a content size does not, so mopHit measures 5
    // times its width at its plain height.
    const eng::Size hit = find("mopHit")->getContentSize();
    EXPECT_FLOAT_EQ(find("mopHit")->getBoundingBox().size.width, 5 * hit.width);
    EXPECT_FLOAT_EQ(find("mopHit")->getBoundingBox().size.height, hit.height);
    EXPECT_FLOAT_EQ(find("sprayHit")->getBoundingBox().size.width, 6 * hit.width);
    EXPECT_FLOAT_EQ(find("pipeHit")->getBoundingBox().size.width, 3 * hit.width);
    EXPECT_FLOAT_EQ(find("tapHit")->getBoundingBox().size.height, 2 * hit.height);
    EXPECT_EQ(find("mop")->getAnchorPoint(), (eng::Vec2{0.27f, 0.5f}));

    auto* stream = dynamic_cast<eng::ParticleSystem*>(find("tapStream"));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->file(), "tapparticle.plist");
    // Both ends are the same opaque blue, so the settings ask for no fade or change of colour
    // along the stream.
    EXPECT_EQ(stream->getStartColor(), (eng::Color4F{0, 0, 1, 1}));
    EXPECT_EQ(stream->getEndColor(), (eng::Color4F{0, 0, 1, 1}));
    advance(0.1);
    EXPECT_EQ(stream->getRotation3D(), (eng::Vec3{30, 0, 0}));
    auto* grid = dynamic_cast<eng::NodeGrid*>(find("waterGrid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columns(), 15);
    EXPECT_EQ(grid->rows(), 15);
}

TEST_F(BathroomSetUpTest, OnlyTheFirstItemIsOnOfferAndEveryFieldIsZero) {
    // The one comparison does both halves: itemPointer[1] must show, and each other hint in the
    // list must not.
    for (const std::string& name :
         expandNames({"itemPointer*5", "shadowPointer*4", "waterDustPointer*4", "towelPointer",
                      "mirrorPointer", "mirrorPanelPointer", "pipePointer", "pipePanelPointer",
                      "tubPointer", "tubDustPointer*5", "germPointer*3", "toolPointer"}))
        EXPECT_EQ(shown(name), name == "itemPointer[1]") << name;
    // The tap's hint shows, but inside the collapsed tub pop-up.
    EXPECT_TRUE(shown("tapPointer"));
    // shown() does not take the pop-up's scale into account, so the zero scale that hides the
    // tap's hint is checked separately.
    EXPECT_EQ(find("tubPopup")->getScale(), 0);

    const nlohmann::json state = eng::dumpRunningScene()["fields"];
    // A field missing from the dump reads as -1, so a renamed or dropped field fails here and does
    // not pass as zero.
    for (const char* name : {"touchLock", "mopState", "towelState", "tapCount", "sprayState",
                             "germsKilled", "brushState", "tubDustCleaned", "mopSoundId",
                             "towelSoundId", "brushSoundId", "spraySoundId"})
        EXPECT_EQ(state.value(name, -1), 0) << name;
    // The matchers fix the lengths too: four items, five mirror pieces and four pipe pieces.
    EXPECT_THAT(fields("itemState"), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(fields("mirrorPieceState"), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(fields("pipePieceState"), ElementsAre(0, 0, 0, 0));
}

// One clock runs through the whole test: the checks fall at 0.25, 0.3, 0.5 and 1.0 s after the
// room opened, so changing one wait shifts every check after it.
TEST_F(BathroomSetUpTest, PointersBobTheirWayWhileToolsAndGermsIdle) {
    // `by` is how far a pointer is from its start after half a second; zero means that it is at
    // its start then. Hidden pointers are listed as well, since they move before they are ever
    // shown.
    struct Bob {
        const char* pointer;
        eng::Vec2 from;
        eng::Vec2 by;
    };
    const Bob bobs[] = {{"itemPointer[1]", {309.183044f, 298.800262f}, {0, -20}},
                        {"shadowPointer[2]", {493.070435f, 608.400391f}, {0, -20}},
                        {"waterDustPointer[3]", {385.802795f, 301.200256f}, {0, -20}},
                        {"towelPointer", {631.887329f, 399.600372f}, {0, -20}},
                        {"mirrorPointer", {438.084503f, 536.400391f}, {0, 20}},
                        {"pipePointer", {668.845154f, 448.800323f}, {-20, 0}},
                        {"tubPointer", {541.74646f, 294.000275f}, {20, 0}},
                        {"tubDustPointer[1]", {287.549194f, 212.400208f}, {-20, 0}},
                        {"tubDustPointer[5]", {761.690186f, 567.600403f}, {20, 0}},
                        {"germPointer[2]", {844.619812f, 519.600403f}, {0, -20}},
                        {"itemPointer[5]", {2000, 20000}, {0, 0}},
                        {"mirrorPanelPointer", {329.915436f, 52.800156f}, {0, 0}},
                        {"toolPointer", {173.070312f, 61.200218f}, {0, 0}}};
    const eng::Vec2 germ3{334.422455f, 584.400391f};

    // The frame that showed the room already moved its actions.
    advance(0.25 - eng::kFrameSeconds);
    EXPECT_NEAR(find("germ[3]")->getPositionY(), germ3.y + 10, 1e-3) << "the hop's top";
    advance(0.05);
    EXPECT_NEAR(find("tapPointer")->getRotation(), 10, 1e-3);
    // 0.3 + 0.2 = 0.5 s, the moment for which the table gives the offsets and at which the growing
    // things are at 1.1.
    advance(0.2);
    for (const Bob& b : bobs) {
        const eng::Vec2 p = find(b.pointer)->getPosition();
        EXPECT_NEAR(p.x, b.from.x + b.by.x, 1e-3) << b.pointer;
        EXPECT_NEAR(p.y, b.from.y + b.by.y, 1e-3) << b.pointer;
    }
    for (const char* grows : {"mop", "towel", "germ[1]", "germ[2]", "germ[3]"})
        EXPECT_NEAR(find(grows)->getScaleY(), 1.1, 1e-6) << grows;
    // Germs 2 and 3 are at -10 here and germ 2 is at 10 half a second later, so the rocking goes
    // to both sides; germ 1 grows with them but is not turned.
    for (const char* turns : {"germ[2]", "germ[3]"})
        EXPECT_NEAR(find(turns)->getRotation(), -10, 1e-4) << turns;
    EXPECT_EQ(find("germ[1]")->getRotation(), 0);
    advance(0.5);
    EXPECT_NEAR(find("germ[2]")->getRotation(), 10, 1e-4);
    // By 1.0 s the germ is back at its plain size: growing and shrinking take half a second each.
    EXPECT_NEAR(find("germ[2]")->getScale(), 1, 1e-6);
}

// A box with no area, such as a thumb at scale 0, is touched by no finger, not even exactly on
// it; as a box met by another it stands for its point (the room kit's hit tests).
class BathroomHitTest : public GameTest {};

TEST_F(BathroomHitTest, AnEmptyBoxIsHitByNoTouch) {
    eng::Node* node = eng::Node::create();
    node->setContentSize({60, 50});
    // The middle anchor puts the position at the box's centre, so half the size, 30 by 25, reaches
    // from there to the corner tested below.
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({331.718262f, 70.400154f});
    // Scale 0 collapses the box to a single point at the node's position. A test with edges
    // included would by itself count a finger exactly there as a hit, so inside() has to rule the
    // empty box out, while meets() has to keep it.
    node->setScale(0);
    EXPECT_FALSE(inside(node, node->getPosition()));
    EXPECT_TRUE(meets(node, node)) << "an empty box meets its own point";
    node->setScale(1);
    EXPECT_TRUE(inside(node, node->getPosition()));
    // The corner at 361.718262, 95.400154 is the farthest point that still counts.
    EXPECT_TRUE(inside(node, {331.718262f + 30, 70.400154f + 25})) << "edges included";
    EXPECT_TRUE(meets(node, node));
}

}  // namespace
