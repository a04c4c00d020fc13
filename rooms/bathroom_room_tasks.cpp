// The tasks played in the room itself: the four loose items, the mop over the puddles and the
// towel over the tub stain.

#include "engine/audio.h"
#include "rooms/bathroom_actions.h"
#include "rooms/bathroom_cleaning_view.h"
#include "rooms/bathroom_hit_test.h"
#include "rooms/bathroom_layout.h"
#include "rooms/bathroom_sounds.h"
#include "rooms/room_kit.h"

namespace {

// A placed item is marked by this opacity.
constexpr int kPlacedOpacity = 252;
// Dirt below this opacity is finished by the next contact.
constexpr int kDirtLeft = 20;
// How much one contact wipes off a puddle, and how many passes the towel makes per move.
constexpr int kPuddleStep = 2;
constexpr int kTowelPasses = 4;

}  // namespace

// Only the item whose hint shows can be taken, so the items go in the order 1 to 4.
void BathRoom_Cleaning_View::pickUpItems(eng::Vec2 p) {
    for (int i = 1; i <= kItemCount; ++i) {
        if (itemState[i] != 0 || !inside(nodes.item[i], p) || !nodes.itemPointer[i]->isVisible())
            continue;
        playEffectOnce(kPickUpSound);
        nodes.itemShadow[i]->setVisible(true);
        pickUpTool(itemState[i], touchLock, nodes.itemPointer[i]);
        nodes.shadowPointer[i]->setVisible(true);
    }
}

void BathRoom_Cleaning_View::dragItems(eng::Vec2 p) {
    for (int i = 1; i <= kItemCount; ++i) {
        if (itemState[i] != 1) continue;
        nodes.item[i]->setPosition(p);
        if (touches(nodes.item[i], nodes.itemShadow[i])) placeItem(i);
    }
}

void BathRoom_Cleaning_View::placeItem(int i) {
    eng::Sprite* item = nodes.item[i];
    const eng::Vec2 place = nodes.itemShadow[i]->getPosition();
    item->setOpacity(kPlacedOpacity);
    playEffectOnce(randomSound(kItemPlacedSounds));
    nodes.shadowPointer[i]->setVisible(false);
    itemState[i] = 2;
    burst(kPlacedParticles, place);
    if (itemState[kItemCount] == 2) {
        // The last item calls the mop in.
        itemState[kItemCount] = 3;
        nodes.mop->runAction(after(0.5f, easedMove(1, at(kMopHome))));
        SCHEDULE_ONCE(Tool_Come_Sound, 1.0f);
    }
    // After item 4 this is the parked fifth hint.
    nodes.itemPointer[i + 1]->runAction(showAfter(0.5f));
    item->runAction(eng::Spawn::create(eng::JumpTo::create(0.5f, place, 100, 1),
                                       eng::RotateBy::create(0.5f, 360)));
    SCHEDULE_ONCE(Touch_Method, 0.5f);
    SCHEDULE_ONCE(Appreciation_Sound, 0.5f);
}

void BathRoom_Cleaning_View::releaseItems() {
    for (int i = 1; i <= kItemCount; ++i) {
        if (itemState[i] != 1) continue;
        returnTool(itemState[i], nodes.item[i], at(kItemHome[i]));
        nodes.itemPointer[i]->runAction(showAfter(kToolReturnSeconds));
        nodes.shadowPointer[i]->setVisible(false);
        nodes.itemShadow[i]->setVisible(false);
        SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
    }
}

void BathRoom_Cleaning_View::pickUpMop(eng::Vec2 p) {
    if (mopState != 0 || !inside(nodes.mop, p)) return;
    playEffectOnce(kButtonTouchSound);
    startToolSound(mopSoundId, kMopSound, true);
    pickUpTool(mopState, touchLock, nullptr);
    // The pulse stops for good; only the width is set back, the height stays as it was left.
    nodes.mop->stopAllActions();
    nodes.mop->setScaleX(s());
    for (int i = 1; i <= kPuddleCount; ++i) nodes.waterDustPointer[i]->setVisible(true);
}

