#pragma once
// Every node the garden keeps beyond its backdrops and header, named as the scene dump shows it.
// Arrays count from 1, as the image names do; the scene graph owns the nodes.

#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

struct GardenNodes {
    // How many of each numbered series there are. Scratches 1 to 3 and 8 are on the car; 4 to 7
    // wait outside the window.
    static constexpr int kLitter = 7;
    static constexpr int kSlidePieces = 5;
    static constexpr int kFlowers = 3;
    static constexpr int kScratches = 8;
    static constexpr int kBubbles = 14;
    static constexpr int kDrops = 19;

    // The garden itself.
    eng::Sprite* dirtyPot = nullptr;     // tap target of the pot task; shows clean at its end
    eng::Sprite* brokenSlide = nullptr;  // tap target of the slide task
    eng::Sprite* litter[kLitter + 1] = {};
    eng::Sprite* binBack = nullptr;   // litter meeting it drops in
    eng::Sprite* binFront = nullptr;  // drawn over the litter falling in
    eng::Sprite* litterHint = nullptr;
    eng::Sprite* slideHint = nullptr;
    eng::Sprite* slidePicture = nullptr;  // the mended slide
    eng::Sprite* potHint = nullptr;
    eng::Sprite* carHint = nullptr;

    // The slide puzzle.
    eng::Layer* slidePopup = nullptr;
    eng::Sprite* slideBackdrop = nullptr;
    eng::Sprite* slidePanel = nullptr;
    eng::Sprite* slideTray = nullptr;
    eng::Sprite* slideShadow = nullptr;
    eng::Sprite* trayPiece[kSlidePieces + 1] = {};
    eng::Sprite* slidePiece[kSlidePieces + 1] = {};

    // The flower pots.
    eng::Layer* potPopup = nullptr;
    eng::Sprite* potBackdrop = nullptr;
    eng::Sprite* potPanel = nullptr;
    eng::Sprite* potTray = nullptr;
    eng::Sprite* pot[kFlowers + 1] = {};
    eng::Sprite* wiltedFlower[kFlowers + 1] = {};
    eng::Sprite* tapHint = nullptr;
    eng::Sprite* flowerThumb[kFlowers + 1] = {};
    eng::Sprite* freshFlower[kFlowers + 1] = {};
    eng::Sprite* plantTarget[kFlowers + 1] = {};
    eng::Sprite* potPointer[kFlowers + 1] = {};
    eng::Sprite* flowerHint = nullptr;

    // The car wash.
    eng::Layer* carPopup = nullptr;
    eng::Sprite* carBackdrop = nullptr;
    eng::Sprite* carPanel = nullptr;
    eng::Sprite* carTray = nullptr;
    eng::Sprite* carBack = nullptr;
    eng::Sprite* tyre = nullptr;
    eng::Sprite* carFront = nullptr;
    eng::Sprite* scratch[kScratches + 1] = {};
    eng::Sprite* scratchPointer[kScratches + 1] = {};
    eng::Sprite* carDirt = nullptr;
    eng::Sprite* waterDrop[kDrops + 1] = {};
    eng::Sprite* bubble[kBubbles + 1] = {};
    eng::Sprite* brushThumb = nullptr;
    eng::Sprite* showerThumb = nullptr;
    eng::Sprite* towelThumb = nullptr;
    eng::Sprite* sprayThumb = nullptr;
    eng::Sprite* brush = nullptr;
    eng::Sprite* shower = nullptr;
    eng::Sprite* nozzle = nullptr;  // where the shower's and the spray's jets hit
    eng::ParticleSystem* showerJet = nullptr;
    eng::Sprite* towel = nullptr;
    eng::Sprite* spray = nullptr;
    eng::ParticleSystem* sprayJet = nullptr;
};
