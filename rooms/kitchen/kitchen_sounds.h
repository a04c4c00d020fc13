#pragma once
// The kitchen's own sounds and particle effects; the ones every room shares are in
// room_sounds.h.

#include "rooms/kit/room_sounds.h"

namespace kitchen {

inline constexpr const char* kMopSound = "rubbing_soap.mp3";
inline constexpr const char* kTowelSound = "towel.mp3";
inline constexpr const char* kCobwebSound = "brush_spider.mp3";
inline constexpr const char* kSoapSound = "soap_and_shampoo_rubbing.mp3";
inline constexpr const char* kBrushSound = "brush.mp3";
inline constexpr const char* kShowerSound = "shower.mp3";
inline constexpr const char* kFridgeOpenSound = "fridge_door_open.mp3";
inline constexpr const char* kFridgeCloseSound = "fridge_door_close.mp3";

inline constexpr const char* kSuccessParticles = "success.plist";
inline constexpr const char* kStepDoneParticles = "stepdoneparitcle.plist";
inline constexpr const char* kFruitParticles = "start.plist";

}  // namespace kitchen
