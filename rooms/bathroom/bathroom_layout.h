#pragma once
// Where everything in the bathroom stands and goes, in design units unless a name says points.
// The node tables themselves are in bathroom_layout.cpp.

#include "engine/geometry.h"
#include "rooms/bathroom/bathroom_nodes.h"
#include "rooms/kit/node_table.h"

// The bathroom's own names: the rooms share one library, and another room may use the same
// ones with its own values.
namespace bathroom {

// Every node the room makes after its background and header buttons, in the order it makes
// them; each pop-up's own table follows the pop-up.
NodeTable<BathroomNodes> bathroomRoomRows();

constexpr int kItemCount = 4;
constexpr int kPuddleCount = 4;
constexpr int kMirrorPieceCount = 5;
constexpr int kPipePieceCount = 4;
constexpr int kGermCount = 3;
constexpr int kTubDustCount = 5;

constexpr eng::Vec2 kCanvasCentre{512, 384};
// Points, outside the canvas: where the idle spray mist goes.
constexpr eng::Vec2 kMistParked{20000, 2000};

// Loose items: where they lie, and where one let go short flies back to (item 4 lands a hair
// away from where it started).
constexpr eng::Vec2 kItemAt[kItemCount + 1] = {{},
                                                      {319.098541f, 163.200256f},
                                                      {421.859131f, 64.800163f},
                                                      {924.845276f, 126.000206f},
                                                      {710.309998f, 72.000175f}};
constexpr eng::Vec2 kItemHome[kItemCount + 1] = {{},
                                                        {319.098541f, 163.200256f},
                                                        {421.859131f, 64.800163f},
                                                        {924.845276f, 126.000206f},
                                                        {710.309998f, 72.00017f}};

// The mop and the towel wait below the canvas and come up to these places.
constexpr eng::Vec2 kMopWaiting{482.25351f, -250};
constexpr eng::Vec2 kMopHome{482.25351f, 226.800217f};
constexpr eng::Vec2 kTowelWaiting{457.014069f, -200};
constexpr eng::Vec2 kTowelHome{457.014069f, 94.800171f};
// The mop's wet end lies this far right of and below the finger (times the ratios).
constexpr float kMopHitRight = 15;
constexpr float kMopHitBelow = 195;

// The puzzle pop-ups: where they sit collapsed, their thumbs (a piece's home) and targets.
constexpr eng::Vec2 kMirrorPopupAt{-170.000198f, 174.000229f};
constexpr eng::Vec2 kPipePopupAt{109.97168f, 42.000195f};
constexpr eng::Vec2 kMirrorThumbAt[kMirrorPieceCount + 1] = {{},
                                                                    {268.619629f, 56.400143f},
                                                                    {394.816864f, 57.60017f},
                                                                    {507.49292f, 62.400146f},
                                                                    {640.901489f, 66.000191f},
                                                                    {739.154968f, 58.800159f}};
constexpr eng::Vec2 kMirrorTarget[kMirrorPieceCount + 1] = {{},
                                                                   {452.50705f, 537.600342f},
                                                                   {455.211243f, 385.200287f},
                                                                   {563.38031f, 494.40036f},
                                                                   {502.985901f, 288.000275f},
                                                                   {554.366211f, 292.800262f}};
constexpr eng::Vec2 kPipeThumbAt[kPipePieceCount + 1] = {{},
                                                                {304.675995f, 62.400146f},
                                                                {587.718323f, 58.800159f},
                                                                {331.718262f, 70.400154f},
                                                                {640.901489f, 66.000191f}};
constexpr eng::Vec2 kPipeTarget[kPipePieceCount + 1] = {{},
                                                               {191.999878f, 560.400391f},
                                                               {400.225311f, 441.600342f},
                                                               {640.901489f, 430.800354f},
                                                               {565.183105f, 247.200287f}};
// A piece is placed anywhere in the square this far either side of its target, edges included.
constexpr float kPlaceReach = 30;
// The panel hints travel from a thumb to a target and back.
constexpr eng::Vec2 kMirrorHintFrom{329.915436f, 52.800156f};
constexpr eng::Vec2 kMirrorHintTo{484.056335f, 541.200378f};
constexpr eng::Vec2 kPipeHintFrom{355.154877f, 68.400154f};
constexpr eng::Vec2 kPipeHintTo{249.690018f, 570.000427f};

// The tub pop-up.
constexpr eng::Vec2 kTubPopupAt{110, -70};
constexpr eng::Vec2 kWaterAt{505.690155f, 394.800323f};
// The tub's water is murky until it runs out, and clear when the tap fills it again.
constexpr eng::Color3B kDirtyWater{200, 192, 160};
constexpr eng::Color3B kFreshWater{255, 255, 255};
constexpr eng::Vec2 kDrainAt{718.422607f, 406.800323f};
// After the first tap the tap's hint and hit area move up to the tap's other handle.
constexpr float kTapPointerSecondY = 448.800323f;
constexpr eng::Vec2 kTapHitSecond{262.309753f, 452.40036f};
constexpr eng::Vec2 kBrushPanelWaiting{-200, 72.000175f};
constexpr eng::Vec2 kBrushPanelIn{95.549133f, 54.000183f};
constexpr eng::Vec2 kSprayWaiting{-200, 110.400169f};
constexpr eng::Vec2 kSprayHome{85.633621f, 110.400169f};
// The mist and the spray's hit area from the finger (times the ratios).
constexpr eng::Vec2 kSprayMistOffset{0, 85};
constexpr eng::Vec2 kSprayHitOffset{-40, 85};
constexpr eng::Vec2 kBrushWaiting{-200, 54.000183f};
constexpr eng::Vec2 kBrushHome{88.33786f, 72.000175f};
constexpr eng::Vec2 kBrushAway{-200, 72.000175f};
// The tool hint rests on the tools' corner and points at a germ or at the dirt.
constexpr eng::Vec2 kToolPointerRest{173.070312f, 61.200218f};
constexpr eng::Vec2 kDirtHintTo{508.394379f, 400.800323f};

}  // namespace bathroom
