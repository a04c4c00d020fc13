/*
 * Gives tests the world-space squares of an emitter's live particles: each position goes through
 * the emitter's transform, and particles that do not travel with the emitter are then moved to
 * where they were let out.
 */
#include "particle_places.h"

#include <algorithm>
#include <cmath>

std::vector<eng::Rect> particleBoxes(const eng::ParticleSystem& system) {
    const eng::Affine toWorld = system.nodeToWorldTransform();
    const eng::Vec2 origin = toWorld.apply({0, 0});
    const bool carried = system.positionType() == eng::ParticleSystem::PositionType::Relative;
    // A square's side grows with the emitter's larger scale, whatever its turn.
    const float scale =
        std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
    std::vector<eng::Rect> boxes;
    for (int i = 0; i < system.getParticleCount(); ++i) {
        const eng::Particle& p = system.particles()[i];
        eng::Vec2 at = toWorld.apply(p.pos);
        // Taking the origin away leaves only the turned and scaled offset. With pos (5, 0), scale
        // 2, no turn and emitFrom (100, 50), the centre is (110, 50), wherever the emitter is now.
        if (!carried) at = {p.emitFrom.x + at.x - origin.x, p.emitFrom.y + at.y - origin.y};
        const float side = p.size * scale;
        boxes.push_back({at.x - side / 2, at.y - side / 2, side, side});
    }
    return boxes;
}
