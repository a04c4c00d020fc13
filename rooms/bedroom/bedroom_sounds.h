#pragma once
// The bedroom's own sounds, particle effects and the lamp's lit pictures; the ones every room
// shares are in room_sounds.h.

#include "rooms/kit/room_sounds.h"

namespace bedroom {

constexpr const char* kRubbishPickUpSound = "pick_up_dust.mp3";
// The mop and the broom share one looped sound, and so do the towel and the duster.
constexpr const char* kFloorToolSound = "rubbing_soap.mp3";
constexpr const char* kTowelSound = "towel.mp3";
constexpr const char* kDusterSound = "brush_spider.mp3";

constexpr const char* kPiecePlacedParticles = "flower_right.plist";
constexpr const char* kToyPlacedParticles = "start.plist";

constexpr const char* kBulbLitImage = "bedroom_bulb_ON.png";
constexpr const char* kLampMendedImage = "bedroom_Lamp.png";

}  // namespace bedroom
