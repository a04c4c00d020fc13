// The towel on the mirror and the duster on the three cobwebs. They share one looped sound.

#include "engine/audio.h"
#include "rooms/bedroom/bedroom_cleaning_view.h"
#include "rooms/bedroom/bedroom_layout.h"
#include "rooms/bedroom/bedroom_sounds.h"
#include "rooms/kit/room_kit.h"

using namespace bedroom;

namespace {

// A finished state must match neither kToolAtRest nor kToolInHand, because that mismatch is what
// makes pick-up, drag and release all return early for a tool that is done.
constexpr int kMirrorClean = 2;
constexpr int kToolDone = 3;
// The mirror loses 1 a contact, a cobweb 2.
constexpr int kMirrorStep = 1;
constexpr RubRule kWebRub{.step = 2};

}  // namespace

void Bedroom_Cleaning_View::pickUpTowel(eng::Vec2 p) {
    if (towelState != kToolAtRest || !inside(nodes.towel, p)) return;
    // The loop's id lands in wipeSoundId, which the drag then pauses and resumes; one id is enough
    // because the duster arrives only after the towel has finished.
    takeTool(towelState, wipeSoundId, kTowelSound);
    nodes.towelPointer->setVisible(true);
}

// Off the mirror the towel is silent and its hint shows the way back.
void Bedroom_Cleaning_View::dragTowel(eng::Vec2 p) {
    if (towelState != kToolInHand) return;
    nodes.towel->setPosition(p);
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    eng::Sprite* dirt = nodes.mirrorDirt;
    if (!meets(nodes.towel, dirt)) {
        nodes.towelPointer->setVisible(true);
        audio.pauseEffect(wipeSoundId);
        return;
    }
    nodes.towelPointer->setVisible(false);
    // The test comes before the subtraction, so the move that takes the dirt under kDirtLeft does
    // not finish the job; the next touching move does. Ten touching moves take an opacity of 255
    // down to 245.
    if (dirt->getOpacity() < kDirtLeft) {
        finishTowel();
        return;
    }
    audio.resumeEffect(wipeSoundId);
    dirt->setOpacity(dirt->getOpacity() - kMirrorStep);
}

void Bedroom_Cleaning_View::finishTowel() {
    eng::AudioEngine::instance().pauseEffect(wipeSoundId);
    playEffectOnce(kDirtGoneSound);
    nodes.mirrorDirt->setOpacity(0);
    // Leaving kToolInHand here stops the finger's later release from sending the towel home while
    // it is on its way out.
    towelState = kMirrorClean;
    parkHint(nodes.towelPointer);
    burst(kCleanParticles, nodes.mirrorDirt->getPosition());
    SCHEDULE_ONCE(Appreciation_Sound, 0.2f);
    nodes.towel->runAction(leaveLeft(nodes.towel, layout));
    // The duster waits 1 second, and Touch_Method follows half a second after that wait ends.
    arrive(nodes.duster, {.to = kDusterHome, .wait = 1.0f, .swoosh = twice(0.5f, 1.0f)});
    SCHEDULE_ONCE(Touch_Method, 1.5f);
}

void Bedroom_Cleaning_View::releaseTowel() {
    // The mirror's opacity is left as it is, so the next pick-up carries on from there.
    if (towelState != kToolInHand) return;
    sendToolHome(towelState, nodes.towel, kTowelHome);
    nodes.towelPointer->setVisible(false);
}

void Bedroom_Cleaning_View::pickUpDuster(eng::Vec2 p) {
    if (dusterState != kToolAtRest || !inside(nodes.duster, p)) return;
    takeTool(dusterState, wipeSoundId, kDusterSound);
    for (int k = 1; k <= kWebCount; ++k) nodes.webPointer[k]->setVisible(true);
}

// The duster's own box dusts.
void Bedroom_Cleaning_View::dragDuster(eng::Vec2 p) {
    if (dusterState != kToolInHand) return;
    nodes.duster->setPosition(p);
    for (int k = 1; k <= kWebCount; ++k) {
        const DirtPatch web{nodes.web[k], nodes.webPointer[k]};
        // One move can touch several webs, so the loop goes on after a finished one.
        if (rub(web, nodes.duster, kWebRub, wipeSoundId) != Rubbed::Finished) continue;
        playEffectOnce(kDirtGoneSound);
        burst(kCleanParticles, web.dirt->getPosition());
        SCHEDULE_ONCE(Appreciation_Sound, 0.2f);
    }
    // Webs may be cleared in any order; a single one with opacity left keeps the duster in hand.
    for (int k = 1; k <= kWebCount; ++k)
        if (nodes.web[k]->getOpacity() != 0) return;
    eng::AudioEngine::instance().stopAllEffects();
    // Set before the exit starts, so later moves return at the top and this ending runs once.
    dusterState = kToolDone;
    for (int k = 1; k <= kWebCount; ++k) nodes.webPointer[k]->setVisible(false);
    leaveRight(nodes.duster);
    // The wall jigsaw is on offer next.
    nodes.wallHolePointer->runAction(showAfter(1.0f));
    SCHEDULE_ONCE(Touch_Method, 1.5f);
    SCHEDULE_ONCE(Tool_Come_Sound, 0.5f);
}

void Bedroom_Cleaning_View::releaseDuster() {
    if (dusterState != kToolInHand) return;
    sendToolHome(dusterState, nodes.duster, kDusterHome);
    for (int k = 1; k <= kWebCount; ++k) nodes.webPointer[k]->setVisible(false);
}
