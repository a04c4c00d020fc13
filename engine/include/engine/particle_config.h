#pragma once
// A particle description as read from a particle-designer property list (".plist").

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {

// The most particles one emitter keeps alive; a description asking for more is refused.
constexpr int kMaxParticles = 10000;
// The most colours a description's palette may list.
constexpr int kMaxPaletteColours = 16;

struct ParticleConfig {
    int maxParticles = 0;
    float duration = -1;  // seconds of emission; -1 emits for ever
    int emitterType = 0;  // 0 gravity, 1 radial
    float angle = 0, angleVariance = 0;
    float speed = 0, speedVariance = 0;
    float lifespan = 0, lifespanVariance = 0;
    float startSize = 0, startSizeVariance = 0;
    float finishSize = 0, finishSizeVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F finishColor, finishColorVariance{0, 0, 0, 0};
    Vec2 positionVariance;
    Vec2 gravity;
    float radialAcceleration = 0, radialAccelVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    int blendSource = 770, blendDestination = 771;  // GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA
    std::string textureFileName;
    // "colorPalette": when not empty, each particle takes one of these for its red, green and
    // blue, start to finish, and only its alpha from the colours above; channel variances mix
    // muddy colours, a palette keeps confetti in the game's own.
    std::vector<Color4F> palette;

    // Particles per second that keep the pool full.
    float emissionRate() const { return lifespan > 0 ? float(maxParticles) / lifespan : 0; }
};

struct ParticleParseResult {
    std::optional<ParticleConfig> config;
    std::string error;  // "key KEY: problem" or a file-level problem
};

// Reads and checks a description file; a bad one, or one with a value outside its key's
// range, gives no config and names the key.
ParticleParseResult parseParticleFile(const std::string& path);
ParticleParseResult parseParticleText(const std::string& xml);

}  // namespace eng
