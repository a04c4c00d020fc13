#pragma once
// Hand care's own sounds; the ones every room shares are in room_sounds.h.

#include "rooms/kit/room_sounds.h"

namespace handcare {

inline constexpr const char* kShowerSound = "shower.mp3";
inline constexpr const char* kBudSound = "soap_and_shampoo_rubbing.mp3";
inline constexpr const char* kCottonSound = "cotton.mp3";
inline constexpr const char* kIceSound = "cream.mp3";
inline constexpr const char* kSpraySound = "spray2.mp3";
inline constexpr const char* kInjectSound = "bubble_pop.mp3";
inline constexpr const char* kOuchSound = "ouch.mp3";
inline constexpr const char* kSyringeEmptiesSound = "injection_levels.mp3";
inline constexpr const char* kSqueezeSound = "squeeze_cream.mp3";
inline constexpr const char* kBandageOnSound = "bubble_pop.mp3";

// The syringe full, and emptying one frame at a time.
inline constexpr const char* kSyringeFull = "injection-use-5.png";
inline constexpr const char* kSyringeEmptying[] = {"injection-use-5.png", "injection-use-4.png",
                                                   "injection-use-3.png", "injection-use-2.png",
                                                   "injection-use-1.png"};
// The spray's mist, frame by frame, for ever.
inline constexpr const char* kSprayMistFrames[] = {"spray-use-2.png", "spray-use-3.png",
                                                   "spray-use-4.png"};

}  // namespace handcare
