#pragma once
// The kitchen from a fresh start, played by touches only. The task drivers do what a child does
// (carry a piece to the bin, take a tool, rub, let go, wait for the next thing to come in) so
// that a test can reach any later task the honest way; the checks (the room fixture's) read what
// the room shows and its state fields.

#include <string>

#include "engine/geometry.h"
#include "room_fixture.h"

// Where the room's things stand (design units), written out here for checks and touches.
namespace kitchen_places {

inline constexpr eng::Vec2 kDustItemAt[8] = {{},
                                             {636.394409f, 208.800232f},
                                             {400.225311f, 49.200207f},
                                             {350.647858f, 159.60022f},
                                             {764.394409f, 130.800186f},
                                             {939.2677f, 93.600182f},
                                             {539.042297f, 123.600204f},
                                             {622.873291f, 45.600182f}};
inline constexpr eng::Vec2 kBinnedAt{132.506912f, 279.60025f};
inline constexpr eng::Vec2 kMopArrival{58.591396f, 220.800217f};
inline constexpr eng::Vec2 kMopHome{130.704086f, 220.800217f};
inline constexpr eng::Vec2 kBackgroundTowelHome{95.549133f, 94.800171f};
inline constexpr eng::Vec2 kCobwebToolHome{100.056168f, 153.600204f};
inline constexpr eng::Vec2 kFridgeTowelHome{118.084366f, 85.200218f};
inline constexpr eng::Vec2 kBottleThumbHome{137.013947f, 100.800179f};
inline constexpr eng::Vec2 kBottleOnBasin{548.056396f, 399.600372f};
inline constexpr eng::Vec2 kBrushHome{143.323807f, 82.800163f};
inline constexpr eng::Vec2 kShowerHome{65.802673f, 75.600189f};
inline constexpr eng::Vec2 kBasinPopupAt{157.746307f, 88.800163f};
inline constexpr eng::Vec2 kFruitPanelUp{521.014099f, 76.800156f};
inline constexpr eng::Vec2 kShadowAt[6] = {{},
                                           {863.549438f, 524.400391f},
                                           {955.493164f, 520.800415f},
                                           {861.746582f, 433.200317f},
                                           {945.577637f, 430.800354f},
                                           {855.436768f, 614.400452f}};
// Level with the more button: 681.600464 + 13 - 20.
inline constexpr eng::Vec2 kNextButtonDone{293, 674.600464f};

// A point inside the bin's front half, on the grease, on the fridge's dirt, and on the fridge
// door where its hint points.
inline constexpr eng::Vec2 kIntoTheBin{109, 180};
inline constexpr eng::Vec2 kOnTheGrease{352, 300};
inline constexpr eng::Vec2 kOnTheFridgeDirt{918, 430};
inline constexpr eng::Vec2 kFridgeDoor{913, 490};

}  // namespace kitchen_places

class KitchenTest : public RoomTest {
  protected:
    void SetUp() override;

    // Where the finger goes so that the mop's strings lie on stain `i`, the duster's head on
    // cobweb `i`.
    static eng::Vec2 mopFingerOver(int i);
    static eng::Vec2 dusterFingerOver(int i);
    // Three strokes across the basin with the tool in hand: the brush's box reaches every
    // bubble's point, the shower's water (150 left of and 40 above the finger) every bubble.
    static void brushStrokes();
    static void showerStrokes();
    // The finger from `fromX` to `toX` at height `y`, a move every 40 units.
    static void stroke(float fromX, float toX, float y);

    // The task drivers, each from the moment its task is on offer to the moment the next is.
    static void binItem(int i);
    static void binAllRubbish();
    static void mopAllStains();
    static void wipeGrease();
    static void sweepCobwebs();
    static void openBasin();
    static void putBottleOnBasin();
    static void pour();
    static void scrubAllBubbles();
    static void rinseAllBubbles();
    static void wipeFridge();
    static void openFridge();
    static void placeFruit(int i);
    static void placeAllFruit();

    // Task `task` of the eleven a child plays (1 the rubbish ... 11 the fruit, which completes
    // the room), and all up to `last`.
    static void playTask(int task);
    static void playTasks(int last) {
        for (int task = 1; task <= last; ++task) playTask(task);
    }

    static std::string dustItem(int i) { return entry("dustItem", i); }
    static std::string bubble(int i) { return entry("bubble", i); }
    static std::string fruitThumb(int i) { return entry("fruitThumb", i); }
    static std::string fruitDrag(int i) { return entry("fruitDrag", i); }
    static std::string fruitShadow(int i) { return entry("fruitShadow", i); }
};
