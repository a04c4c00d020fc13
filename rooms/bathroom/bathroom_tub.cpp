// The tub pop-up: a tap lets the water out, the spray kills the germs, the brush scrubs the dirt
// and a second tap fills the tub again, which ends the room.

#include "engine/audio.h"
#include "rooms/bathroom/bathroom_cleaning_view.h"
#include "rooms/bathroom/bathroom_layout.h"
#include "rooms/bathroom/bathroom_sounds.h"
#include "rooms/kit/room_kit.h"

using namespace bathroom;

namespace {

// The spray's, the brush's finished states.
constexpr int kSprayDone = 3;
constexpr int kBrushDone = 2;

// A spot keeps the opacity it had when it finished; the brush sounds only while it wipes, and
// a spot's hint stays until the spot is done.
constexpr RubRule kBrushRub{.step = 3,
                            .resumeLoop = OnContact::WhileWiping,
                            .hideHint = OnContact::AtFinish,
                            .clearAtFinish = false};

void setAllVisible(eng::Sprite* const* nodes, int count, bool visible) {
    for (int i = 1; i <= count; ++i) nodes[i]->setVisible(visible);
}

}  // namespace

// Open when it stands at full scale; it rests at 0 and grows or shrinks in 0.5 s.
bool BathRoom_Cleaning_View::tubOpen() const {
    return nodes.tubPopup->getScale() == s();
}

void BathRoom_Cleaning_View::tapTub(eng::Vec2 p) {
    if (!nodes.tubPointer->isVisible() || !inside(nodes.tub, p)) return;
    playEffectOnce(kButtonTouchSound);
    playEffectOnce(kPopupOnSound);
    lockTouches();
    nodes.tubPointer->setVisible(false);
    nodes.tubPopup->runAction(growOpen({.scale = s()}));
    // Still off the left edge; they slide in as their tasks come.
    for (eng::Sprite* tool : {nodes.brushPanel, nodes.brush, nodes.spray})
        tool->runAction(showAfter(0.5f));
    SCHEDULE_ONCE(Touch_Method, 0.5f);
}

void BathRoom_Cleaning_View::tapTap(eng::Vec2 p) {
    if (!nodes.tapPointer->isVisible() || !inside(nodes.tapHit, p)) return;
    lockTouches();
    ++tapCount;
    nodes.tapPointer->setVisible(false);
    if (tapCount == 1) drainTub();
    if (tapCount == 2) fillTub();
    // After the refill this replaces fillTub's later release.
    SCHEDULE_ONCE(Touch_Method, 2.0f);
}

void BathRoom_Cleaning_View::drainTub() {
    playEffectOnce(kDrainSound);
    nodes.tubWater->runAction(eng::ScaleTo::create(2, 0));
    nodes.tapPointer->setPosition(
        {nodes.tapPointer->getPositionX(), kTapPointerSecondY * layout.ratioY});
    nodes.tapHit->setPosition(at(kTapHitSecond));
    nodes.tubWater->runAction(eng::MoveTo::create(2, at(kDrainAt)));
    nodes.brushPanel->runAction(after(2, easedMove(1, at(kBrushPanelIn))));
    // The swoosh twice, half a second apart, as the brush panel and then the spray come in.
    arrive(nodes.spray, {.to = kSprayHome,
                         .wait = 2.5f,
                         .seconds = 1,
                         .swoosh = {.after = 2.5f, .times = 2, .apart = 0.5f}});
    SCHEDULE_ONCE(Spray_Pointer_Move_Method, 3.0f);
    SCHEDULE_ONCE(Appreciation_Sound, 2.0f);
    SCHEDULE_ONCE(Water_Scale_Zero_Particle, 2.0f);
}

void BathRoom_Cleaning_View::fillTub() {
    playEffectOnce(kFillSound);
    nodes.tapStream->runAction(
        eng::Sequence::create(eng::Show::create(), eng::DelayTime::create(2), eng::Hide::create()));
    nodes.tubWater->setPosition(at(kWaterAt));
    nodes.tubWater->setColor(kFreshWater);
    nodes.tubWater->runAction(eng::ScaleTo::create(2, s()));
    for (eng::Sprite* tool : {nodes.brushPanel, nodes.brush, nodes.spray})
        tool->runAction(hideAfter(0.5f));
    nodes.tubPopup->runAction(
        after(3, eng::Spawn::create(eng::ScaleTo::create(0.5f, 0),
                                    eng::MoveTo::create(0.5f, at(kTubPopupAt)))));
    SCHEDULE_ONCE(Touch_Method, 3.5f);
    SCHEDULE_ONCE(Popup_Close_Sound, 3.0f);
    SCHEDULE_ONCE(View_Cmplt_Method, 4.0f);
}

void BathRoom_Cleaning_View::Water_Scale_Zero_Particle(float /*elapsed*/) {
    burst(kCleanParticles, at(kCanvasCentre));
}

// The hints show the way only while their tool is at rest: a tool taken before its hint was due
// must not have it running on under the child's finger.
void BathRoom_Cleaning_View::Spray_Pointer_Move_Method(float /*elapsed*/) {
    if (spray.state != kToolAtRest) return;
    nodes.toolPointer->runAction(dragHintLoop(at(kToolPointerRest), nodes.germ[1]->getPosition()));
}

void BathRoom_Cleaning_View::Green_Dust_Pointer_Move_Method(float /*elapsed*/) {
    if (brush.state != kToolAtRest) return;
    nodes.toolPointer->runAction(dragHintLoop(at(kToolPointerRest), at(kDirtHintTo)));
}

