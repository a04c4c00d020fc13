#pragma once
// Every node the hand-care room keeps, filled from its layout table at set-up. The scene graph
// owns them; these are plain pointers valid for the life of the room. Arrays count from 1, as
// the image names do.

#include "engine/particle_system.h"
#include "engine/sprite.h"

namespace handcare {

struct HandNodes {
    eng::Sprite* toolPanel = nullptr;
    eng::Sprite* hand = nullptr;

    // The marks on the hand, one array per task.
    eng::Sprite* iceFinger[3] = {};
    eng::Sprite* dirt[5] = {};
    eng::Sprite* budDirt[6] = {};
    eng::Sprite* pimpleBack[4] = {};
    eng::Sprite* pimple[4] = {};
    eng::Sprite* sprayMark[5] = {};
    eng::Sprite* cut[3] = {};

    // The tools: the one resting in the panel and, for most, the one the finger moves.
    eng::Sprite* shower = nullptr;
    eng::ParticleSystem* showerWater = nullptr;
    eng::Sprite* showerInUse = nullptr;
    eng::Sprite* toolHit = nullptr;
    eng::Sprite* bud = nullptr;
    eng::Sprite* budInUse = nullptr;
    eng::Sprite* injection = nullptr;
    eng::Sprite* syringe = nullptr;
    eng::Sprite* cotton = nullptr;
    eng::Sprite* ice = nullptr;
    eng::Sprite* iceInUse = nullptr;
    eng::Sprite* spray = nullptr;
    eng::Sprite* sprayInUse = nullptr;
    eng::Sprite* sprayJet = nullptr;
    eng::Sprite* paste = nullptr;
    eng::Sprite* pasteSpot[3] = {};
    eng::Sprite* pasteInUse = nullptr;
    eng::Sprite* bandage1 = nullptr;
    eng::Sprite* bandage2 = nullptr;

    // The hints, one per mark.
    eng::Sprite* showerPointer[5] = {};
    eng::Sprite* budPointer[6] = {};
    eng::Sprite* injectionPointer[4] = {};
    eng::Sprite* cottonPointer[4] = {};
    eng::Sprite* icePointer[3] = {};
    eng::Sprite* sprayPointer[5] = {};
    eng::Sprite* pastePointer[3] = {};
    eng::Sprite* bandage1Pointer = nullptr;
    eng::Sprite* bandage2Pointer = nullptr;
};

}  // namespace handcare
