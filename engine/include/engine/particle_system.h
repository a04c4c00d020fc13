#pragma once
// A particle emitter from a description file. A description that cannot be read gives an
// emitter that emits nothing. Particles live in a pool sized once, so a frame allocates nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_config.h"
#include "engine/texture_cache.h"

namespace eng {

struct Particle {
    Vec2 pos;       // relative to where it was emitted from
    Vec2 emitFrom;  // emitter position in world space at emission
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    Vec2 dir;  // gravity mode
    float radialAccel = 0, tangentialAccel = 0;
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;  // radial mode
};

class ParticleSystem : public Node {
  public:
    enum class PositionType { Free, Relative };

    static ParticleSystem* create(const std::string& file);
    NodeKind kind() const override { return NodeKind::Particles; }

    const std::string& file() const { return file_; }
    bool isValid() const { return valid_; }
    const ParticleConfig& config() const { return config_; }
    const Texture* getTexture() const { return texture_.get(); }
    const TextureRef& textureRef() const { return texture_; }

    void setStartColor(Color4F c) { config_.startColor = c; }
    void setStartColorVar(Color4F c) { config_.startColorVariance = c; }
    void setEndColor(Color4F c) { config_.finishColor = c; }
    void setEndColorVar(Color4F c) { config_.finishColorVariance = c; }
    Color4F getStartColor() const { return config_.startColor; }
    Color4F getEndColor() const { return config_.finishColor; }
    void setDuration(float seconds) { config_.duration = seconds; }
    void setPositionType(PositionType t) { positionType_ = t; }
    // Removes itself from its parent once it has stopped and its last particle is gone.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    void stopSystem();
    void resetSystem();
    bool isActive() const { return active_; }
    int getParticleCount() const { return count_; }
    const Particle* particles() const { return pool_.data(); }
    PositionType positionType() const { return positionType_; }

    void onEnter() override;
    void update(float dt) override;

  public:
    ParticleSystem() = default;

  private:
    bool initWithFile(const std::string& file);
    void emit();
    float rand11();  // -1..1

    std::string file_;
    ParticleConfig config_;
    bool valid_ = false;
    TextureRef texture_;
    std::vector<Particle> pool_;
    int count_ = 0;
    bool active_ = false;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    PositionType positionType_ = PositionType::Free;
    std::uint32_t rng_ = 0x9e3779b9u;
};

}  // namespace eng