// The spray sounds all the time it is held, and takes no touch lock. A sprayed germ is marked
// as touched while it hops and shrinks away.
void BathRoom_Cleaning_View::pickUpSpray(eng::Vec2 p) {
    if (!spray.takes(nodes.spray, p)) return;
    spray.startLoop(kSpraySound, Loop::Playing);
    spray.pickUpUnlocked();
    setAllVisible(nodes.germPointer, kGermCount, true);
    nodes.toolPointer->stopAllActions();
    nodes.toolPointer->setPosition(at(kToolPointerRest));
    nodes.toolPointer->setVisible(false);
}

void BathRoom_Cleaning_View::dragSpray(eng::Vec2 p) {
    if (!spray.held()) return;
    nodes.spray->setPosition(p);
    nodes.sprayMist->setPosition(
        {p.x + kSprayMistOffset.x * layout.ratioX, p.y + kSprayMistOffset.y * layout.ratioY});
    nodes.sprayHit->setPosition(
        {p.x + kSprayHitOffset.x * layout.ratioX, p.y + kSprayHitOffset.y * layout.ratioY});
    for (int i = 1; i <= kGermCount; ++i)
        if (meets(nodes.sprayHit, nodes.germ[i]) && isUntouched(nodes.germ[i])) killGerm(i);
    if (germsKilled == kGermCount) finishSpray();
}

void BathRoom_Cleaning_View::killGerm(int i) {
    eng::Sprite* germ = nodes.germ[i];
    playEffectOnce(randomSound(kGermKilledSounds));
    ++germsKilled;
    germ->stopAllActions();
    markTouched(germ);
    germ->runAction(eng::Sequence::create(eng::JumpTo::create(0.5f, germ->getPosition(), 100, 2),
                                          eng::ScaleTo::create(0.5f, 0)));
    parkHint(nodes.germPointer[i]);
}

void BathRoom_Cleaning_View::finishSpray() {
    spray.stopLoop();
    spray.finish(kSprayDone);
    germsKilled = kGermCount + 1;
    nodes.sprayMist->setPosition(kMistParked);
    setAllVisible(nodes.germPointer, kGermCount, false);
    nodes.spray->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.5f), easedMove(0.5f, at(kSprayHome)),
                              eng::DelayTime::create(0.5f), easedMove(0.5f, at(kSprayWaiting))));
    nodes.brush->runAction(after(2, easedMove(1, at(kBrushHome))));
    SCHEDULE_ONCE(Tool_Come_Sound, 2.5f);
    SCHEDULE_ONCE(Green_Dust_Pointer_Move_Method, 3.0f);
    SCHEDULE_ONCE(Touch_Method, 3.0f);
}

void BathRoom_Cleaning_View::releaseSpray() {
    if (!spray.held()) return;
    spray.stopLoop();
    spray.goHome(nodes.spray, at(kSprayHome), ReturnSound::None);
    setAllVisible(nodes.germPointer, kGermCount, false);
    nodes.sprayMist->setPosition(kMistParked);
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}

// The brush's loop goes through the one start that stops what its field still holds: a brush
// taken again after a release would otherwise leave the paused loop behind for good.
void BathRoom_Cleaning_View::pickUpBrush(eng::Vec2 p) {
    if (!brush.takes(nodes.brush, p)) return;
    playEffectOnce(kButtonTouchSound);
    brush.startLoop(kBrushSound, Loop::Paused);
    brush.pickUpUnlocked();
    nodes.toolPointer->stopAllActions();
    nodes.toolPointer->setPosition(at(kToolPointerRest));
    nodes.toolPointer->setVisible(false);
    setAllVisible(nodes.tubDustPointer, kTubDustCount, true);
}

void BathRoom_Cleaning_View::dragBrush(eng::Vec2 p) {
    if (!brush.held()) return;
    nodes.brush->setPosition(p);
    for (int i = 1; i <= kTubDustCount; ++i) {
        const DirtPatch spot{nodes.tubDust[i], nodes.tubDustPointer[i]};
        if (rub(spot, nodes.brush, kBrushRub, brush.soundId) != Rubbed::Finished) continue;
        ++tubDustCleaned;
        burst(kCleanParticles, spot.dirt->getPosition());
        SCHEDULE_ONCE(Appreciation_Sound, 0.1f);
    }
    if (tubDustCleaned == kTubDustCount) finishBrush();
}

void BathRoom_Cleaning_View::finishBrush() {
    eng::AudioEngine::instance().stopAllEffects();
    tubDustCleaned = kTubDustCount + 1;
    brush.finish(kBrushDone);
    setAllVisible(nodes.tubDustPointer, kTubDustCount, false);
    nodes.brush->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.5f), easedMove(0.5f, at(kBrushHome)),
                              eng::DelayTime::create(0.5f), easedMove(0.5f, at(kBrushAway))));
    nodes.brushPanel->runAction(leaveLeft(nodes.brushPanel, layout, 1.5f));
    // The tap is on offer again, for the refill.
    nodes.tapPointer->runAction(showAfter(2));
    SCHEDULE_ONCE(Tool_Come_Sound, 1.5f);
    SCHEDULE_ONCE(Touch_Method, 2.0f);
}

void BathRoom_Cleaning_View::releaseBrush() {
    if (!brush.held()) return;
    brush.pauseLoop();
    brush.goHome(nodes.brush, at(kBrushHome), ReturnSound::None);
    setAllVisible(nodes.tubDustPointer, kTubDustCount, false);
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}
