// The tasks played in the room itself: the four loose items, the mop over the puddles and the
// towel over the tub stain.

#include "engine/audio.h"
#include "rooms/bathroom/bathroom_cleaning_view.h"
#include "rooms/bathroom/bathroom_layout.h"
#include "rooms/bathroom/bathroom_sounds.h"
#include "rooms/kit/room_kit.h"

using namespace bathroom;

namespace {

// An item in its place, the item past the last, the mop's and the towel's states once their task is
// done.
constexpr int kItemPlaced = 2;
constexpr int kLastItemDone = 3;
constexpr int kMopDone = 3;
constexpr int kTowelDone = 2;

// The mop sounds on every contact and hides a puddle's hint as soon as it touches it; the towel
// only while it still wipes; the towel's finish stops every effect itself.
constexpr RubRule kMopRub{.step = 2};
constexpr RubRule kTowelRub{.step = 1,
                            .resumeLoop = OnContact::WhileWiping,
                            .hideHint = OnContact::WhileWiping,
                            .pauseAtFinish = false};
// The towel rubs the stain this many times per move.
constexpr int kTowelPasses = 4;

}  // namespace

// Only the item whose hint shows can be taken, so the items go in the order 1 to 4.
void BathRoom_Cleaning_View::pickUpItems(eng::Vec2 p) {
    for (int i = 1; i <= kItemCount; ++i) {
        if (itemState[i] != kToolAtRest || !inside(nodes.item[i], p) ||
            !nodes.itemPointer[i]->isVisible())
            continue;
        playEffectOnce(kPickUpSound);
        nodes.itemShadow[i]->setVisible(true);
        pickUpTool(itemState[i], touchLock, nodes.itemPointer[i]);
        nodes.shadowPointer[i]->setVisible(true);
    }
}

void BathRoom_Cleaning_View::dragItems(eng::Vec2 p) {
    for (int i = 1; i <= kItemCount; ++i) {
        if (itemState[i] != kToolInHand) continue;
        nodes.item[i]->setPosition(p);
        if (meets(nodes.item[i], nodes.itemShadow[i])) placeItem(i);
    }
}

void BathRoom_Cleaning_View::placeItem(int i) {
    eng::Sprite* item = nodes.item[i];
    const eng::Vec2 place = nodes.itemShadow[i]->getPosition();
    markPlaced(item);
    playEffectOnce(randomSound(kItemPlacedSounds));
    nodes.shadowPointer[i]->setVisible(false);
    itemState[i] = kItemPlaced;
    burst(kPlacedParticles, place);
    if (itemState[kItemCount] == kItemPlaced) {
        // The last item calls the mop in.
        itemState[kItemCount] = kLastItemDone;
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
        if (itemState[i] != kToolInHand) continue;
        returnTool(itemState[i], nodes.item[i], at(kItemHome[i]));
        nodes.itemPointer[i]->runAction(showAfter(kToolReturnSeconds));
        nodes.shadowPointer[i]->setVisible(false);
        nodes.itemShadow[i]->setVisible(false);
        SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
    }
}

void BathRoom_Cleaning_View::pickUpMop(eng::Vec2 p) {
    if (!mop.takes(nodes.mop, p)) return;
    playEffectOnce(kButtonTouchSound);
    mop.startLoop(kMopSound, Loop::Paused);
    mop.pickUp(touchLock);
    // The pulse stops for good; only the width is set back, the height stays as it was left.
    nodes.mop->stopAllActions();
    nodes.mop->setScaleX(s());
    for (int i = 1; i <= kPuddleCount; ++i) nodes.waterDustPointer[i]->setVisible(true);
}

void BathRoom_Cleaning_View::dragMop(eng::Vec2 p) {
    if (!mop.held()) return;
    nodes.mop->setPosition(p);
    nodes.mopHit->setPosition(
        {p.x + kMopHitRight * layout.ratioX, p.y + (layout.winSize.height / -768) * kMopHitBelow});
    for (int i = 1; i <= kPuddleCount; ++i) {
        const DirtPatch puddle{nodes.waterDust[i], nodes.waterDustPointer[i]};
        if (rub(puddle, nodes.mopHit, kMopRub, mop.soundId) != Rubbed::Finished) continue;
        playEffectOnce(kDirtGoneSound);
        burst(kCleanParticles, puddle.dirt->getPosition());
        SCHEDULE_ONCE(Appreciation_Sound, 0.2f);
    }
    for (int i = 1; i <= kPuddleCount; ++i)
        if (nodes.waterDust[i]->getOpacity() != 0) return;
    finishMop();
}

void BathRoom_Cleaning_View::finishMop() {
    eng::AudioEngine::instance().stopAllEffects();
    mop.finish(kMopDone);
    for (int i = 1; i <= kPuddleCount; ++i)
        nodes.waterDustPointer[i]->runAction(eng::Hide::create());
    nodes.mop->runAction(leaveLeft(nodes.mop, layout));
    nodes.towel->runAction(after(1, easedMove(1, at(kTowelHome))));
    SCHEDULE_ONCE(Touch_Method, 2.0f);
    SCHEDULE_ONCE(Tool_Come_Sound, 1.5f);
}

void BathRoom_Cleaning_View::releaseMop() {
    if (!mop.held()) return;
    // Every effect, not only the mop's own loop.
    eng::AudioEngine::instance().stopAllEffects();
    mop.goHome(nodes.mop, at(kMopHome));
    for (int i = 1; i <= kPuddleCount; ++i)
        nodes.waterDustPointer[i]->runAction(eng::Hide::create());
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}

// The towel keeps pulsing while held, and its hint shows the stain.
void BathRoom_Cleaning_View::pickUpTowel(eng::Vec2 p) {
    if (!towel.takes(nodes.towel, p)) return;
    playEffectOnce(kButtonTouchSound);
    towel.startLoop(kTowelSound, Loop::Paused);
    towel.pickUp(touchLock);
    nodes.towelPointer->setVisible(true);
}

void BathRoom_Cleaning_View::dragTowel(eng::Vec2 p) {
    if (!towel.held()) return;
    nodes.towel->setPosition(p);
    const DirtPatch stain{nodes.tubStain, nodes.towelPointer};
    for (int pass = 0; pass < kTowelPasses && towel.held(); ++pass)
        if (rub(stain, nodes.towel, kTowelRub, towel.soundId) == Rubbed::Finished) finishTowel();
}

void BathRoom_Cleaning_View::finishTowel() {
    eng::AudioEngine::instance().stopAllEffects();
    playEffectOnce(kDirtGoneSound);
    towel.finish(kTowelDone);
    burst(kPlacedParticles, nodes.tubStain->getPosition());
    nodes.towel->runAction(leaveLeft(nodes.towel, layout));
    // The mirror is on offer next.
    nodes.mirrorPointer->runAction(showAfter(1));
    SCHEDULE_ONCE(Appreciation_Sound, 0.2f);
    SCHEDULE_ONCE(Touch_Method, 1.0f);
}

void BathRoom_Cleaning_View::releaseTowel() {
    if (!towel.held()) return;
    eng::AudioEngine::instance().stopAllEffects();
    towel.goHome(nodes.towel, at(kTowelHome));
    nodes.towelPointer->runAction(eng::Hide::create());
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}
