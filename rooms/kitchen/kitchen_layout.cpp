/*
 * Lays out the kitchen's nodes as constant tables, one row to a node, each pairing a KitchenNodes
 * member with what to make, its picture, its starting place and its starting state. The pop-up's
 * first table hangs from the basinPopup row as its children, so it goes out with the room's table;
 * the other two have functions of their own because the bubbles must be made in between. The order
 * for set-up is therefore room, bubbles, rest of the pop-up, towels. Nothing here moves a node:
 * rows give only the state before play, and the tasks then work through the pointers in
 * KitchenNodes.
 */
#include "rooms/kitchen/kitchen_layout.h"

#include <iterator>

namespace kitchen {
namespace {

using KitchenRow = NodeRow<KitchenNodes>;

// Saves repeating the struct's name in every row. Macros ignore namespaces, so both short names
// are undefined again once the tables end.
#define F(field) ROOM_NODE(KitchenNodes, field)
// The index is the entry itself, counted from 1 to match the picture names. Entry 0 of each array
// gets no row and keeps its nullptr, so loops over these arrays must start at 1.
#define E(field, i) ROOM_NODE_ENTRY(KitchenNodes, field, i)

// Shared by each fruit's thumb and its dragged picture, so that the two start in the same spot;
// fruit 4, for example, starts at (687, -200). Entry 0 is filler that lets the fruit's number
// serve as the index. If kFruitCount grows, add a place here too: the compiler fills a missing one
// with an empty Vec2 and gives no error.
constexpr eng::Vec2 kFruitWaiting[kFruitCount + 1] = {{},
                                                      {kFruitX[1], kFruitWaitingY},
                                                      {kFruitX[2], kFruitWaitingY},
                                                      {kFruitX[3], kFruitWaitingY},
                                                      {kFruitX[4], kFruitWaitingY},
                                                      {kFruitX[5], kFruitWaitingY}};

// clang-format off
constexpr KitchenRow kPopupRowsBeforeBubbles[] = {
    {F(popupBack), .make = Make::Sprite, .file = "kitchen_wash_basin_popup.png", .at = {512, 384}},
    {F(popupPanel), .make = Make::Sprite, .file = "kitchen_wash_basin_popup_panel.png", .at = {145.126633f, 69.600182f}},  // the tool caddy
    {F(basin), .make = Make::Sprite, .file = "kitchen_wash_basin.png", .at = {530.929565f, 331.200287f}},
    {F(basinDust), .make = Make::Sprite, .file = "kitchen_wash_basin_dust.png", .at = {527.323914f, 338.400299f}},
    {F(basinLiquid), .make = Make::Progress, .file = "kitchennn_wash_basin_liqud.png", .at = {528.225342f, 307.200256f}},
    {F(bottleThumb), .make = Make::Sprite, .file = "kitchen_liquid_bottle_thumb.png", .at = kBottleThumbWaiting},
    {F(bottle), .make = Make::Sprite, .file = "kitchen_liquid_bottle_us.png", .at = kBottleAt, .visible = false},
    {F(basinPointer), .make = Make::Pointer, .at = kBasinPointerAt, .rotation = -90, .visible = false, .motion = Motion::BobDown},  // the bottle's target
};
// A member without a row would stay nullptr, so a changed number of rows stops the build here.
// Only the number is checked: one row doubled and another left out would still pass.
static_assert(std::size(kPopupRowsBeforeBubbles) == 8, "the pop-up's back, caddy, basin, dirt, liquid, bottle and its hint");

// These rows, unlike the ones reached through .children, carry no link to the pop-up, so whoever
// builds them has to supply it as the parent. The brush's hit area starts at the brush's home
// while its picture still waits off the left edge; the shower's water and hit area wait off that
// edge together. kBrushPointerAt is also the last point of kBrushPath, so moving it shifts both
// ends of the hint's run: ten legs of 0.8 s, 8 s in all.
constexpr KitchenRow kPopupRowsAfterBubbles[] = {
    {F(brush), .make = Make::Sprite, .file = "kitchen_brush.png", .at = kBrushWaiting},
    {F(brushHit), .make = Make::HitArea, .at = kBrushHome, .scale = 4},
    {F(brushPointer), .make = Make::Pointer, .at = kBrushPointerAt, .rotation = -90, .visible = false},  // its path waits, paused, for the first pick-up
    {F(shower), .make = Make::Sprite, .file = "kitchen_shower.png", .at = kShowerWaiting},
    {F(showerWater), .make = Make::Jet, .file = "shower_particle1.plist", .at = kShowerWaterWaiting},
    {F(showerInUse), .make = Make::Sprite, .file = "kitchen_shower_us.png", .at = kShowerInUseRest, .anchor = {0.7f, 0.6f}, .visible = false},
    {F(showerHit), .make = Make::HitArea, .at = kShowerWaterWaiting, .scale = 2},
};
// Three rows for the brush and four for the shower; the 108 bubbles are not counted, as they have
// no rows.
static_assert(std::size(kPopupRowsAfterBubbles) == 7, "the brush, the shower and their hit areas");

// Cobweb 1 keeps its rows because the duster's loops start at entry 1 and call through the
// pointers they find there. The cobweb and mop hints start hidden, as picking up the tool shows
// them and letting go or finishing hides them again. Hit areas are separate nodes because the
// finger holds a tool away from its working end: with both ratios at 1, a mop dragged to (400,
// 300) has its strings' area put at (415, 105). The pop-up starts at scale 0, and its children's
// table must be defined above this one.
constexpr KitchenRow kRoomRows[] = {
    // cobweb 1 and its hint lie outside the canvas and take no part
    {E(cobweb, 1), .make = Make::Sprite, .file = "kitchen_spider_1.png", .at = {3150.492859f, 646.800476f}},
    {E(cobweb, 2), .make = Make::Sprite, .file = "kitchen_spider_2.png", .at = {323.60556f, 684.000488f}},
    {E(cobweb, 3), .make = Make::Sprite, .file = "kitchen_spider_3.png", .at = {675.154968f, 643.200439f}},
    {E(cobwebPointer, 1), .make = Make::Pointer, .at = {8720.563538f, 579.600403f}, .visible = false, .motion = Motion::BobLeft},
    {E(cobwebPointer, 2), .make = Make::Pointer, .at = {438.98587f, 676.800415f}, .visible = false, .motion = Motion::BobLeft},
    {E(cobwebPointer, 3), .make = Make::Pointer, .at = {820.281799f, 680.400452f}, .visible = false, .motion = Motion::BobLeft},
    {F(cobwebTool), .make = Make::Sprite, .file = "kitchen_spider_tool.png", .at = kCobwebToolWaiting},
    {F(cobwebToolHit), .make = Make::HitArea, .at = kCobwebToolHome, .scale = 3},  // the duster's head
    {F(backgroundDust), .make = Make::Sprite, .file = "kitchen_bg_dust.png", .at = {352.450684f, 308.400299f}},  // the towel's grease
    // the mop's floor stains
    {E(mopDust, 1), .make = Make::Sprite, .file = "kitchen_mop_dust_1.png", .at = {167.661865f, 108.000206f}},
    {E(mopDust, 2), .make = Make::Sprite, .file = "kitchen_mop_dust_2.png", .at = {453.408417f, 112.800186f}},
    {E(mopDust, 3), .make = Make::Sprite, .file = "kitchen_mop_dust_3.png", .at = {777.014221f, 87.600197f}},
    // the bin, its halves either side of the rubbish
    {F(binBack), .make = Make::Sprite, .file = "kitchen_dust_bin_back.png", .at = kBinAt, .anchor = {0.5f, 0}},
    {F(binFront), .make = Make::Sprite, .file = "kitchen_dust_bin_up.png", .at = kBinAt, .anchor = {0.5f, 0}, .z = 2},
    {E(dustItem, 1), .make = Make::Sprite, .file = "kitchen_dust_1.png", .at = kDustItemAt[1], .motion = Motion::Pulse, .z = 4},
    {E(dustItem, 2), .make = Make::Sprite, .file = "kitchen_dust_2.png", .at = kDustItemAt[2], .motion = Motion::Pulse, .z = 4},
    {E(dustItem, 3), .make = Make::Sprite, .file = "kitchen_dust_3.png", .at = kDustItemAt[3], .motion = Motion::Pulse, .z = 4},
    {E(dustItem, 4), .make = Make::Sprite, .file = "kitchen_dust_4.png", .at = kDustItemAt[4], .motion = Motion::Pulse, .z = 4},
    {E(dustItem, 5), .make = Make::Sprite, .file = "kitchen_dust_5.png", .at = kDustItemAt[5], .motion = Motion::Pulse, .z = 4},
    {E(dustItem, 6), .make = Make::Sprite, .file = "kitchen_dust_6.png", .at = kDustItemAt[6], .motion = Motion::Pulse, .z = 4},
    {E(dustItem, 7), .make = Make::Sprite, .file = "kitchen_dust_7.png", .at = kDustItemAt[7], .motion = Motion::Pulse, .z = 4},
    {F(binPointer), .make = Make::Pointer, .at = kBinPointerAt, .rotation = 30, .visible = false, .z = 5},  // runs the bin hint from set-up
    {F(mop), .make = Make::Sprite, .file = "kitchen_mop.png", .at = kMopWaiting, .anchor = {0.25f, 0.5f}, .z = 5},
    {F(mopHit), .make = Make::HitArea, .at = {482.2535f, -200}, .widthRatio = 5, .z = 5},  // the mop's strings
    {E(mopPointer, 1), .make = Make::Pointer, .at = {191.09845f, 216.000259f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(mopPointer, 2), .make = Make::Pointer, .at = {453.408417f, 206.400208f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(mopPointer, 3), .make = Make::Pointer, .at = {766.197327f, 216.000259f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    // the fridge, open and with its shelves once wiped and tapped
    {F(fridgeDust), .make = Make::Sprite, .file = "kitchen_fridge_dust.png", .at = {918.535461f, 446.40036f}},
    {F(fridgeOpen), .make = Make::Sprite, .file = "kitchen_fridge_open_up.png", .at = {914.028381f, 537.600342f}, .visible = false},  // also the fridge's tap target
    {E(fruitShadow, 1), .make = Make::Sprite, .file = "kitchen_fruit_shadow_1.png", .at = {863.549438f, 524.400391f}, .visible = false},
    {E(fruitShadow, 2), .make = Make::Sprite, .file = "kitchen_fruit_shadow_2.png", .at = {955.493164f, 520.800415f}, .visible = false},
    {E(fruitShadow, 3), .make = Make::Sprite, .file = "kitchen_fruit_shadow_3.png", .at = {861.746582f, 433.200317f}, .visible = false},
    {E(fruitShadow, 4), .make = Make::Sprite, .file = "kitchen_fruit_shadow_4.png", .at = {945.577637f, 430.800354f}, .visible = false},
    {E(fruitShadow, 5), .make = Make::Sprite, .file = "kitchen_fruit_shadow_5.png", .at = {855.436768f, 614.400452f}, .visible = false},
    {F(fruitPanel), .make = Make::Sprite, .file = "kitchen_fruit_panel.png", .at = kFruitPanelWaiting},
    {E(fruitThumb, 1), .make = Make::Sprite, .file = "kitchen_fruit_thumb_1.png", .at = kFruitWaiting[1]},
    {E(fruitThumb, 2), .make = Make::Sprite, .file = "kitchen_fruit_thumb_2.png", .at = kFruitWaiting[2]},
    {E(fruitThumb, 3), .make = Make::Sprite, .file = "kitchen_fruit_thumb_3.png", .at = kFruitWaiting[3]},
    {E(fruitThumb, 4), .make = Make::Sprite, .file = "kitchen_fruit_thumb_4.png", .at = kFruitWaiting[4]},
    {E(fruitThumb, 5), .make = Make::Sprite, .file = "kitchen_fruit_thumb_5.png", .at = kFruitWaiting[5]},
    // the fruit as dragged, hidden on their thumbs below the canvas
    {E(fruitDrag, 1), .make = Make::Sprite, .file = "kitchen_fruit_yous_1.png", .at = kFruitWaiting[1], .visible = false},
    {E(fruitDrag, 2), .make = Make::Sprite, .file = "kitchen_fruit_yous_2.png", .at = kFruitWaiting[2], .visible = false},
    {E(fruitDrag, 3), .make = Make::Sprite, .file = "kitchen_fruit_yous_3.png", .at = kFruitWaiting[3], .visible = false},
    {E(fruitDrag, 4), .make = Make::Sprite, .file = "kitchen_fruit_yous_4.png", .at = kFruitWaiting[4], .visible = false},
    {E(fruitDrag, 5), .make = Make::Sprite, .file = "kitchen_fruit_yous_5.png", .at = kFruitWaiting[5], .visible = false},
    {F(fridgePointer), .make = Make::Pointer, .at = {868.056519f, 490.800354f}, .flipped = true, .visible = false},  // rocks from set-up
    {E(fruitPointer, 1), .make = Make::Pointer, .at = {858.140991f, 595.200378f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(fruitPointer, 2), .make = Make::Pointer, .at = {954.591675f, 613.200378f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(fruitPointer, 3), .make = Make::Pointer, .at = {863.549438f, 524.400391f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(fruitPointer, 4), .make = Make::Pointer, .at = {950.084717f, 510.000397f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(fruitPointer, 5), .make = Make::Pointer, .at = {854.535339f, 702.000488f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    // the way into the wash-basin pop-up
    {F(basinHintPointer), .make = Make::Pointer, .at = {672.450745f, 550.800354f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {F(basinHit), .make = Make::HitArea, .at = {665.239502f, 460.800323f}, .scale = 4},
    {F(basinPopup), .make = Make::Popup, .at = kBasinPopupAt, .scale = 0, .children = kPopupRowsBeforeBubbles, .z = 1},
};
// Array entries make 39 rows: 6 for cobwebs and their hints, 6 for stains and theirs, 7 for
// rubbish and 20 for the fruit's four arrays. The other 15 are single nodes. Raising one of the
// counts in KitchenNodes calls for new rows and a new total here.
static_assert(std::size(kRoomRows) == 54, "the room's own nodes up to the pop-up, an array one row per entry");

// Both towels pulse from set-up, the background towel's first (the room starts them).
constexpr KitchenRow kTowelRows[] = {
    {F(fridgeTowel), .make = Make::Sprite, .file = "kitchen_towel.png", .at = kFridgeTowelWaiting, .anchor = {0.5f, 0.3f}},
    {F(backgroundTowelPointer), .make = Make::Pointer, .at = {487.661957f, 412.800323f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {F(backgroundTowel), .make = Make::Sprite, .file = "kitchen_towel.png", .at = kBackgroundTowelWaiting, .anchor = {0.5f, 0.3f}},
    {F(fridgeTowelPointer), .make = Make::Pointer, .at = kFridgeTowelPointerAt, .flipped = true, .visible = false},  // sweeps from set-up
};
// The background towel has no hit area because its own picture does the wiping: dragging puts its
// anchor under the finger, and the dirt is tested against the towel itself.
static_assert(std::size(kTowelRows) == 4, "the two towels and their hints");
// clang-format on

#undef F
#undef E

}  // namespace

// Building this table also covers the pop-up's first eight nodes, through the last row's children.
NodeTable<KitchenNodes> kitchenRoomRows() {
    // The array lasts as long as the program, so a table that refers to it stays valid after the
    // return.
    return kRoomRows;
}

// Call for these only once basinPopup and its bubbles exist, since the rows belong inside the one
// and after the other.
NodeTable<KitchenNodes> kitchenPopupRowsAfterBubbles() {
    return kPopupRowsAfterBubbles;
}

// Kept apart from the room's table so that the towels can be made after the whole pop-up.
NodeTable<KitchenNodes> kitchenTowelRows() {
    return kTowelRows;
}

}  // namespace kitchen
