#pragma once
// Where everything in the garden stands and goes, in design units unless a name says points.
// The node tables themselves are in garden_layout.cpp.

#include "engine/geometry.h"
#include "rooms/garden/garden_nodes.h"
#include "rooms/kit/litter.h"
#include "rooms/kit/node_table.h"

// The garden's own names: the rooms share one library, and another room may use the same
// ones with its own values.
namespace garden {

using GardenRow = NodeRow<GardenNodes>;

constexpr int kLitterCount = GardenNodes::kLitter;
constexpr int kSlidePieceCount = GardenNodes::kSlidePieces;
constexpr int kFlowerCount = GardenNodes::kFlowers;
constexpr int kScratchCount = GardenNodes::kScratches;
constexpr int kBubbleCount = GardenNodes::kBubbles;
constexpr int kDropCount = GardenNodes::kDrops;

// Every node the room makes after its backdrops and header, in the order it makes them; each
// pop-up's own table follows the pop-up.
NodeTable<GardenNodes> gardenRoomRows();

// Points, outside the window: where an idle jet waits, and where a finished one goes.
constexpr eng::Vec2 kJetIdle{2000, 2000};
constexpr eng::Vec2 kJetDone{20000, 2000};

// The litter and the bin.
constexpr eng::Vec2 kLitterAt[kLitterCount + 1] = {{},
                                                   {471.436615f, 211.200287f},
                                                   {601.239502f, 255.60025f},
                                                   {557.070496f, 58.800159f},
                                                   {357.8591f, 75.600189f},
                                                   {648.112732f, 157.200256f},
                                                   {466.028168f, 126.000206f},
                                                   {367.774628f, 246.000259f}};
constexpr eng::Vec2 kBinIn{164.056213f, 62.400146f};
// A piece dropped into the bin falls in here, between the bin's two halves.
constexpr eng::Vec2 kBinMouth{184.788605f, 306.000305f};
constexpr eng::Vec2 kLitterHintFrom{515.605652f, 176.400208f};
constexpr eng::Vec2 kLitterHintTo{211.830872f, 277.200256f};
// Litter drops in on meeting the bin's back half; the emptied bin leaves to the left.
constexpr BinRule kLitterBin{.mouth = kBinMouth, .leaveX = -200, .catches = Catches::Back};

// Where the closed pop-ups sit.
constexpr eng::Vec2 kSlidePopupAt{302.873169f, -15};
constexpr eng::Vec2 kPotPopupClosed{63.098427f, 3.600146f};
constexpr eng::Vec2 kCarPopupAt{-250, -40};

// The slide puzzle: the tray, and the places the pieces snap onto from within this many design
// units either way, edges included.
constexpr eng::Vec2 kTrayPieceAt[kSlidePieceCount + 1] = {{},
                                                          {234.366104f, 73.200211f},
                                                          {375.478821f, 73.200211f},
                                                          {504.38028f, 75.600189f},
                                                          {640.000061f, 76.800156f},
                                                          {799.549438f, 70.800171f}};
constexpr eng::Vec2 kSlidePlace[kSlidePieceCount + 1] = {{},
                                                         {347.042175f, 241.200287f},
                                                         {433.577423f, 330.000305f},
                                                         {512, 420.000366f},
                                                         {583.211304f, 520.800415f},
                                                         {650.816956f, 391.200287f}};
constexpr float kSlideSnapReach = 20;
// A pop-up step's sparkles are drawn this high, above every pop-up.
constexpr int kAbovePopupsZ = 20;
// The piece that also puts the mended slide in the garden.
constexpr int kSlideTopPiece = 4;

// The flower pots. A wilted flower's place is also where its fresh flower is planted.
constexpr eng::Vec2 kWiltedAt[kFlowerCount + 1] = {
    {}, {227.1548f, 392.400299f}, {480.450714f, 445.200348f}, {762.591675f, 466.800354f}};
constexpr eng::Vec2 kFlowerThumbAt[kFlowerCount + 1] = {
    {}, {231.66188f, 70.800171f}, {493.070435f, 61.200218f}, {759.887451f, 67.200226f}};
// The tap hint beside each wilted flower in turn.
constexpr eng::Vec2 kTapHintAt[kFlowerCount + 1] = {
    {}, {348.845001f, 400.600311f}, {607.549316f, 447.600372f}, {884.28186f, 471.600372f}};
constexpr eng::Vec2 kFlowerHintFrom{311.887268f, 69.600182f};
constexpr eng::Vec2 kFlowerHintTo{266.816803f, 352.800293f};

// The car wash. A drop trickles from its top to its bottom point, after its own delay (none for
// drop 1) each time round.
struct DropPath {
    eng::Vec2 top;
    eng::Vec2 bottom;
    float delay;  // below 0: no delay step
};
constexpr DropPath kDropPath[kDropCount + 1] = {
    {},
    {{191.09845f, 387.600342f}, {190.197067f, 320.400299f}, -1},
    {{246.985809f, 404.400299f}, {240.675949f, 338.400299f}, 0.3f},
    {{305.577393f, 448.800323f}, {301.070343f, 374.40033f}, 0.6f},
    {{360.563324f, 490.800354f}, {363.267548f, 409.200317f}, 0.8f},
    {{412.845001f, 516.000366f}, {410.140808f, 432.00036f}, 1.0f},
    {{461.521088f, 512.400391f}, {466.028168f, 420.000366f}, 0},
    {{513.802795f, 499.200348f}, {512, 367.200287f}, 0.3f},
    {{568.788757f, 469.200317f}, {566.084595f, 342.000336f}, 0.6f},
    {{621.971863f, 421.200317f}, {618.366272f, 331.200287f}, 0.8f},
    {{689.577515f, 416.40033f}, {684.169067f, 378.000305f}, 1.0f},
    {{749.070557f, 412.800323f}, {745.464905f, 373.200287f}, 0},
    {{799.549438f, 409.200317f}, {803.15509f, 336.000275f}, 0.3f},
    {{512, 418.800354f}, {512, 324.000305f}, 0.6f},
    {{415.549255f, 453.600372f}, {417.352081f, 319.200287f}, 0.8f},
    {{460.61972f, 450.000336f}, {466.929535f, 316.800262f}, 1.0f},
    {{510.197174f, 421.200317f}, {512.901428f, 310.800262f}, 0},
    {{563.38031f, 378.000305f}, {569.690125f, 300.000305f}, 0.3f},
    {{417.352081f, 372.000305f}, {417.352081f, 315.600281f}, 0.6f},
    {{471.436615f, 372.000305f}, {471.436615f, 318.000305f}, 0.8f},
};
// Homes of the four tools; the brush rests on its card.
constexpr eng::Vec2 kBrushHome{244.281586f, 74.400154f};
constexpr eng::Vec2 kShowerHome{471.436615f, 49.2002f};
constexpr eng::Vec2 kTowelHome{608.450684f, 56.400143f};
constexpr eng::Vec2 kSprayHome{783.324036f, 100.800179f};
// Where the nozzle area goes from the finger, times the ratios; the spray's mist leaves from
// its middle, the shower's water from the head's face, high in it, so that both land inside.
constexpr eng::Vec2 kShowerJetOffset{-98, 33};
constexpr eng::Vec2 kShowerWaterOffset{-90, 51};
constexpr eng::Vec2 kSprayJetOffset{8, 44};
// A dimmed card, and the opacity a brushed bubble takes from the car's mud.
constexpr int kDimmedCard = 150;
constexpr int kMudPerBubble = 18;

}  // namespace garden
