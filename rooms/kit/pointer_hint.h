#pragma once
// The hand pointers that show the child what to touch or where to drag.

#include <string_view>

#include "engine/sprite.h"

inline constexpr const char* kPointerImage = "Bathroom_hand_Pointer.png";

enum class Bob { Down, Up, Left, Right };

// The bob runs under this tag, so that it can be restarted without stopping other actions.
inline constexpr int kBobTag = 4101;

// A hidden pointer at `position` with the uniform `scale`, turned `rotation` degrees (-90 points
// down); rooms show it when its task becomes current.
eng::Sprite* addPointer(eng::Node* parent, eng::Vec2 position, float scale, float rotation,
                        std::string_view name, int z = 0);

// For ever: 0.5 s to where the pointer stands now shifted by `distance` points along
// `direction` (never scaled by the ratios), then 0.5 s back.
void startBob(eng::Node* pointer, Bob direction, float distance = 20);

// Moves the pointer to `place` and bobs it there instead.
void bobAt(eng::Node* pointer, eng::Vec2 place, Bob direction, float distance = 20);

// For ever: shown, 0.5 s from `rest` to `target`, a 0.5 s wait, hidden, 0.1 s back, a 0.5 s
// pause, shown again for 0.3 s: the hint that shows a drag (litter to a bin, a tool to its dirt).
eng::ActionPtr dragHintLoop(eng::Vec2 rest, eng::Vec2 target);

// Points, outside the canvas: where a finished hint goes.
inline constexpr eng::Vec2 kHintParked{2000, 2000};

enum class ParkHidden { No, Yes };

// A finished hint stops and leaves the canvas; hidden too when asked.
void parkHint(eng::Node* hint, ParkHidden hidden = ParkHidden::Yes);
