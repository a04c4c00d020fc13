#pragma once
// Where everything in hand care stands and goes, in design units unless a name says points,
// and each rubbing tool's values. The node table itself is in hand_layout.cpp.

#include "engine/geometry.h"
#include "rooms/hand/hand_nodes.h"
#include "rooms/hand/hand_rub.h"
#include "rooms/kit/node_table.h"

namespace handcare {

// Every node the room makes after its background and header buttons, in the order it makes
// them.
NodeTable<HandNodes> handRoomRows();

inline constexpr int kDirtCount = 4;
inline constexpr int kBudDirtCount = 5;
inline constexpr int kPimpleCount = 3;
inline constexpr int kSwollenCount = 2;
inline constexpr int kSprayMarkCount = 4;
inline constexpr int kCutCount = 2;

// Points, outside the canvas.
inline constexpr eng::Vec2 kWaterOff{2000, 2000};
// The shower's water leaves the rose's face, 18 above the washing box's middle, and lands in it.
inline constexpr eng::Vec2 kShowerWaterOffset{-40, 18};
inline constexpr eng::Vec2 kInjectedHintParked{20000, 2000};
inline constexpr eng::Vec2 kHintFar{20000, 20000};
inline constexpr eng::Vec2 kHintOff{2000, 2000};

// A tool waiting to be called in, or sent away, stands at this x.
inline constexpr float kToolWaitingX = -200;

// Where each tool rests in the panel and, for a tool the finger moves as a second sprite, where
// that one goes home to.
inline constexpr eng::Vec2 kShowerHome{67.605499f, 301.200256f};
inline constexpr eng::Vec2 kShowerInUseHome{67.605499f, 300.000305f};
inline constexpr eng::Vec2 kBudHome{47.774467f, 264.000275f};
inline constexpr eng::Vec2 kBudInUseHome{84.732246f, 289.200256f};
inline constexpr eng::Vec2 kInjectionHome{80.225174f, 276.000275f};
inline constexpr eng::Vec2 kSyringeHome{88.33786f, 300.000305f};
inline constexpr eng::Vec2 kCottonHome{84.732246f, 237.600266f};
inline constexpr eng::Vec2 kIceHome{93.746307f, 218.400223f};
inline constexpr eng::Vec2 kIceInUseHome{84.732246f, 237.600266f};
inline constexpr eng::Vec2 kSprayHome{68.506874f, 284.400299f};
inline constexpr eng::Vec2 kSprayInUseHome{0.901216f, 326.400299f};
inline constexpr eng::Vec2 kPasteHome{91.94352f, 265.200256f};
inline constexpr eng::Vec2 kPasteInUseHome{82.92942f, 280.800232f};
inline constexpr eng::Vec2 kBandage1Home{80.225174f, 264.000275f};
// Bandage 2 comes in a little higher than the home it is sent back to.
inline constexpr eng::Vec2 kBandage2Arrival{77.520935f, 273.60025f};
inline constexpr eng::Vec2 kBandage2Home{77.520935f, 240.000259f};

// The rubbing tools' values, one row each.
// clang-format off
inline constexpr HandRub kShowerRub{.hitOffset = {-40, 0},  .hitAtScaleS = false, .step = 3, .finishedBelow = 30, .end = MarkEnd::Turned, .soundsWhileWiping = false, .hintParked = kHintFar, .markLeaves = false};  // the head washes, sounding all the while
inline constexpr HandRub kBudRub{.hitOffset = {-50, 100},   .hitAtScaleS = true,  .step = 3, .finishedBelow = 30, .end = MarkEnd::Turned, .soundsWhileWiping = true,  .hintParked = kHintFar, .markLeaves = false};  // the upper tip
inline constexpr HandRub kCottonRub{.hitOffset = {-50, 10}, .hitAtScaleS = true,  .step = 3, .finishedBelow = 11, .end = MarkEnd::Faded,  .soundsWhileWiping = true,  .hintParked = kHintOff, .markLeaves = true};   // the front puff
inline constexpr HandRub kIceRub{.hitOffset = {-10, 0},     .hitAtScaleS = true,  .step = 2, .finishedBelow = 11, .end = MarkEnd::Faded,  .soundsWhileWiping = true,  .hintParked = kHintOff, .markLeaves = true};   // the cube
inline constexpr HandRub kSprayRub{.hitOffset = {70, 50},   .hitAtScaleS = true,  .step = 2, .finishedBelow = 11, .end = MarkEnd::Faded,  .soundsWhileWiping = false, .hintParked = kHintOff, .markLeaves = false};  // the mist, shown while it works
// clang-format on

// The syringe's needle from the finger, and where it jumps to inject each pimple.
inline constexpr eng::Vec2 kNeedleOffset{-20, 120};
inline constexpr eng::Vec2 kInjectingPlace[kPimpleCount + 1] = {
    {}, {737.352234f, 242.400223f}, {636.394409f, 129.600204f}, {519.211243f, 307.200256f}};

// The paste's nozzle from the finger, and each cut: the two points at its top end that the
// nozzle's box must hold, the squeeze along it and where the sparkle goes.
inline constexpr eng::Vec2 kNozzleOffset{50, 90};
struct CutSqueeze {
    eng::Vec2 reach[2];
    eng::Vec2 from;
    eng::Vec2 to;
    eng::Vec2 sparkle;
};
inline constexpr CutSqueeze kCutSqueeze[kCutCount + 1] = {
    {},
    {{{638.197266f, 357.600281f}, {657.126831f, 327.600311f}},
     {598.535278f, 243.600266f},
     {471.436615f, 153.600204f},
     {585.915466f, 290.400299f}},
    {{{475.943634f, 522.000366f}, {454.309814f, 544.800415f}},
     {419.154907f, 423.600342f},
     {420.056335f, 361.200317f},
     {461.521088f, 496.800354f}},
};

// A bandage is put on when its centre lies within this many points of its target (the target
// times the ratios) on both axes, edges included.
inline constexpr float kBandageReach = 30;
inline constexpr eng::Vec2 kBandage1Target{567.887329f, 273.60025f};
inline constexpr eng::Vec2 kBandage2Target{458.816895f, 483.600403f};

}  // namespace handcare
