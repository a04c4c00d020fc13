#pragma once
// Every node the bedroom keeps, filled from its layout tables at set-up. The scene graph owns
// them; these are plain pointers valid for the life of the room. Arrays count from 1, as the
// image names do.

#include "engine/layer.h"
#include "engine/sprite.h"

struct BedroomNodes {
    // The room itself.
    eng::Sprite* wallHole = nullptr;
    eng::Sprite* wallHolePointer = nullptr;
    eng::Sprite* lampCrack = nullptr;
    eng::Sprite* bulb = nullptr;
    eng::Sprite* lamp = nullptr;
    eng::Sprite* mirrorDirt = nullptr;
    eng::Sprite* windowDirt = nullptr;
    eng::Sprite* web[4] = {};
    eng::Sprite* webPointer[4] = {};
    eng::Sprite* floorDirt = nullptr;
    eng::Sprite* water[3] = {};
    eng::Sprite* waterPointer[3] = {};
    eng::Sprite* floorDust[5] = {};
    eng::Sprite* binBack = nullptr;
    eng::Sprite* binFront = nullptr;
    eng::Sprite* binPointer = nullptr;

    // The tools, waiting off the right edge.
    eng::Sprite* mop = nullptr;
    eng::Sprite* mopHit = nullptr;
    eng::Sprite* broom = nullptr;
    eng::Sprite* broomHit = nullptr;
    eng::Sprite* broomPointer = nullptr;
    eng::Sprite* towel = nullptr;
    eng::Sprite* towelPointer = nullptr;
    eng::Sprite* duster = nullptr;

    // The lamp pop-up.
    eng::Layer* lampPopup = nullptr;
    eng::Sprite* lampBack = nullptr;
    eng::Sprite* lampShadow = nullptr;
    eng::Sprite* lampOutline = nullptr;
    eng::Sprite* lampThumb[6] = {};
    eng::Sprite* lampPiece[6] = {};
    eng::Sprite* lampTarget[6] = {};
    eng::Sprite* lampPointer = nullptr;

    // The wall pop-up.
    eng::Layer* wallPopup = nullptr;
    eng::Sprite* wallBack = nullptr;
    eng::Sprite* wallPiece[5] = {};
    eng::Sprite* wallThumb[5] = {};
    eng::Sprite* wallTarget[5] = {};

    // The toy shelf panel and the toys.
    eng::Layer* toyLayer = nullptr;
    eng::Sprite* toyPanel = nullptr;
    eng::Sprite* panelButton[5] = {};
    eng::Sprite* toyShadow[5] = {};
    eng::Sprite* toy[5] = {};
    eng::Sprite* toyPointer[5] = {};
};
