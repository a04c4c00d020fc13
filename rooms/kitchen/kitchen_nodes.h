#pragma once
// Every node the kitchen keeps, filled from its layout tables at set-up. The scene graph owns
// them; these are plain pointers valid for the life of the room. Arrays count from 1, as the
// image names do.

#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"

namespace kitchen {

inline constexpr int kCobwebCount = 3;
inline constexpr int kStainCount = 3;
inline constexpr int kDustItemCount = 7;
inline constexpr int kFruitCount = 5;
inline constexpr int kBubbleCount = 108;

}  // namespace kitchen

struct KitchenNodes {
    // The room: cobwebs, dirt, the bin and its rubbish, the mop.
    eng::Sprite* cobweb[kitchen::kCobwebCount + 1] = {};
    eng::Sprite* cobwebPointer[kitchen::kCobwebCount + 1] = {};
    eng::Sprite* cobwebTool = nullptr;
    eng::Sprite* cobwebToolHit = nullptr;
    eng::Sprite* backgroundDust = nullptr;
    eng::Sprite* mopDust[kitchen::kStainCount + 1] = {};
    eng::Sprite* binBack = nullptr;
    eng::Sprite* binFront = nullptr;
    eng::Sprite* dustItem[kitchen::kDustItemCount + 1] = {};
    eng::Sprite* binPointer = nullptr;
    eng::Sprite* mop = nullptr;
    eng::Sprite* mopHit = nullptr;
    eng::Sprite* mopPointer[kitchen::kStainCount + 1] = {};

    // The fridge and the fruit.
    eng::Sprite* fridgeDust = nullptr;
    eng::Sprite* fridgeOpen = nullptr;
    eng::Sprite* fruitShadow[kitchen::kFruitCount + 1] = {};
    eng::Sprite* fruitPanel = nullptr;
    eng::Sprite* fruitThumb[kitchen::kFruitCount + 1] = {};
    eng::Sprite* fruitDrag[kitchen::kFruitCount + 1] = {};
    eng::Sprite* fridgePointer = nullptr;
    eng::Sprite* fruitPointer[kitchen::kFruitCount + 1] = {};

    // The way into the wash-basin pop-up.
    eng::Sprite* basinHintPointer = nullptr;
    eng::Sprite* basinHit = nullptr;
    eng::Layer* basinPopup = nullptr;

    // The wash-basin pop-up.
    eng::Sprite* popupBack = nullptr;
    eng::Sprite* popupPanel = nullptr;
    eng::Sprite* basin = nullptr;
    eng::Sprite* basinDust = nullptr;
    eng::ProgressTimer* basinLiquid = nullptr;
    eng::Sprite* bottleThumb = nullptr;
    eng::Sprite* bottle = nullptr;
    eng::Sprite* basinPointer = nullptr;
    eng::Sprite* bubble[kitchen::kBubbleCount + 1] = {};
    eng::Sprite* brush = nullptr;
    eng::Sprite* brushHit = nullptr;
    eng::Sprite* brushPointer = nullptr;
    eng::Sprite* shower = nullptr;
    eng::ParticleSystem* showerWater = nullptr;
    eng::Sprite* showerInUse = nullptr;
    eng::Sprite* showerHit = nullptr;

    // The towels, made last so that they pass over everything.
    eng::Sprite* fridgeTowel = nullptr;
    eng::Sprite* backgroundTowelPointer = nullptr;
    eng::Sprite* backgroundTowel = nullptr;
    eng::Sprite* fridgeTowelPointer = nullptr;
};
