#pragma once
// Every node the bathroom keeps, filled from its layout tables at set-up. The scene graph owns
// them; these are plain pointers valid for the life of the room. Arrays count from 1, as the
// image names do.

#include "engine/layer.h"
#include "engine/node_grid.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

struct BathroomNodes {
    // The room itself.
    eng::Sprite* mirror = nullptr;
    eng::Sprite* mirrorCrack = nullptr;
    eng::Sprite* itemShadow[5] = {};
    eng::Sprite* waterDust[5] = {};
    eng::Sprite* tub = nullptr;
    eng::Sprite* tubStain = nullptr;
    eng::Sprite* item[5] = {};
    eng::Sprite* itemPointer[6] = {};
    eng::Sprite* shadowPointer[5] = {};
    eng::Sprite* waterDustPointer[5] = {};
    eng::Sprite* mop = nullptr;
    eng::Sprite* mopHit = nullptr;
    eng::Sprite* towel = nullptr;
    eng::Sprite* towelPointer = nullptr;
    eng::Sprite* mirrorPointer = nullptr;
    eng::Layer* mirrorPopup = nullptr;
    eng::Sprite* mirrorPanelPointer = nullptr;
    eng::Sprite* pipePointer = nullptr;
    eng::Sprite* pipeHit = nullptr;
    eng::Layer* pipePopup = nullptr;
    eng::Sprite* pipePanelPointer = nullptr;
    eng::Sprite* tubPointer = nullptr;
    eng::Layer* tubPopup = nullptr;

    // The mirror pop-up.
    eng::Sprite* mirrorDimmer = nullptr;
    eng::Sprite* mirrorFrame = nullptr;
    eng::Sprite* mirrorPanel = nullptr;
    eng::Sprite* bigMirror = nullptr;
    eng::Sprite* mirrorLines = nullptr;
    eng::Sprite* mirrorThumb[6] = {};
    eng::Sprite* mirrorPiece[6] = {};

    // The pipe pop-up.
    eng::Sprite* pipeDimmer = nullptr;
    eng::Sprite* pipeFrame = nullptr;
    eng::Sprite* pipeOutline = nullptr;
    eng::Sprite* pipe = nullptr;
    eng::Sprite* pipePanel = nullptr;
    eng::Sprite* pipeThumb[5] = {};
    eng::Sprite* pipePiece[5] = {};

    // The tub pop-up.
    eng::Sprite* tubBack = nullptr;
    eng::Sprite* drain = nullptr;
    eng::Sprite* brushPanel = nullptr;
    eng::Sprite* tubDust[6] = {};
    eng::Sprite* tubDustPointer[6] = {};
    eng::Sprite* germ[4] = {};
    eng::Sprite* germPointer[4] = {};
    eng::NodeGrid* waterGrid = nullptr;
    eng::Sprite* tubWater = nullptr;
    eng::ParticleSystem* tapStream = nullptr;
    eng::Sprite* tubRim = nullptr;
    eng::Sprite* spray = nullptr;
    eng::ParticleSystem* sprayMist = nullptr;
    eng::Sprite* sprayHit = nullptr;
    eng::Sprite* brush = nullptr;
    eng::Sprite* tapPointer = nullptr;
    eng::Sprite* tapHit = nullptr;
    eng::Sprite* toolPointer = nullptr;
};
