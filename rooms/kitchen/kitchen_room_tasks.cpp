// The tasks played in the room itself: the rubbish into the bin, the mop on the floor stains,
// the towel on the grease and the duster on the cobwebs. Each hands over to the next tool.

#include "engine/audio.h"
#include "rooms/kit/room_kit.h"
#include "rooms/kitchen/kitchen_cleaning_view.h"
#include "rooms/kitchen/kitchen_layout.h"
#include "rooms/kitchen/kitchen_sounds.h"

using namespace kitchen;

namespace {

// The tools' states once their task is done.
constexpr int kMopDone = 3;
constexpr int kTowelDone = 2;
constexpr int kCobwebToolDone = 3;

// Stains and cobwebs sound on every contact and keep their hints until they are gone; a towel
// sounds only while it still wipes, its finish stops its loop itself, and its dirt, cleared
// once, takes no finished turn.
constexpr RubRule kStainRub{.step = 2, .hideHint = OnContact::Never};
constexpr RubRule kTowelRub{.step = 1,
                            .resumeLoop = OnContact::WhileWiping,
                            .hideHint = OnContact::Never,
                            .pauseAtFinish = false,
                            .markAtFinish = false};

// The duster's wobble, stopped by this tag when it is let go or done.
constexpr int kWobbleTag = 1;

bool allGone(eng::Sprite* const* dirt, int from, int to) {
    for (int i = from; i <= to; ++i)
        if (dirt[i]->getOpacity() != 0) return false;
    return true;
}

void setAllVisible(eng::Sprite* const* nodes, int count, bool visible) {
    for (int i = 1; i <= count; ++i) nodes[i]->setVisible(visible);
}

}  // namespace

Litter Kitchen_Cleaning_View::rubbish() {
    return {.piece = nodes.dustItem,
            .state = dustItemState,
            .home = dustItemHome,
            .count = kDustItemCount,
            .binned = &binCount,
            .binFront = nodes.binFront,
            .binBack = nodes.binBack,
            .hint = nodes.binPointer,
            .rule = kRubbishBin};
}

// The next tool in, as each one before it leaves: the swoosh for the old one going and the new
// one coming.
constexpr ToolArrival kMopArrives{
    .to = kMopArrival, .wait = 2.5f, .swoosh = {.after = 1.5f, .times = 2, .apart = 1}};
constexpr ToolArrival kBackgroundTowelArrives{
    .to = kBackgroundTowelHome, .wait = 1.5f, .swoosh = {.after = 0.5f, .times = 2, .apart = 1}};
constexpr ToolArrival kCobwebToolArrives{
    .to = kCobwebToolHome, .wait = 1.5f, .swoosh = {.after = 0.5f, .times = 2, .apart = 1}};

// The bin has left: the mop comes in.
void Kitchen_Cleaning_View::bringMop() {
    arrive(nodes.mop, kMopArrives);
}

void Kitchen_Cleaning_View::pickUpMop(eng::Vec2 p) {
    if (!mop.takes(nodes.mop, p)) return;
    playEffectOnce(kButtonTouchSound);
    mop.startLoop(kMopSound, Loop::Paused);
    mop.pickUp(touchLock);
    // A slide-in still under way stops where it is.
    nodes.mop->stopAllActions();
    nodes.mop->setScale(s());
    setAllVisible(nodes.mopPointer, kStainCount, true);
}

void Kitchen_Cleaning_View::dragMop(eng::Vec2 p) {
    if (!mop.held()) return;
    nodes.mop->setPosition(p);
    nodes.mopHit->setPosition(
        {p.x + kMopHitRight * layout.ratioX, p.y - kMopHitBelow * layout.ratioY});
    for (int i = 1; i <= kStainCount; ++i) {
        const DirtPatch stain{nodes.mopDust[i], nodes.mopPointer[i]};
        if (rub(stain, nodes.mopHit, kStainRub, mop.soundId) != Rubbed::Finished) continue;
        playEffectOnce(kDirtGoneSound);
        burst(kCleanParticles, stain.dirt->getPosition());
        SCHEDULE_ONCE(Appreciation_Sound, 0.2f);
    }
    if (allGone(nodes.mopDust, 1, kStainCount)) finishMop();
}

void Kitchen_Cleaning_View::finishMop() {
    eng::AudioEngine::instance().stopAllEffects();
    mop.finish(kMopDone);
    setAllVisible(nodes.mopPointer, kStainCount, false);
    nodes.mop->runAction(leaveLeft(nodes.mop, layout));
    arrive(nodes.backgroundTowel, kBackgroundTowelArrives);
    SCHEDULE_ONCE(Touch_Method, 2.0f);
}

// Home is a little right of where the mop first came in.
void Kitchen_Cleaning_View::releaseMop() {
    if (!mop.held()) return;
    eng::AudioEngine::instance().stopAllEffects();
    mop.goHome(nodes.mop, at(kMopHome));
    setAllVisible(nodes.mopPointer, kStainCount, false);
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}

// The towel's opacity marks its first pick-up, which ends its waiting pulse for good.
void Kitchen_Cleaning_View::takeTowel(HandTool& towel, eng::Sprite* node, eng::Sprite* hint) {
    playEffectOnce(kButtonTouchSound);
    startToolSound(towelSoundId, kTowelSound, true);
    towel.pickUp(touchLock);
    hint->setVisible(true);
    if (!isUntouched(node)) return;
    markTouched(node);
    node->stopAllActions();
    node->setScale(s());
}

