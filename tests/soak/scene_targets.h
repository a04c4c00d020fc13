#pragma once
// What a finger could aim at in the running scene, as the scene dump shows it: every named
// node's box on the canvas, whether it is shown (itself and every parent visible, no parent
// shrunk to nothing) and whether it is a pointer hint.

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace soak {

struct Target {
    std::string name;
    eng::Rect box;  // design units, as drawn
    // In the parent's space, where the rooms hit-test: a closed pop-up's pieces answer
    // touches there although the pop-up is drawn at scale 0.
    eng::Rect hitBox;
    bool shown = false;
    bool pointer = false;   // a hint hand: what it points at is the next thing to do
    bool backdrop = false;  // covers most of the canvas (a background, a dimmer)
};

// The running scene's named nodes with a box on the canvas, back to front.
std::vector<Target> sceneTargets();

// The shown target called `name`, or nullptr.
const Target* findShown(const std::vector<Target>& targets, const std::string& name);

}  // namespace soak
