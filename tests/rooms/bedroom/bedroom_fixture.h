#pragma once
// The bedroom from a fresh start, played by touches only. The task drivers do what a child
// does (take a tool, rub, let go, wait for the next thing to come in) so that a test can reach
// any later task the honest way; the checks (the room fixture's) read what the room shows and
// its state fields.

#include <string>

#include "engine/geometry.h"
#include "room_fixture.h"

// Where the room's things stand (design units), written out here for checks and touches.
namespace bed {

inline constexpr eng::Vec2 kRubbish[5] = {{},
                                          {404.732361f, 50.400139f},
                                          {506.591553f, 141.600204f},
                                          {128.901291f, 63.600178f},
                                          {141.520981f, 170.400192f}};
// Over the back half of the bin, where rubbish is binned.
inline constexpr eng::Vec2 kOverTheBin{870, 110};
inline constexpr eng::Vec2 kBinMouth{872.563538f, 207.600235f};
inline constexpr eng::Vec2 kMopHome{910.422729f, 235.200287f};
inline constexpr eng::Vec2 kBroomHome{879.77478f, 156.000229f};
inline constexpr eng::Vec2 kTowelHome{886.986023f, 68.400154f};
inline constexpr eng::Vec2 kDusterHome{907.718445f, 141.600204f};
// Where each tool is taken: in its box, clear of the closed pop-ups' tray places.
inline constexpr eng::Vec2 kTakeMop{930, 400};
inline constexpr eng::Vec2 kTakeBroom{960, 250};
inline constexpr eng::Vec2 kTakeTowel{960.5f, 40};
inline constexpr eng::Vec2 kTakeDuster{960, 230};
// The finger for each puddle (the mop's head is 35 left of and 200 below it), for the floor
// dirt (the bristles 105 below), for the mirror, for cobwebs 1 and 3 together and for 2.
inline constexpr eng::Vec2 kMopOver[3] = {{}, {667.8f, 293.6f}, {371.2f, 353.6f}};
inline constexpr eng::Vec2 kSweepAt{462, 191.4f};
inline constexpr eng::Vec2 kWipeAt{115, 480};
inline constexpr eng::Vec2 kDustWebs13{623, 590};
inline constexpr eng::Vec2 kDustWeb2{365, 583.2f};

inline constexpr eng::Vec2 kWallHole{294.760468f, 582.000427f};
inline constexpr eng::Vec2 kWallPiece[5] = {{},
                                            {730.14093f, 573.600403f},
                                            {300.168945f, 535.200378f},
                                            {494.87323f, 411.600342f},
                                            {376.788696f, 264.000275f}};
inline constexpr eng::Vec2 kWallThumb[5] = {{},
                                            {148.732254f, 72.000175f},
                                            {409.23941f, 70.800171f},
                                            {684.169067f, 57.60017f},
                                            {883.380432f, 99.600189f}};
// Wall thumb 3 is taken here, clear of lamp thumb 2's tray place.
inline constexpr eng::Vec2 kTakeWallThumb3{590, 60};
// The lamp, where its pointer's tip touches it.
inline constexpr eng::Vec2 kLamp{275, 426};
inline constexpr eng::Vec2 kLampThumb[6] = {{},
                                            {309.183044f, 164.400192f},
                                            {688.676208f, 127.200233f},
                                            {868.957886f, 278.400299f},
                                            {859.943787f, 546.000366f},
                                            {180.281555f, 427.200317f}};
inline constexpr eng::Vec2 kLampThumbLands[6] = {{},
                                                 {412.845001f, 355.200317f},
                                                 {546.25354f, 366.000305f},
                                                 {546.25354f, 538.800354f},
                                                 {539.943665f, 429.60034f},
                                                 {388.506989f, 477.600372f}};
inline constexpr eng::Vec2 kToyShelf[4] = {
    {}, {287.549194f, 85.200218f}, {486.549194f, 85.200218f}, {686.873291f, 85.200218f}};
inline constexpr eng::Vec2 kToyShadow[4] = {
    {}, {438.084503f, 608.400391f}, {518.309875f, 603.600403f}, {598.535278f, 608.400391f}};
inline constexpr eng::Vec2 kNextDone{293, 684.600464f};

}  // namespace bed

class BedroomTest : public RoomTest {
  protected:
    void SetUp() override;

    // The task drivers, each from the moment its task is on offer to the moment the next is.
    static void waitForTheBin() { advance(1.5); }
    static void binRubbish(int i);
    static void binAllRubbish();
    static void mopPuddles();
    static void sweepFloor();
    static void wipeMirror();
    static void dustWebs();
    static void openWall() { tapAt(bed::kWallHole), advance(0.6); }
    static void placeWallPiece(int i);
    static void mendWall();
    static void openLamp() { tapAt(bed::kLamp), advance(0.6); }
    static void placeLampPiece(int i);
    static void mendLamp();
    static void shelveToy(int i);
    static void shelveToys();

    // Task `task` of the eight in order (1 the rubbish ... 8 the toys), and all up to `last`,
    // from the room's opening.
    static void playTask(int task);
    static void playTasks(int last);

    // The node's box in the room's space meets the canvas while it is shown.
    static bool onCanvas(const std::string& name);
    // Where a pop-up's child stands in its pop-up: a closed pop-up's thumbs are touched there.
    static eng::Vec2 inPopup(const std::string& name) { return find(name)->getPosition(); }
};
