// The particle reader on any bytes: a description is either refused with a message naming
// what is wrong, or gives a config whose every value lies in its key's range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/particle_config.h"

namespace {

// Aborts in every build, unlike assert, and the fuzzer records the abort as a failing input.
void require(bool holds) {
    if (!holds) std::abort();
}

// Both ends count as inside; NaN and infinities fail.
bool within(float v, float least, float most) {
    return std::isfinite(v) && v >= least && v <= most;
}

// The same set the parser's message names: 0, 1 or 768 to 776.
bool blendFactor(int v) {
    return v == 0 || v == 1 || (v >= 768 && v <= 776);
}

bool colour(const eng::Color4F& c) {
    return within(c.r, 0, 1) && within(c.g, 0, 1) && within(c.b, 0, 1) && within(c.a, 0, 1);
}

}  // namespace

// Takes the bytes with their length, so zero bytes reach the parser instead of ending the text. A
// refusal must carry a message, and a config must come without one; only then are its values
// checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const eng::ParticleParseResult r =
        eng::parseParticleText(std::string(reinterpret_cast<const char*>(data), size));
    if (!r.config) {
        require(!r.error.empty());
        return 0;
    }
    const eng::ParticleConfig& c = *r.config;
    require(r.error.empty());
    require(c.maxParticles >= 1 && c.maxParticles <= eng::kMaxParticles);
    require(c.emitterType == 0 || c.emitterType == 1);
    require(blendFactor(c.blendSource) && blendFactor(c.blendDestination));
    // -1 means endless and is the only negative allowed; -0.5 must have been refused.
    require(c.duration == -1 || within(c.duration, 0, 3600));
    // `within` accepts 0, so the first test is what rules out a zero lifespan.
    require(c.lifespan > 0 && within(c.lifespan, 0, 60));
    require(colour(c.startColor) && colour(c.startColorVariance));
    require(colour(c.finishColor) && colour(c.finishColorVariance));
    // The finish size may go down to -1, a value the parser accepts, while the start size may not
    // be negative.
    require(within(c.startSize, 0, 4096) && within(c.finishSize, -1, 4096));
    // These share one wide outer range. A key may have a tighter limit of its own, as speed does
    // at 10000, which this loop does not check.
    for (const float v : {c.angle,
                          c.angleVariance,
                          c.speed,
                          c.speedVariance,
                          c.lifespanVariance,
                          c.startSizeVariance,
                          c.finishSizeVariance,
                          c.positionVariance.x,
                          c.positionVariance.y,
                          c.gravity.x,
                          c.gravity.y,
                          c.radialAcceleration,
                          c.radialAccelVariance,
                          c.tangentialAcceleration,
                          c.tangentialAccelVariance,
                          c.rotationStart,
                          c.rotationStartVariance,
                          c.rotationEnd,
                          c.rotationEndVariance,
                          c.maxRadius,
                          c.maxRadiusVariance,
                          c.minRadius,
                          c.rotatePerSecond,
                          c.rotatePerSecondVariance})
        require(within(v, -100000, 100000));
    // Computed from the config rather than read from the text, so fields in range do not by
    // themselves prove it finite and positive.
    require(std::isfinite(c.emissionRate()) && c.emissionRate() > 0);
    // The texture name is required, and an empty one must not get through as present.
    require(!c.textureFileName.empty());
    return 0;
}
