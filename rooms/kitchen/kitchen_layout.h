#pragma once
// Where everything in the kitchen stands and goes, in design units unless a name says points.
// The node tables themselves are in kitchen_layout.cpp, the 108 bubble places in
// kitchen_bubble_places.cpp; the picture sizes that make these places work are worked out in
// docs/kitchen-art.md.

#include <iterator>
#include <span>

#include "engine/geometry.h"
#include "rooms/kit/litter.h"
#include "rooms/kit/node_table.h"
#include "rooms/kitchen/kitchen_nodes.h"

// Another room may use the same names for its own places.
namespace kitchen {

// The room's own nodes from the cobwebs to the wash-basin pop-up (whose first table follows
// it), the pop-up's nodes after its bubbles, and the towels that come after the pop-up.
NodeTable<KitchenNodes> kitchenRoomRows();
NodeTable<KitchenNodes> kitchenPopupRowsAfterBubbles();
NodeTable<KitchenNodes> kitchenTowelRows();

// Where bubble i waits at scale 0, in the pop-up's design units (entries 1..108).
std::span<const eng::Vec2> bubblePlaces();
inline constexpr const char* kBubbleImage = "kitchen_babbl.png";

// Points, outside the canvas: where the shower's water goes when the shower is let go, and
// where it goes for good once the bubbles are rinsed.
inline constexpr eng::Vec2 kShowerWaterParked{20000, 2000};
inline constexpr eng::Vec2 kShowerWaterGone{2000, 2000};

// The rubbish: where each piece lies (and flies back to when let go short), where a binned
// piece drops in, and the bin's hint from the floor to the bin.
inline constexpr eng::Vec2 kDustItemAt[kDustItemCount + 1] = {{},
                                                              {636.394409f, 208.800232f},
                                                              {400.225311f, 49.200207f},
                                                              {350.647858f, 159.60022f},
                                                              {764.394409f, 130.800186f},
                                                              {939.2677f, 93.600182f},
                                                              {539.042297f, 123.600204f},
                                                              {622.873291f, 45.600182f}};
inline constexpr eng::Vec2 kBinAt{109.070267f, 37.200199f};
inline constexpr eng::Vec2 kBinnedAt{132.506912f, 279.60025f};
inline constexpr eng::Vec2 kBinPointerAt{575.098572f, 111.600197f};
inline constexpr eng::Vec2 kBinPointerTo{172.1689f, 274.800262f};
// Rubbish drops in on meeting the bin's front half; the emptied bin leaves to the left.
inline constexpr BinRule kRubbishBin{.mouth = kBinnedAt, .leaveX = -200, .catches = Catches::Front};

// The tools wait off the left edge, come in to one place and, let go, go back to another.
inline constexpr eng::Vec2 kMopWaiting{-200, 220.800217f};
inline constexpr eng::Vec2 kMopArrival{58.591396f, 220.800217f};
inline constexpr eng::Vec2 kMopHome{130.704086f, 220.800217f};
inline constexpr eng::Vec2 kBackgroundTowelWaiting{-200, 96.000198f};
inline constexpr eng::Vec2 kBackgroundTowelHome{95.549133f, 94.800171f};
inline constexpr eng::Vec2 kCobwebToolWaiting{-200, 153.600204f};
inline constexpr eng::Vec2 kCobwebToolHome{100.056168f, 153.600204f};
inline constexpr eng::Vec2 kFridgeTowelWaiting{-200, 85.200218f};
inline constexpr eng::Vec2 kFridgeTowelHome{118.084366f, 85.200218f};
// The mop's strings lie this far right of and below the finger, the duster's head this far
// above it (times the ratios).
inline constexpr float kMopHitRight = 15;
inline constexpr float kMopHitBelow = 195;
inline constexpr float kCobwebHitAbove = 110;
// The fridge towel's hint sweeps up and down the fridge door.
inline constexpr eng::Vec2 kFridgeTowelPointerAt{795.042358f, 638.400452f};
inline constexpr eng::Vec2 kFridgeTowelPointerTop{795.042358f, 345.600311f};

// The wash-basin pop-up, collapsed into the basin, and its nodes.
inline constexpr eng::Vec2 kBasinPopupAt{157.746307f, 88.800163f};
inline constexpr eng::Vec2 kBottleThumbWaiting{-200, 100.800179f};
inline constexpr eng::Vec2 kBottleThumbHome{137.013947f, 100.800179f};
inline constexpr eng::Vec2 kBottleAt{173.971725f, 103.200233f};
inline constexpr eng::Vec2 kBasinPointerAt{467.830994f, 537.600342f};
// Placed, the bottle jumps onto the basin and the hint turns to point at it.
inline constexpr eng::Vec2 kBottleOnBasin{548.056396f, 399.600372f};
inline constexpr eng::Vec2 kBasinPointerAtBottle{598.535278f, 391.200287f};
// Poured, the bottle travels round the basin and away: 0.5 s each, 0.4 s for the fifth leg.
inline constexpr eng::Vec2 kBottleRound[] = {
    {441.690155f, 338.400299f}, {406.535187f, 134.400192f}, {563.38031f, 54.000183f},
    {773.408569f, 81.600189f},  {872.563538f, 222.000259f}, {699.493042f, 387.600342f}};
// On each leg the bottle lies tipped with its spout at the basin's middle (528, 307), so that
// the soap runs into the basin where the reveal's front follows it round. Degrees, clockwise
// from upright; each turn takes the short way.
inline constexpr float kBottleTilt[] = {110, 35, -8, -47, -76, -115};
static_assert(std::size(kBottleTilt) == std::size(kBottleRound));
inline constexpr eng::Vec2 kBottleAway{1200, 387.600342f};
inline constexpr eng::Vec2 kBrushWaiting{-200, 82.800163f};
inline constexpr eng::Vec2 kBrushHome{143.323807f, 82.800163f};
inline constexpr eng::Vec2 kBrushPointerAt{390.309814f, 597.600403f};
// The brush's hint runs this path round the basin, 0.8 s a leg, and back to where it started.
inline constexpr eng::Vec2 kBrushPath[] = {{283.943573f, 464.40033f},  {442.591522f, 183.600235f},
                                           {722.028259f, 230.400208f}, {753.577515f, 573.600403f},
                                           {598.535278f, 596.400391f}, {753.577515f, 573.600403f},
                                           {722.028259f, 230.400208f}, {442.591522f, 183.600235f},
                                           {283.943573f, 464.40033f},  kBrushPointerAt};
inline constexpr eng::Vec2 kShowerWaiting{-200, 75.600189f};
inline constexpr eng::Vec2 kShowerHome{65.802673f, 75.600189f};
inline constexpr eng::Vec2 kShowerInUseRest{212.732285f, 50.400139f};
inline constexpr eng::Vec2 kShowerWaterWaiting{-200, 82.800163f};
// The water leaves the rose's face, and rinses where it falls, this far from the finger (times
// the ratios): it lands inside the rinsing box.
inline constexpr eng::Vec2 kShowerWaterOffset{-145, 48};
inline constexpr eng::Vec2 kShowerHitOffset{-150, 40};
// The pop-up's rewards, in the room.
inline constexpr eng::Vec2 kBasinRewardAt{509.295776f, 325.200287f};
inline constexpr eng::Vec2 kBasinDoneAt{674.253601f, 453.600372f};

// The fruit: the panel below the canvas and risen, the thumbs' places (where a fruit let go
// returns, fruit 4 a little lower than it rose to), and where each thumb rises to.
inline constexpr eng::Vec2 kFruitPanelWaiting{521.014099f, -200};
inline constexpr eng::Vec2 kFruitPanelUp{521.014099f, 76.800156f};
inline constexpr float kFruitX[kFruitCount + 1] = {0, 210.028046f, 369, 528, 687, 847.324036f};
inline constexpr float kFruitWaitingY = -200;
inline constexpr float kFruitUpY[kFruitCount + 1] = {0,          80.400162f, 80.400162f,
                                                     80.400162f, 76.800156f, 80.400162f};
inline constexpr float kFruitHomeY[kFruitCount + 1] = {0,          80.400162f, 80.400162f,
                                                       80.400162f, 76,         80.400162f};

}  // namespace kitchen
