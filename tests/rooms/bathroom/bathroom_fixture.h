#pragma once
// The bathroom from a fresh start, played by touches only. The task drivers do what a child
// does (take a tool, rub, let go, wait for the next thing to come in) so that a test can reach
// any later task the honest way; the checks (the room fixture's) read what the room shows and
// its state fields.

#include "engine/geometry.h"
#include "room_fixture.h"

// Where the room's things stand (design units), written out here for checks and touches.
namespace bath {

struct ItemCase {
    int item;
    eng::Vec2 from;   // where it lies
    eng::Vec2 place;  // its shadow
};
inline const ItemCase kItems[] = {
    {1, {319.098541f, 163.200256f}, {143.323807f, 320.400299f}},
    {2, {421.859131f, 64.800163f}, {495.774658f, 501.600403f}},
    {3, {924.845276f, 126.000206f}, {535.436646f, 508.800385f}},
    {4, {710.309998f, 72.000175f}, {574.197205f, 508.800385f}},
};

inline constexpr eng::Vec2 kMopHome{482.25351f, 226.800217f};
inline constexpr eng::Vec2 kTowelHome{457.014069f, 94.800171f};
inline constexpr eng::Vec2 kMirrorTarget[6] = {{},
                                               {452.50705f, 537.600342f},
                                               {455.211243f, 385.200287f},
                                               {563.38031f, 494.40036f},
                                               {502.985901f, 288.000275f},
                                               {554.366211f, 292.800262f}};
inline constexpr eng::Vec2 kMirrorThumb[6] = {{},
                                              {268.619629f, 56.400143f},
                                              {394.816864f, 57.60017f},
                                              {507.49292f, 62.400146f},
                                              {640.901489f, 66.000191f},
                                              {739.154968f, 58.800159f}};
inline constexpr eng::Vec2 kPipeTarget[5] = {{},
                                             {191.999878f, 560.400391f},
                                             {400.225311f, 441.600342f},
                                             {640.901489f, 430.800354f},
                                             {565.183105f, 247.200287f}};
inline constexpr eng::Vec2 kPipeThumb[5] = {{},
                                            {304.675995f, 62.400146f},
                                            {587.718323f, 58.800159f},
                                            {331.718262f, 70.400154f},
                                            {640.901489f, 66.000191f}};
inline constexpr eng::Vec2 kTapHitFirst{258.704132f, 352.800293f};
inline constexpr eng::Vec2 kTapHitSecond{262.309753f, 452.40036f};

}  // namespace bath

class BathroomTest : public RoomTest {
  protected:
    void SetUp() override;

    // Where the finger goes so that the mop's wet end lies on `puddle` and on nothing else.
    static eng::Vec2 mopFingerOver(int puddle);

    // The task drivers, each from the moment its task is on offer to the moment the next is.
    static void putItemAway(int i);
    static void putAllItemsAway();
    static void mopAllPuddles();
    static void wipeStain();
    static void openMirror();
    static void placeMirrorPiece(int i);
    static void mendMirror();
    static void openPipe();
    static void placePipePiece(int i);
    static void mendPipe();
    static void openTub();
    static void drainTub();
    static void sprayEachGerm();  // without waiting for the brush
    static void sprayAllGerms();
    static void scrubAllDirt();
    static void refillTub();

    // Task `task` of the nine in order (1 the items ... 9 the refill), and all up to `last`.
    static void playTask(int task);
    static void playTasks(int last) {
        for (int task = 1; task <= last; ++task) playTask(task);
    }
};
