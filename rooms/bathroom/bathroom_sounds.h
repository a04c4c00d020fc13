#pragma once
// The bathroom's own sounds and particle effects; the ones every room shares are in
// room_sounds.h.

#include <cstddef>
#include <iterator>

#include "rooms/kit/room_sounds.h"

// The bathroom's own names: the rooms share one library, and another room may use the same
// ones with its own values.
namespace bathroom {

constexpr const char* kMendedSound = "fix_success.mp3";
constexpr const char* kMopSound = "rubbing_soap.mp3";
constexpr const char* kTowelSound = "towel.mp3";
constexpr const char* kSpraySound = "cleaningSpray.mp3";
constexpr const char* kBrushSound = "brush.mp3";
constexpr const char* kDrainSound = "Water_Pumping.mp3";
constexpr const char* kFillSound = "water_fill.mp3";

// An item landing on its place, and a germ sprayed: one of four by a random draw.
constexpr const char* kItemPlacedSounds[] = {"sound_exp_1.mp3", "sound_exp_3.mp3",
                                                    "sound_exp_5.mp3", "sound_exp_6.mp3"};
constexpr const char* kGermKilledSounds[] = {"kill_1.mp3", "kill_2.mp3", "kill_3.mp3",
                                                    "kill_4.mp3"};

}  // namespace bathroom
