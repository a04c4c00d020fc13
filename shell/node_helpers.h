#pragma once
// The one way screens put a picture or a particle effect on the canvas. Each node is named after
// the screen field that keeps it, so it shows in the scene dump under that name.

#include <string>
#include <string_view>

#include "engine/particle_system.h"
#include "engine/sprite.h"

// A sprite of `file` at `position` with the uniform `scale`, added to `parent` at z-order `z`.
eng::Sprite* addSprite(eng::Node* parent, const std::string& file, eng::Vec2 position, float scale,
                       std::string_view name, int z = 0);

// A particle effect from the description `file`, added on top of `parent`'s other children.
eng::ParticleSystem* addParticles(eng::Node* parent, const std::string& file, eng::Vec2 position,
                                  float scale, std::string_view name);
