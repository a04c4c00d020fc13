// The wash-basin pop-up: the bottle onto the basin and the pour, the brush raising the 108 foam
// bubbles, the shower rinsing them away; then the pop-up closes and the fridge towel comes in.
//
// The pop-up's nodes are tested by their boxes in the pop-up's own space against the touch in
// the room's: open, the pop-up stands at (0, 0) at scale s, so the two agree when s is 1.

#include "engine/audio.h"
#include "rooms/kit/room_kit.h"
#include "rooms/kitchen/kitchen_cleaning_view.h"
#include "rooms/kitchen/kitchen_layout.h"
#include "rooms/kitchen/kitchen_sounds.h"

using namespace kitchen;

namespace {

// The bottle placed on the basin (jumping there), ready to pour, poured; the brush's and the
// shower's states once their task is done.
constexpr int kBottlePlaced = 2;
constexpr int kBottleReady = 3;
constexpr int kBottlePoured = 4;
constexpr int kBrushDone = 3;
constexpr int kShowerDone = 3;

// Every bubble scrubbed lowers the dirt and the liquid by this much (to 39 after all 108).
constexpr int kScrubFade = 2;

eng::ActionPtr rock(float degrees) {
    return eng::RepeatForever::create(eng::Sequence::create(eng::RotateTo::create(0.3f, degrees),
                                                            eng::RotateTo::create(0.3f, 0)));
}

float bottleLegSeconds(size_t leg) {
    return leg == 4 ? 0.4f : 0.5f;
}

// The poured bottle's trip round the basin and off the right edge.
eng::ActionPtr bottleRound(const ScreenLayout& layout) {
    std::vector<eng::ActionPtr> legs;
    for (size_t i = 0; i < std::size(kBottleRound); ++i)
        legs.push_back(eng::MoveTo::create(bottleLegSeconds(i), layout.at(kBottleRound[i])));
    legs.push_back(eng::DelayTime::create(0.5f));
    legs.push_back(easedMove(0.5f, layout.at(kBottleAway)));
    return eng::Sequence::create(std::move(legs));
}

// Alongside the trip: tipped to pour on every leg, upright again before it leaves.
eng::ActionPtr bottleTilt() {
    std::vector<eng::ActionPtr> legs;
    for (size_t i = 0; i < std::size(kBottleTilt); ++i)
        legs.push_back(eng::RotateTo::create(bottleLegSeconds(i), kBottleTilt[i]));
    legs.push_back(eng::RotateTo::create(0.3f, 0));
    return eng::Sequence::create(std::move(legs));
}

// A scrubbed bubble grows from its point and pulses for ever.
void raise(eng::Sprite* bubble, float s) {
    const float grown = static_cast<float>(1.1 * s);
    bubble->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.3f, grown), eng::ScaleTo::create(0.3f, s))));
    bubble->runAction(eng::ScaleTo::create(0.5f, s));
}

void lowerOpacity(eng::Node* node, int by) {
    node->setOpacity(node->getOpacity() - by);
}

}  // namespace

void Kitchen_Cleaning_View::openBasin(eng::Vec2 p) {
    if (!nodes.basinHintPointer->isVisible() || !inside(nodes.basinHit, p)) return;
    header.raiseAbove(nodes.basinPopup);
    playEffectOnce(kPopupOnSound);
    lockTouches();
    nodes.basinHintPointer->setVisible(false);
    nodes.basinPopup->runAction(growOpen({.scale = s()}));
    nodes.bottleThumb->runAction(after(0.8f, easedMove(0.5f, at(kBottleThumbHome))));
    for (eng::Sprite* tool : {nodes.brush, nodes.shower, nodes.bottleThumb}) {
        tool->setVisible(false);
        tool->runAction(showAfter(0.5f));
    }
    nodes.showerWater->setVisible(false);
    nodes.showerWater->runAction(showAfter(2));
    SCHEDULE_ONCE(Touch_Method, 0.5f);
    SCHEDULE_ONCE(Tool_Come_Sound, 0.8f);
}

// Tested before the bottle's pick-up in the same touch; only once the bottle stands ready.
void Kitchen_Cleaning_View::pour(eng::Vec2 p) {
    if (bottle.state != kBottleReady || !inside(nodes.bottle, p)) return;
    playEffectOnce(kButtonTouchSound);
    nodes.basinPointer->setVisible(false);
    nodes.basinLiquid->setReverseDirection(true);
    nodes.basinLiquid->runAction(eng::ProgressFromTo::create(3, 0, 100));
    // The pouring sounds exactly as long as the liquid fills.
    runAction(eng::Sequence::create(
        eng::CallFunc::create([this] { eng::AudioEngine::instance().resumeEffect(basinSoundId); }),
        eng::DelayTime::create(3),
        eng::CallFunc::create([this] { eng::AudioEngine::instance().pauseEffect(basinSoundId); })));
    bottle.finish(kBottlePoured);
    lockTouches();
    nodes.bottle->runAction(bottleRound(layout));
    nodes.bottle->runAction(bottleTilt());
    nodes.brush->runAction(after(4, easedMove(0.5f, at(kBrushHome))));
    SCHEDULE_ONCE(Appreciation_Sound, 3.5f);
    SCHEDULE_ONCE(Particle_Method, 3.5f);
    SCHEDULE_ONCE(Tool_Come_Sound, 4.0f);
    SCHEDULE_ONCE(Touch_Method, 4.5f);
}

