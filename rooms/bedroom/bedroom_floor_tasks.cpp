// The floor: the four bits of rubbish into the bin, the mop on the two puddles and the broom on
// the floor dirt. The mop and the broom share one looped sound.

#include "engine/audio.h"
#include "rooms/bedroom/bedroom_cleaning_view.h"
#include "rooms/bedroom/bedroom_layout.h"
#include "rooms/bedroom/bedroom_sounds.h"
#include "rooms/kit/room_kit.h"

using namespace bedroom;

namespace {

constexpr int kToolDone = 3;
// Floor dirt loses 2 a contact; the tool sounds and the hint hides on every contact.
constexpr RubRule kFloorRub{.step = 2};

}  // namespace

Litter Bedroom_Cleaning_View::rubbish() {
    return {.piece = nodes.floorDust,
            .state = floorDustState,
            .home = floorDustHome,
            .count = kRubbishCount,
            .binned = &binCount,
            .binFront = nodes.binFront,
            .binBack = nodes.binBack,
            .hint = nodes.binPointer,
            .rule = kRubbishBin};
}

// The bin has left: the mop comes in.
void Bedroom_Cleaning_View::bringMop() {
    arrive(nodes.mop, {.to = kMopHome, .wait = 1.5f, .swoosh = twice(1.0f, 1.5f)});
}

// The mop keeps whatever it was doing (a slide still under way goes on) and its scale.
void Bedroom_Cleaning_View::pickUpMop(eng::Vec2 p) {
    if (mopState != kToolAtRest || !inside(nodes.mop, p)) return;
    takeTool(mopState, floorToolSoundId, kFloorToolSound);
    for (int j = 1; j <= kPuddleCount; ++j) nodes.waterPointer[j]->setVisible(true);
}

void Bedroom_Cleaning_View::mopPass(eng::Vec2 p) {
    if (mopState != kToolInHand) return;
    nodes.mop->setPosition(p);
    nodes.mopHit->setPosition(
        {p.x + kMopHeadOffset.x * layout.ratioX, p.y + kMopHeadOffset.y * layout.ratioY});
    for (int j = 1; j <= kPuddleCount; ++j) {
        const DirtPatch puddle{nodes.water[j], nodes.waterPointer[j]};
        if (rub(puddle, nodes.mopHit, kFloorRub, floorToolSoundId) != Rubbed::Finished) continue;
        playEffectOnce(kDirtGoneSound);
        burst(kCleanParticles, puddle.dirt->getPosition());
        SCHEDULE_ONCE(Appreciation_Sound, 0.2f);
    }
}

void Bedroom_Cleaning_View::finishMopIfDry() {
    if (mopState != kToolInHand) return;
    for (int j = 1; j <= kPuddleCount; ++j)
        if (nodes.water[j]->getOpacity() != 0) return;
    eng::AudioEngine::instance().stopAllEffects();
    mopState = kToolDone;
    for (int j = 1; j <= kPuddleCount; ++j) nodes.waterPointer[j]->setVisible(false);
    leaveRight(nodes.mop);
    arrive(nodes.broom, {.to = kBroomHome, .wait = 1.5f, .swoosh = twice(0.5f, 1.5f)});
    SCHEDULE_ONCE(Touch_Method, 1.5f);
}

void Bedroom_Cleaning_View::releaseMop() {
    if (mopState != kToolInHand) return;
    sendToolHome(mopState, nodes.mop, kMopHome);
    for (int j = 1; j <= kPuddleCount; ++j) nodes.waterPointer[j]->setVisible(false);
}

void Bedroom_Cleaning_View::pickUpBroom(eng::Vec2 p) {
    if (broomState != kToolAtRest || !inside(nodes.broom, p)) return;
    takeTool(broomState, floorToolSoundId, kFloorToolSound);
    nodes.broomPointer->setVisible(true);
}

// The floor dirt finishes and the broom hands over in the same move.
void Bedroom_Cleaning_View::dragBroom(eng::Vec2 p) {
    if (broomState != kToolInHand) return;
    nodes.broom->setPosition(p);
    nodes.broomHit->setPosition({p.x, p.y - kBristlesBelow * layout.ratioY});
    const DirtPatch dirt{nodes.floorDirt, nodes.broomPointer};
    if (rub(dirt, nodes.broomHit, kFloorRub, floorToolSoundId) == Rubbed::Finished) {
        playEffectOnce(kDirtGoneSound);
        burst(kCleanParticles, dirt.dirt->getPosition());
        SCHEDULE_ONCE(Appreciation_Sound, 0.2f);
    }
    if (nodes.floorDirt->getOpacity() != 0) return;
    eng::AudioEngine::instance().stopAllEffects();
    broomState = kToolDone;
    nodes.broomPointer->setVisible(false);
    leaveRight(nodes.broom);
    arrive(nodes.towel, {.to = kTowelHome, .wait = 1.0f, .swoosh = twice(0.5f, 1.0f)});
    SCHEDULE_ONCE(Touch_Method, 1.5f);
}

void Bedroom_Cleaning_View::releaseBroom() {
    if (broomState != kToolInHand) return;
    sendToolHome(broomState, nodes.broom, kBroomHome);
    nodes.broomPointer->setVisible(false);
}
