/*
 * Carries out a room's completion from its header, which supplies the id, the layout and the layer
 * for the particles.
 */
#include "rooms/kit/room_completion.h"

#include "rooms/kit/finished_rooms.h"
#include "rooms/kit/room_sounds.h"

eng::ParticleSystem* completeRoom(const RoomHeader& header) {
    rememberFinished(header.roomId);
    playEffectOnce(kCheerSound);
    eng::ParticleSystem* particles = eng::ParticleSystem::create("Background1.plist");
    // Without particles the next button still slides in, and the caller gets null.
    if (particles) {
        const ScreenLayout& layout = header.layout;
        particles->setScale(layout.ratioX, layout.ratioY);
        header.room->addChild(particles, 0, "completionParticles");
        particles->setPosition(layout.at(512, 384));
    }
    header.slideNextIn();
    return particles;
}