// The thumb stands for the bottle on the caddy; the bottle itself is what the finger carries.
void Kitchen_Cleaning_View::pickUpBottle(eng::Vec2 p) {
    if (!bottle.takes(nodes.bottleThumb, p)) return;
    playEffectOnce(kButtonTouchSound);
    startToolSound(basinSoundId, kSoapSound, true);
    nodes.basinPointer->setVisible(true);
    nodes.bottleThumb->setVisible(false);
    nodes.bottle->setVisible(true);
    bottle.pickUp(touchLock);
}

// The hint hand itself is the target, wherever it stands in its bob.
void Kitchen_Cleaning_View::dragBottle(eng::Vec2 p) {
    if (!bottle.held()) return;
    nodes.bottle->setPosition(p);
    if (meets(nodes.bottle, nodes.basinPointer)) placeBottle();
}

void Kitchen_Cleaning_View::placeBottle() {
    playEffectOnce(kPiecePlacedSound);
    bottle.finish(kBottlePlaced);
    // The hint turns to point at the bottle.
    eng::Sprite* hint = nodes.basinPointer;
    hint->stopAllActions();
    hint->setVisible(false);
    hint->setRotation(0);
    hint->setPosition(at(kBasinPointerAtBottle));
    hint->runAction(showAfter(0.5f));
    hint->runAction(rock(-20));
    nodes.bottle->runAction(
        eng::Sequence::create(eng::JumpTo::create(0.5f, at(kBottleOnBasin), 100, 1),
                              eng::CallFunc::create([this] { bottle.finish(kBottleReady); })));
    SCHEDULE_ONCE(Touch_Method, 0.5f);
    SCHEDULE_ONCE(Appreciation_Sound, 0.5f);
}

void Kitchen_Cleaning_View::releaseBottle() {
    if (!bottle.held()) return;
    eng::AudioEngine::instance().pauseEffect(basinSoundId);
    bottle.goHome(nodes.bottle, at(kBottleAt));
    nodes.bottle->runAction(hideAfter(kToolReturnSeconds));
    nodes.basinPointer->setVisible(false);
    nodes.bottleThumb->runAction(showAfter(kToolReturnSeconds));
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}

// The brush's opacity marks its first pick-up, which sets its hint off round the basin.
void Kitchen_Cleaning_View::pickUpBrush(eng::Vec2 p) {
    if (!brush.takes(nodes.brush, p)) return;
    playEffectOnce(kButtonTouchSound);
    // The bottle's paused loop in the same field is stopped first.
    startToolSound(basinSoundId, kBrushSound, true);
    nodes.brushPointer->setVisible(true);
    brush.pickUp(touchLock);
    if (!isUntouched(nodes.brush)) return;
    nodes.brushPointer->resume();
    markTouched(nodes.brush);
}

// A bubble waits at scale 0, so the brush raises it when its box holds the bubble's point.
void Kitchen_Cleaning_View::dragBrush(eng::Vec2 p) {
    if (!brush.held()) return;
    nodes.brush->setPosition(p);
    nodes.brushHit->setPosition(p);
    for (int i = 1; i <= kBubbleCount; ++i) {
        eng::Sprite* bubble = nodes.bubble[i];
        if (!meets(nodes.brushHit, bubble)) continue;
        eng::AudioEngine::instance().resumeEffect(basinSoundId);
        if (!isUntouched(bubble)) continue;
        lowerOpacity(nodes.basinDust, kScrubFade);
        lowerOpacity(nodes.basinLiquid, kScrubFade);
        markTouched(bubble);
        ++bubblesBrushed;
        raise(bubble, s());
    }
    if (bubblesBrushed >= kBubbleCount) finishBrush();
}

void Kitchen_Cleaning_View::finishBrush() {
    stopToolSound(basinSoundId);
    playEffectOnce(kReturnToolSound);
    brush.finish(kBrushDone);
    nodes.brushPointer->setVisible(false);
    nodes.brush->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.5f), easedMove(0.5f, at(kBrushHome)),
                              eng::DelayTime::create(0.5f), easedMove(0.5f, at(kBrushWaiting))));
    nodes.shower->runAction(after(2, easedMove(0.5f, at(kShowerHome))));
    SCHEDULE_ONCE(Particle_Method, 1.0f);
    SCHEDULE_ONCE(Appreciation_Sound, 1.0f);
    SCHEDULE_ONCE(Touch_Method, 2.0f);
    SCHEDULE_ONCE(Tool_Come_Sound, 2.0f);
}

