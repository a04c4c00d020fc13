#pragma once
// The garden's own sounds and particle bursts; the shared ones are in rooms/kit/room_sounds.h.

// The garden's own names: the rooms share one library, and another room may use the same
// ones with its own values.
namespace garden {

constexpr const char* kLitterPickUpSound = "pick_up_dust.mp3";
constexpr const char* kFlowerOutSound = "jump_once.mp3";
constexpr const char* kSpongeSound = "buswash_sponge_clean.mp3";
constexpr const char* kBubbleUpSound = "eye_drop.mp3";
constexpr const char* kShowerSound = "shower.mp3";
constexpr const char* kTowelSound = "towel.mp3";
constexpr const char* kSpraySound = "cleaningSpray.mp3";
// A task's end, a scratch gone and the next tool's card lighting up.
constexpr const char* kChangeSound = "Change_Sound.mp3";

constexpr const char* kFlowerParticles = "flower_right.plist";
constexpr const char* kPlantedParticles = "start.plist";
constexpr const char* kSlideShineParticles = "popUpShine.plist";
constexpr const char* kToolDoneParticles = "progressDone.plist";

}  // namespace garden
