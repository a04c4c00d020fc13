/*
 * Emits and moves particles from a parsed description. Initialising reads the config, finds the
 * texture and sizes a fixed pool; each update then spawns particles at the emission rate, ages and
 * moves the live ones, and may remove the node once the last has died. Live particles fill the
 * first count_ slots of the pool, in no lasting order. Every random choice comes from the system's
 * own generator, so adding or moving a draw changes all later ones.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/director.h"
#include "engine/file_utils.h"

namespace eng {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
std::uint32_t nextSeed = 0x2545f491u;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

// The result of initWithFile is dropped, so a description that can't be loaded still yields a
// node.
ParticleSystem* ParticleSystem::create(const std::string& file) {
    ParticleSystem* p = makeNode<ParticleSystem>();
    if (p) p->initWithFile(file);
    return p;
}

bool ParticleSystem::initWithFile(const std::string& file) {
    file_ = file;
    setAnchorPoint({0.5f, 0.5f});
    rng_ = nextSeed;
    // Steps the shared seed, wrapping at 32 bits, so the next system starts from a different one.
    nextSeed = nextSeed * 1664525u + 1013904223u;
    if (!FileUtils::instance().request(file)) return false;
    ParticleParseResult parsed = parseParticleFile(FileUtils::instance().fullPath(file));
    if (!parsed.config) return false;  // an unreadable description emits nothing
    config_ = *parsed.config;
    texture_ = Director::instance().textureCache().addImage(config_.textureFileName);
    // The one place that sizes the pool: emit and update index it by count_ and rely on
    // maxParticles slots.
    pool_.resize(size_t(config_.maxParticles));
    valid_ = true;
    active_ = true;
    return true;
}

// An xorshift step scaled to -1..1. The top end can be reached exactly, since large states round
// up to the divisor; the palette pick in emit allows for that.
float ParticleSystem::rand11() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return float(rng_) / float(0xffffffffu) * 2.0f - 1.0f;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Ends emission only; update keeps moving the live particles until they die.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

// Setting count_ to 0 drops the live particles at once; their slots are simply overwritten later.
void ParticleSystem::resetSystem() {
    if (!valid_) return;
    active_ = true;
    elapsed_ = 0;
    count_ = 0;
}

// Needs count_ below maxParticles, which update checks before each call.
void ParticleSystem::emit() {
    const ParticleConfig& c = config_;
    Particle& p = pool_[size_t(count_++)];
    // The floor keeps 1 / timeToLive finite: a lifespan of 1 with variance 2 can draw -1.
    p.timeToLive = std::max(0.0001f, c.lifespan + c.lifespanVariance * rand11());
    p.pos = {c.positionVariance.x * rand11(), c.positionVariance.y * rand11()};
    p.emitFrom = convertToWorldSpace({0, 0});

    auto colour = [this](Color4F base, Color4F var) {
        return Color4F{clamp01(base.r + var.r * rand11()), clamp01(base.g + var.g * rand11()),
                       clamp01(base.b + var.b * rand11()), clamp01(base.a + var.a * rand11())};
    };
    Color4F start = colour(c.startColor, c.startColorVariance);
    Color4F end = colour(c.finishColor, c.finishColorVariance);
    if (!c.palette.empty()) {
        const size_t n = c.palette.size();
        // With 3 colours a draw of 0 gives 1.5, so index 1. A draw of exactly 1 gives 3, which min
        // brings back to 2.
        const Color4F pick = c.palette[std::min(n - 1, size_t((rand11() + 1) * 0.5f * float(n)))];
        start = {pick.r, pick.g, pick.b, start.a};
        end = {pick.r, pick.g, pick.b, end.a};
    }
    // Turns start-to-end differences into changes per second: alpha from 1 to 0 over 2 seconds is
    // -0.5.
    const float inv = 1.0f / p.timeToLive;
    p.color = start;
    p.deltaColor = {(end.r - start.r) * inv, (end.g - start.g) * inv, (end.b - start.b) * inv,
                    (end.a - start.a) * inv};

    const float startSize = std::max(0.0f, c.startSize + c.startSizeVariance * rand11());
    // A negative finish size means the particle keeps its starting size.
    const float endSize = c.finishSize < 0
                              ? startSize
                              : std::max(0.0f, c.finishSize + c.finishSizeVariance * rand11());
    p.size = startSize;
    p.deltaSize = (endSize - startSize) * inv;

    const float startSpin = c.rotationStart + c.rotationStartVariance * rand11();
    const float endSpin = c.rotationEnd + c.rotationEndVariance * rand11();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) * inv;

    const float a = (c.angle + c.angleVariance * rand11()) * kDegToRad;
    if (c.emitterType == 0) {
        const float speed = c.speed + c.speedVariance * rand11();
        p.dir = {std::cos(a) * speed, std::sin(a) * speed};
        p.radialAccel = c.radialAcceleration + c.radialAccelVariance * rand11();
        p.tangentialAccel = c.tangentialAcceleration + c.tangentialAccelVariance * rand11();
    } else {
        p.radius = c.maxRadius + c.maxRadiusVariance * rand11();
        // Brings the radius to minRadius at death: from 100 to 20 in 2 seconds is -40 per second.
        p.deltaRadius = (c.minRadius - p.radius) * inv;
        p.angle = a;
        // Holds radians per second, despite the name, as update feeds the angle to cos and sin.
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVariance * rand11()) * kDegToRad;
    }
}

void ParticleSystem::update(float dt) {
    if (!valid_) return;
    const ParticleConfig& c = config_;
    if (active_) {
        // Seconds between particles, not particles per second: an emissionRate() of 50 gives 0.02.
        const float rate = c.emissionRate() > 0 ? 1.0f / c.emissionRate() : 0;
        // No time is saved up while the pool is full, so freed slots aren't followed by a burst.
        if (rate > 0 && count_ < c.maxParticles) emitCounter_ += dt;
        // With a rate of 0.02 and 0.05 on the counter, two particles come out and 0.01 carries
        // over.
        while (rate > 0 && count_ < c.maxParticles && emitCounter_ > rate) {
            emit();
            emitCounter_ -= rate;
        }
        elapsed_ += dt;
        if (c.duration != -1 && c.duration < elapsed_) stopSystem();
    }
    for (int i = 0; i < count_;) {
        Particle& p = pool_[size_t(i)];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // Fills the gap with the last live particle. i stays put, because the moved one hasn't
            // been updated yet.
            p = pool_[size_t(--count_)];
            continue;
        }
        if (c.emitterType == 0) {
            Vec2 radial;
            const float len = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
            if (len > 0) radial = {p.pos.x / len, p.pos.y / len};
            // The radial direction turned a quarter circle: (1, 0) becomes (0, 1).
            const Vec2 tangential = Vec2{-radial.y, radial.x} * p.tangentialAccel;
            const Vec2 accel = radial * p.radialAccel + tangential + c.gravity;
            p.dir = p.dir + accel * dt;
            p.pos = p.pos + p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                   p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Kept last, so nothing here touches the node after it has left its parent.
    if (!active_ && count_ == 0 && autoRemove_) removeFromParent();
}

}  // namespace eng
