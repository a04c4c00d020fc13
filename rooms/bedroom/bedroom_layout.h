#pragma once
// Where everything in the bedroom stands and goes, in design units unless a name says points.
// The node tables themselves are in bedroom_layout.cpp.

#include "engine/geometry.h"
#include "rooms/bedroom/bedroom_nodes.h"
#include "rooms/kit/litter.h"
#include "rooms/kit/node_table.h"

// In its own namespace: the other rooms use some of the same names for other values.
namespace bedroom {

using BedroomTable = NodeTable<BedroomNodes>;

// The nodes set-up makes after the backdrop and the header, in three runs: the room and the
// bin, then the tools, then the pop-ups and the toy shelf.
BedroomTable bedroomRoomRows();
BedroomTable bedroomToolRows();
BedroomTable bedroomPopupRows();

constexpr int kRubbishCount = 4;
constexpr int kPuddleCount = 2;
constexpr int kWebCount = 3;
constexpr int kToyCount = 3;
constexpr int kWallPieceCount = 4;
constexpr int kLampPieceCount = 5;

// Touches reach only the header until the bin is in.
constexpr float kOpeningLockSeconds = 1.5f;

// Made but never placed: kept here, outside the canvas.
constexpr eng::Vec2 kNeverPlaced{8720.563538f, 579.600403f};
// Toy 2 and its cushion stand this many points right of toy 1 and its cushion, whatever the
// window.
constexpr float kSecondToyOffset = 199;

// The rubbish and the bin.
constexpr eng::Vec2 kRubbishAt[kRubbishCount + 1] = {{},
                                                     {404.732361f, 50.400139f},
                                                     {506.591553f, 141.600204f},
                                                     {128.901291f, 63.600178f},
                                                     {141.520981f, 170.400192f}};
constexpr eng::Vec2 kBinWaiting{1200, 13.200177f};
constexpr eng::Vec2 kBinHome{871.66217f, 13.200177f};
constexpr eng::Vec2 kBinMouth{872.563538f, 207.600235f};
constexpr eng::Vec2 kBinHintFrom{538.140869f, 127.200233f};
constexpr eng::Vec2 kBinHintTo{905.915649f, 165.60022f};

// Tools wait off the right edge at their own height and come to these homes; finished ones
// leave to this x (times ratioX), the towel to the left.
constexpr float kOffRightX = 1200;
// Rubbish drops in on meeting the bin's back half; the emptied bin leaves to the right.
constexpr BinRule kRubbishBin{.mouth = kBinMouth, .leaveX = kOffRightX, .catches = Catches::Back};
constexpr eng::Vec2 kMopWaiting{1200, 235.200287f};
constexpr eng::Vec2 kMopHome{910.422729f, 235.200287f};
constexpr eng::Vec2 kBroomWaiting{1200, 156.000229f};
constexpr eng::Vec2 kBroomHome{879.77478f, 156.000229f};
constexpr eng::Vec2 kTowelWaiting{1200, 68.400154f};
constexpr eng::Vec2 kTowelHome{886.986023f, 68.400154f};
constexpr eng::Vec2 kDusterWaiting{1200, 141};
constexpr eng::Vec2 kDusterHome{907.718445f, 141.600204f};
// The mop's head and the broom's bristles from the finger (times the ratios).
constexpr eng::Vec2 kMopHeadOffset{-35, -200};
constexpr float kBristlesBelow = 105;
// The towel's hint sweeps down the mirror's left edge.
constexpr eng::Vec2 kTowelHintTop{46.873055f, 600.000427f};
constexpr eng::Vec2 kTowelHintBottom{46.873055f, 392.400299f};

// The pop-ups, collapsed onto what opens them.
constexpr eng::Vec2 kLampPopupClosed{-230, 70};
constexpr eng::Vec2 kWallPopupClosed{-210, 214.800232f};
constexpr int kWallPopupZ = 20;
constexpr float kWallThumbTrayScale = 0.9f;
constexpr eng::Vec2 kLampAt{493.971832f, 452.40036f};
constexpr eng::Vec2 kLampThumbAt[kLampPieceCount + 1] = {{},
                                                         {309.183044f, 164.400192f},
                                                         {688.676208f, 127.200233f},
                                                         {868.957886f, 278.400299f},
                                                         {859.943787f, 546.000366f},
                                                         {180.281555f, 427.200317f}};
// Where a placed lamp thumb lands: its piece's place in the lantern.
constexpr eng::Vec2 kLampThumbLands[kLampPieceCount + 1] = {{},
                                                            {412.845001f, 355.200317f},
                                                            {546.25354f, 366.000305f},
                                                            {546.25354f, 538.800354f},
                                                            {539.943665f, 429.60034f},
                                                            {388.506989f, 477.600372f}};
constexpr eng::Vec2 kWallThumbAt[kWallPieceCount + 1] = {{},
                                                         {148.732254f, 72.000175f},
                                                         {409.23941f, 70.800171f},
                                                         {684.169067f, 57.60017f},
                                                         {883.380432f, 99.600189f}};
// The sparkles of the mended lamp and of the mended wall.
constexpr eng::Vec2 kLampSparkleAt{297.464722f, 438.000336f};
constexpr eng::Vec2 kWallSparkleAt{293.85907f, 592.800476f};

// The toy panel one screen below, and the toys' places on it (toy 2 is toy 1's plus the
// offset in points). Toy 3 rises to its place but comes back to x 686 when let go.
constexpr eng::Vec2 kToyLayerDown{0, -768};
constexpr eng::Vec2 kToyWaiting[kToyCount + 1] = {
    {}, {287.549194f, -200}, {287.549194f, -200}, {686.873291f, -200}};
constexpr eng::Vec2 kToyShelf[kToyCount + 1] = {
    {}, {287.549194f, 85.200218f}, {287.549194f, 85.200218f}, {686.873291f, 85.200218f}};
constexpr eng::Vec2 kToyHome[kToyCount + 1] = {
    {}, {287.549194f, 85.200218f}, {287.549194f, 85.200218f}, {686, 85.200218f}};

}  // namespace bedroom