void BathRoom_Cleaning_View::dragMop(eng::Vec2 p) {
    if (mopState != 1) return;
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    nodes.mop->setPosition(p);
    nodes.mopHit->setPosition(
        {p.x + kMopHitRight * layout.ratioX, p.y + (layout.winSize.height / -768) * kMopHitBelow});
    for (int i = 1; i <= kPuddleCount; ++i) {
        eng::Sprite* puddle = nodes.waterDust[i];
        if (!touches(nodes.mopHit, puddle)) continue;
        nodes.waterDustPointer[i]->setVisible(false);
        audio.resumeEffect(mopSoundId);
        if (puddle->getOpacity() >= kDirtLeft) {
            puddle->setOpacity(puddle->getOpacity() - kPuddleStep);
        } else if (puddle->getRotation() == 0) {
            audio.pauseEffect(mopSoundId);
            playEffectOnce(kDirtGoneSound);
            puddle->setRotation(1);
            nodes.waterDustPointer[i]->stopAllActions();
            nodes.waterDustPointer[i]->setPosition(kHintParked);
            puddle->setOpacity(0);
            burst(kCleanParticles, puddle->getPosition());
            SCHEDULE_ONCE(Appreciation_Sound, 0.2f);
        }
    }
    for (int i = 1; i <= kPuddleCount; ++i)
        if (nodes.waterDust[i]->getOpacity() != 0) return;
    audio.stopAllEffects();
    mopState = 3;
    for (int i = 1; i <= kPuddleCount; ++i)
        nodes.waterDustPointer[i]->runAction(eng::Hide::create());
    nodes.mop->runAction(
        after(0.5f, easedMove(0.5f, {kOffLeftX * layout.ratioX, nodes.mop->getPositionY()})));
    nodes.towel->runAction(after(1, easedMove(1, at(kTowelHome))));
    SCHEDULE_ONCE(Touch_Method, 2.0f);
    SCHEDULE_ONCE(Tool_Come_Sound, 1.5f);
}

void BathRoom_Cleaning_View::releaseMop() {
    if (mopState != 1) return;
    // Every effect, not only the mop's own loop.
    eng::AudioEngine::instance().stopAllEffects();
    returnTool(mopState, nodes.mop, at(kMopHome));
    for (int i = 1; i <= kPuddleCount; ++i)
        nodes.waterDustPointer[i]->runAction(eng::Hide::create());
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}

// The towel keeps pulsing while held, and its hint shows the stain.
void BathRoom_Cleaning_View::pickUpTowel(eng::Vec2 p) {
    if (towelState != 0 || !inside(nodes.towel, p)) return;
    playEffectOnce(kButtonTouchSound);
    startToolSound(towelSoundId, kTowelSound, true);
    pickUpTool(towelState, touchLock, nullptr);
    nodes.towelPointer->setVisible(true);
}

void BathRoom_Cleaning_View::dragTowel(eng::Vec2 p) {
    if (towelState != 1) return;
    nodes.towel->setPosition(p);
    eng::Sprite* stain = nodes.tubStain;
    for (int pass = 0; pass < kTowelPasses && towelState == 1; ++pass) {
        if (!touches(nodes.towel, stain)) continue;
        if (stain->getOpacity() >= kDirtLeft) {
            nodes.towelPointer->setVisible(false);
            eng::AudioEngine::instance().resumeEffect(towelSoundId);
            stain->setOpacity(stain->getOpacity() - 1);
        } else {
            finishTowel();
        }
    }
}

void BathRoom_Cleaning_View::finishTowel() {
    eng::Sprite* stain = nodes.tubStain;
    eng::AudioEngine::instance().stopAllEffects();
    playEffectOnce(kDirtGoneSound);
    towelState = 2;
    nodes.towelPointer->stopAllActions();
    nodes.towelPointer->setPosition(kHintParked);
    stain->setOpacity(0);
    if (stain->getRotation() == 0) {
        stain->setRotation(1);
        burst(kPlacedParticles, stain->getPosition());
    }
    nodes.towel->runAction(
        after(0.5f, easedMove(0.5f, {kOffLeftX * layout.ratioX, nodes.towel->getPositionY()})));
    // The mirror is on offer next.
    nodes.mirrorPointer->runAction(showAfter(1));
    SCHEDULE_ONCE(Appreciation_Sound, 0.2f);
    SCHEDULE_ONCE(Touch_Method, 1.0f);
}

void BathRoom_Cleaning_View::releaseTowel() {
    if (towelState != 1) return;
    eng::AudioEngine::instance().stopAllEffects();
    returnTool(towelState, nodes.towel, at(kTowelHome));
    nodes.towelPointer->runAction(eng::Hide::create());
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}