bool Kitchen_Cleaning_View::wipeWithTowel(eng::Sprite* towel, eng::Sprite* dirt) {
    return rub(DirtPatch{dirt}, towel, kTowelRub, towelSoundId) == Rubbed::Finished;
}

void Kitchen_Cleaning_View::returnTowel(HandTool& towel, eng::Sprite* node, eng::Sprite* hint,
                                        eng::Vec2 home) {
    stopToolSound(towelSoundId);
    towel.goHome(node, home);
    hint->setVisible(false);
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}

void Kitchen_Cleaning_View::pickUpBackgroundTowel(eng::Vec2 p) {
    if (!backgroundTowel.takes(nodes.backgroundTowel, p)) return;
    takeTowel(backgroundTowel, nodes.backgroundTowel, nodes.backgroundTowelPointer);
}

void Kitchen_Cleaning_View::dragBackgroundTowel(eng::Vec2 p) {
    if (!backgroundTowel.held()) return;
    nodes.backgroundTowel->setPosition(p);
    if (wipeWithTowel(nodes.backgroundTowel, nodes.backgroundDust)) finishBackgroundTowel();
}

void Kitchen_Cleaning_View::finishBackgroundTowel() {
    stopToolSound(towelSoundId);
    backgroundTowel.finish(kTowelDone);
    nodes.backgroundTowelPointer->setVisible(false);
    nodes.backgroundTowel->runAction(leaveLeft(nodes.backgroundTowel, layout));
    SCHEDULE_ONCE(Touch_Method, 0.5f);
    SCHEDULE_ONCE(Appreciation_Sound, 0.5f);
    SCHEDULE_ONCE(Towel_Particle_Method, 0.5f);
    // After the compliment: the swoosh sounds last in that frame.
    arrive(nodes.cobwebTool, kCobwebToolArrives);
}

void Kitchen_Cleaning_View::releaseBackgroundTowel() {
    if (!backgroundTowel.held()) return;
    returnTowel(backgroundTowel, nodes.backgroundTowel, nodes.backgroundTowelPointer,
                at(kBackgroundTowelHome));
}

// The duster's opacity marks a pick-up since it was last let go; each such pick-up starts its
// wobble.
void Kitchen_Cleaning_View::pickUpCobwebTool(eng::Vec2 p) {
    if (!cobwebTool.takes(nodes.cobwebTool, p)) return;
    playEffectOnce(kButtonTouchSound);
    cobwebTool.startLoop(kCobwebSound, Loop::Paused);
    cobwebTool.pickUp(touchLock);
    setAllVisible(nodes.cobwebPointer, kCobwebCount, true);
    if (!isUntouched(nodes.cobwebTool)) return;
    markTouched(nodes.cobwebTool);
    eng::ActionPtr wobble = eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(0.3f, 3), eng::RotateTo::create(0.3f, -3)));
    wobble->setTag(kWobbleTag);
    nodes.cobwebTool->runAction(std::move(wobble));
}

void Kitchen_Cleaning_View::dragCobwebTool(eng::Vec2 p) {
    if (!cobwebTool.held()) return;
    nodes.cobwebTool->setPosition(p);
    nodes.cobwebToolHit->setPosition({p.x, p.y + kCobwebHitAbove * layout.ratioY});
    for (int i = 1; i <= kCobwebCount; ++i) {
        const DirtPatch cobweb{nodes.cobweb[i], nodes.cobwebPointer[i]};
        if (rub(cobweb, nodes.cobwebToolHit, kStainRub, cobwebTool.soundId) != Rubbed::Finished)
            continue;
        playEffectOnce(kDirtGoneSound);
        burst(kCleanParticles, cobweb.dirt->getPosition());
        SCHEDULE_ONCE(Appreciation_Sound, 0.2f);
    }
    // Cobweb 1 lies outside the canvas and does not count.
    if (allGone(nodes.cobweb, 2, kCobwebCount)) finishCobwebTool();
}

void Kitchen_Cleaning_View::finishCobwebTool() {
    eng::AudioEngine::instance().stopAllEffects();
    cobwebTool.finish(kCobwebToolDone);
    setAllVisible(nodes.cobwebPointer, kCobwebCount, false);
    nodes.cobwebTool->stopAllActionsByTag(kWobbleTag);
    nodes.cobwebTool->runAction(leaveLeft(nodes.cobwebTool, layout));
    // The invitation to open the wash basin.
    nodes.basinHintPointer->runAction(showAfter(1));
    SCHEDULE_ONCE(Touch_Method, 1.0f);
    SCHEDULE_ONCE(Tool_Come_Sound, 0.5f);
}

void Kitchen_Cleaning_View::releaseCobwebTool() {
    if (!cobwebTool.held()) return;
    cobwebTool.stopLoop();
    cobwebTool.goHome(nodes.cobwebTool, at(kCobwebToolHome));
    nodes.cobwebTool->stopAllActionsByTag(kWobbleTag);
    nodes.cobwebTool->setOpacity(kUntouchedOpacity);
    nodes.cobwebTool->setRotation(0);
    setAllVisible(nodes.cobwebPointer, kCobwebCount, false);
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}
