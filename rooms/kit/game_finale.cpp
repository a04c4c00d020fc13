/*
 * Builds the closing celebration on the room's layer and leaves it running, with nothing here to
 * take it down. Rays, trophy and pointer are each checked after creation, so one that could not be
 * made loses only its own actions.
 */
#include "rooms/kit/game_finale.h"

#include "engine/actions.h"
#include "engine/easing.h"
#include "rooms/kit/pointer_hint.h"
#include "rooms/kit/room_actions.h"
#include "rooms/kit/room_sounds.h"
#include "shell/node_helpers.h"
#include "shell/pulse.h"

namespace {

constexpr eng::Vec2 kTrophyAt{512, 400};
// Below the level button (69, 678), pointing up at it; the bob lifts the tip to its edge.
constexpr eng::Vec2 kLevelHintAt{69, 566};
// One full turn in 24 s is 15 degrees a second.
constexpr float kRaysTurnSeconds = 24;

}  // namespace

void celebrateGameEnd(const RoomHeader& header) {
    eng::Layer* room = header.room;
    const ScreenLayout& layout = header.layout;
    const float s = layout.scale();
    const eng::Vec2 centre = layout.at(kTrophyAt);
    playEffectOnce(kFinaleSound);

    eng::Sprite* rays = addSprite(room, "finale_rays.png", centre, s, "finaleRays");
    if (rays) {
        rays->setOpacity(0);
        rays->runAction(eng::FadeTo::create(0.6f, 255));
        rays->runAction(eng::RepeatForever::create(eng::RotateBy::create(kRaysTurnSeconds, 360)));
    }
    // Starts at scale 0 so that the pop can grow it to s.
    eng::Sprite* trophy = addSprite(room, "finale_trophy.png", centre, 0, "finaleTrophy");
    if (trophy) {
        // It pops in, is praised, then breathes for ever.
        trophy->runAction(eng::Sequence::create(
            eng::EaseBackOut(eng::ScaleTo::create(0.6f, s)), eng::DelayTime::create(0.3f),
            eng::CallFunc::create([trophy, s] {
                // The breathing begins only after the pop has ended at s, so two scale actions
                // never compete; each 1.6 s cycle swells to 1.05 times s and returns to it.
                playEffectOnce(kYouDidItSound);
                trophy->runAction(eng::RepeatForever::create(eng::Sequence::create(
                    eng::ScaleTo::create(0.8f, 1.05f * s), eng::ScaleTo::create(0.8f, s))));
            })));
    }
    addParticles(room, "finaleSparkles.plist", centre, s, "finaleSparkles");

    eng::Sprite* hint = addPointer(room, layout.at(kLevelHintAt), s, 90, "finalePointer");
    if (hint) {
        // Only the showing waits 1.5 s; the bob starts at once.
        hint->runAction(after(1.5f, eng::Show::create()));
        startBob(hint, Bob::Up);
    }
    if (header.levelButton) header.levelButton->runAction(makePulse(s));
}