// Its hint is only hidden: the path runs on unseen.
void Kitchen_Cleaning_View::releaseBrush() {
    if (!brush.held()) return;
    eng::AudioEngine::instance().pauseEffect(basinSoundId);
    brush.goHome(nodes.brush, at(kBrushHome));
    nodes.brushPointer->setVisible(false);
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}

// The water sounds all the time the shower is held.
void Kitchen_Cleaning_View::pickUpShower(eng::Vec2 p) {
    if (!shower.takes(nodes.shower, p)) return;
    playEffectOnce(kButtonTouchSound);
    shower.startLoop(kShowerSound, Loop::Playing);
    nodes.shower->setVisible(false);
    nodes.showerInUse->setVisible(true);
    shower.pickUp(touchLock);
}

// A bubble the water touches shrinks away; it counts the first time only.
void Kitchen_Cleaning_View::dragShower(eng::Vec2 p) {
    if (!shower.held()) return;
    nodes.showerInUse->setPosition(p);
    nodes.showerWater->setPosition(
        {p.x + kShowerWaterOffset.x * layout.ratioX, p.y + kShowerWaterOffset.y * layout.ratioY});
    nodes.showerHit->setPosition(
        {p.x + kShowerHitOffset.x * layout.ratioX, p.y + kShowerHitOffset.y * layout.ratioY});
    for (int i = 1; i <= kBubbleCount; ++i) {
        eng::Sprite* bubble = nodes.bubble[i];
        if (!meets(nodes.showerHit, bubble)) continue;
        bubble->stopAllActions();
        bubble->runAction(eng::ScaleTo::create(0.3f, 0));
        if (isMarkedFinished(bubble)) continue;
        ++bubblesRinsed;
        markFinished(bubble);
        if (basinRinsed) continue;
        // The first rinse washes the rest of the dirt and the liquid away.
        basinRinsed = 1;
        nodes.basinDust->setOpacity(0);
        nodes.basinLiquid->setOpacity(0);
    }
    if (bubblesRinsed >= kBubbleCount) finishShower();
}

void Kitchen_Cleaning_View::finishShower() {
    eng::AudioEngine::instance().stopAllEffects();
    shower.soundId = 0;
    playEffectOnce(kReturnToolSound);
    shower.finish(kShowerDone);
    nodes.showerWater->setPosition(kShowerWaterGone);
    nodes.showerWater->setVisible(false);
    for (eng::Sprite* node : {nodes.brush, nodes.bottleThumb, nodes.bottle})
        node->setVisible(false);
    nodes.showerInUse->runAction(eng::Sequence::create(
        eng::DelayTime::create(1), easedMove(0.5f, at(kShowerInUseRest)), eng::Hide::create()));
    const eng::Vec2 offLeft{kShowerWaiting.x * layout.ratioX, nodes.shower->getPositionY()};
    nodes.shower->runAction(eng::Sequence::create(
        eng::DelayTime::create(1.5f), eng::Show::create(), eng::DelayTime::create(0.5f),
        eng::CallFunc::create([] { playEffectOnce(kPopupCloseSound); }), easedMove(0.5f, offLeft),
        eng::Hide::create()));
    nodes.basinPopup->runAction(after(
        3, eng::Spawn::create(easedMove(0.5f, at(kBasinPopupAt)), eng::ScaleTo::create(0.5f, 0))));
    SCHEDULE_ONCE(Particle_Method, 1.0f);
    SCHEDULE_ONCE(Appreciation_Sound, 1.0f);
    SCHEDULE_ONCE(Touch_Method, 3.0f);
    SCHEDULE_ONCE(LAyer_End_PArticle_Method, 3.5f);
}

void Kitchen_Cleaning_View::releaseShower() {
    if (!shower.held()) return;
    eng::AudioEngine::instance().stopAllEffects();
    shower.soundId = 0;
    playEffectOnce(kReturnToolSound);
    shower.state = kToolAtRest;
    nodes.showerWater->setPosition(kShowerWaterParked);
    nodes.showerInUse->runAction(
        eng::Sequence::create(easedMove(0.5f, at(kShowerInUseRest)), eng::Hide::create()));
    nodes.shower->runAction(showAfter(kToolReturnSeconds));
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}

// The reward for pouring, scrubbing and rinsing.
void Kitchen_Cleaning_View::Particle_Method(float /*elapsed*/) {
    playEffectOnce(kDirtGoneSound);
    burst(kSuccessParticles, at(kBasinRewardAt))->setLocalZOrder(100);
}

// The pop-up has closed: its reward, and the fridge towel comes in.
void Kitchen_Cleaning_View::LAyer_End_PArticle_Method(float /*elapsed*/) {
    playEffectOnce(kDirtGoneSound);
    burst(kStepDoneParticles, at(kBasinDoneAt))->setLocalZOrder(100);
    nodes.fridgeTowel->runAction(after(0.8f, easedMove(0.5f, at(kFridgeTowelHome))));
    SCHEDULE_ONCE(Tool_Come_Sound, 0.8f);
}
