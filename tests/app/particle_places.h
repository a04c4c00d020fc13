#pragma once
// Where an emitter's live particles are drawn, in world space: a test's view of an effect
// without rendering it.

#include <vector>

#include "engine/geometry.h"
#include "engine/particle_system.h"

// Each live particle as the square it is drawn in (its centre and size through the emitter's
// own turn and scale), from the emitter when carried along, else from where it left it.
std::vector<eng::Rect> particleBoxes(const eng::ParticleSystem& system);
