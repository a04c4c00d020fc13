// The five rubbing tools: the shower on the dirt, the cotton bud on the specks, the cotton on
// the sore patches, the ice on the swollen fingers and the spray on the germs. They share one
// rule (hand_rub.h) with their own values (hand_layout.h); what differs is how each is taken,
// which sprites show while it works, and how it hands over to the next.

#include "engine/actions.h"
#include "rooms/hand/hand_layout.h"
#include "rooms/hand/hand_sounds.h"
#include "rooms/hand/hand_states.h"
#include "rooms/hand/hand_view.h"
#include "rooms/kit/room_kit.h"

using namespace handcare;
using namespace handcare::tool_step;

namespace {

// Shows finished marks' hints too; they stay unseen because finishing a mark parks its hint
// outside the canvas. Index 0 is an empty slot, so the loops start at 1.
void showHints(eng::Sprite* const* hints, int count) {
    for (int i = 1; i <= count; ++i) hints[i]->setVisible(true);
}

void hideHints(eng::Sprite* const* hints, int count) {
    for (int i = 1; i <= count; ++i) hints[i]->setVisible(false);
}

// Only the hints of marks still there.
void showHintsOfMarksLeft(eng::Sprite* const* hints, eng::Sprite* const* marks, int count) {
    // A finished mark is at exactly 0, so a half-rubbed one, say at 120, still gets its hint back.
    for (int i = 1; i <= count; ++i)
        if (marks[i]->getOpacity() != 0) hints[i]->setVisible(true);
}

eng::ActionPtr moveHomeAndHide(eng::Vec2 home) {
    return eng::Sequence::create(easedMove(kToolReturnSeconds, home), eng::Hide::create());
}

eng::ActionPtr backOut(float seconds, eng::Vec2 to) {
    return eng::EaseBackOut(eng::MoveTo::create(seconds, to));
}

// A let-go tool that is not a HandTool: the return sound and the flight home.
void flyHome(eng::Node* tool, eng::Vec2 home) {
    playEffectOnce(kReturnToolSound);
    tool->runAction(easedMove(kToolReturnSeconds, home));
}

}  // namespace

// clang-format off
Hand_View::RubbingTool Hand_View::showerTool() const {
    // Built anew on each call, so .loop is the soundId held at that moment; the pick-up must have
    // started the loop before a drag uses it. The second held slot is null because one sprite
    // follows the finger.
    return {.rule = kShowerRub, .marks = nodes.dirt, .hints = nodes.showerPointer, .count = kDirtCount,
            .loop = shower.soundId, .held = {nodes.showerInUse, nullptr}, .jet = nullptr};
}

Hand_View::RubbingTool Hand_View::budTool() const {
    return {.rule = kBudRub, .marks = nodes.budDirt, .hints = nodes.budPointer, .count = kBudDirtCount,
            .loop = bud.soundId, .held = {nodes.budInUse, nullptr}, .jet = nullptr};
}

Hand_View::RubbingTool Hand_View::cottonTool() const {
    return {.rule = kCottonRub, .marks = nodes.pimpleBack, .hints = nodes.cottonPointer, .count = kPimpleCount,
            .loop = cottonSoundId, .held = {nodes.cotton, nullptr}, .jet = nullptr};
}

Hand_View::RubbingTool Hand_View::iceTool() const {
    return {.rule = kIceRub, .marks = nodes.iceFinger, .hints = nodes.icePointer, .count = kSwollenCount,
            .loop = iceSoundId, .held = {nodes.iceInUse, nullptr}, .jet = nullptr};
}

// The mist and the bottle both follow the finger; the mist shows only while it sprays.
Hand_View::RubbingTool Hand_View::sprayTool() const {
    return {.rule = kSprayRub, .marks = nodes.sprayMark, .hints = nodes.sprayPointer, .count = kSprayMarkCount,
            .loop = spraySoundId, .held = {nodes.sprayJet, nodes.sprayInUse}, .jet = nodes.sprayJet};
}
// clang-format on

bool Hand_View::rubWith(const RubbingTool& tool, eng::Vec2 p) {
    for (eng::Node* held : tool.held)
        if (held) held->setPosition(p);
    // toolHit is shared by the tools and keeps its last scale. The shower's rule skips this line,
    // so it depends on the hit still having its set-up scale when the shower is used.
    if (tool.rule.hitAtScaleS) nodes.toolHit->setScale(s());
    // With both ratios at 1, the bud's offset of -50, 100 and a finger at 400, 300 put the hit at
    // 350, 400.
    nodes.toolHit->setPosition(
        {p.x + tool.rule.hitOffset.x * layout.ratioX, p.y + tool.rule.hitOffset.y * layout.ratioY});
    // The loop goes on after a finish, since one move may touch several marks and each finished
    // one gets its own burst.
    for (int i = 1; i <= tool.count; ++i) {
        const HandMark mark{tool.marks[i], tool.hints[i]};
        if (rubMark(tool.rule, mark, nodes.toolHit, tool.loop, tool.jet) != Contact::Finished)
            continue;
        playEffectOnce(kDirtGoneSound);
        burst(kCleanParticles, mark.mark->getPosition());
        SCHEDULE_ONCE(Appreciation_Sound, 0.2f);
    }
    // Tested even when this move finished nothing. markTaskOver then makes the test fail on later
    // moves, so true comes back once per task.
    if (!allMarksFinished(tool.rule, tool.marks, tool.count)) return false;
    markTaskOver(tool.rule, tool.marks[1]);
    return true;
}

// The old tool's swoosh out and the new one's in, as the next tool slides to its place.
void Hand_View::handOverTo(eng::Node* tool, eng::Vec2 home) {
    // home is passed in design units, not through at() as the flights' targets are. Touch_Method
    // is scheduled half a second after arrive's wait of 2.
    arrive(tool, {.to = home, .wait = 2, .swoosh = {.after = 1, .times = 2, .apart = 1}});
    SCHEDULE_ONCE(Touch_Method, 2.5f);
}

// ---- the shower ----

void Hand_View::pickUpShower(eng::Vec2 p) {
    if (!shower.takes(nodes.shower, p)) return;
    playEffectOnce(kButtonTouchSound);
    // Starts playing at once: kShowerRub has soundsWhileWiping off, so rubMark would never resume
    // a paused loop.
    shower.startLoop(kShowerSound, Loop::Playing);
    shower.pickUp(touchLock);
    nodes.shower->setVisible(false);
    nodes.showerInUse->setVisible(true);
    showHints(nodes.showerPointer, kDirtCount);
}

void Hand_View::dragShower(eng::Vec2 p) {
    if (!shower.held()) return;
    // The water follows every move, touching dirt or not, so on the last one it has to be sent off
    // again further down, after this line.
    nodes.showerWater->setPosition(
        {p.x + kShowerWaterOffset.x * layout.ratioX, p.y + kShowerWaterOffset.y * layout.ratioY});
    if (!rubWith(showerTool(), p)) return;
    shower.stopLoop();
    shower.finish(kShowerDone);
    nodes.showerWater->setPosition(kWaterOff);
    nodes.showerInUse->runAction(after(0.3f, moveHomeAndHide(at(kShowerInUseHome))));
    nodes.shower->runAction(
        eng::Sequence::create(showAfter(0.8f), leaveLeft(nodes.shower, layout, 0.2f)));
    handOverTo(nodes.bud, kBudHome);
}

void Hand_View::releaseShower() {
    if (!shower.held()) return;
    shower.stopLoop();
    shower.goHome(nodes.showerInUse, at(kShowerInUseHome));
    // The twin hides and the panel shower shows after the same delay, so one replaces the other.
    // The dirt keeps its opacity, so the next pick-up carries on from there.
    nodes.showerInUse->runAction(hideAfter(kToolReturnSeconds));
    nodes.shower->runAction(showAfter(kToolReturnSeconds));
    nodes.showerWater->setPosition(kWaterOff);
    hideHints(nodes.showerPointer, kDirtCount);
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}

// ---- the cotton bud: the one in the panel stays there while its twin is in hand ----

void Hand_View::pickUpBud(eng::Vec2 p) {
    if (!bud.takes(nodes.bud, p)) return;
    playEffectOnce(kButtonTouchSound);
    // Starts paused, unlike the shower: rubMark resumes it on a wipe and pauses it when a speck is
    // finished.
    bud.startLoop(kBudSound, Loop::Paused);
    bud.pickUp(touchLock);
    nodes.budInUse->setVisible(true);
    showHints(nodes.budPointer, kBudDirtCount);
}

void Hand_View::dragBud(eng::Vec2 p) {
    // held() must come first, since rubWith moves the sprites and wipes marks while working out
    // its answer.
    if (!bud.held() || !rubWith(budTool(), p)) return;
    bud.stopLoop();
    bud.finish(kBudDone);
    nodes.budInUse->runAction(after(0.3f, moveHomeAndHide(at(kBudInUseHome))));
    // pickUpBud left this sprite showing, so showAfter serves here as the 0.8 s wait before it
    // leaves.
    nodes.bud->runAction(
        eng::Sequence::create(showAfter(0.8f), leaveLeft(nodes.bud, layout, 0.2f)));
    handOverTo(nodes.injection, kInjectionHome);
}

void Hand_View::releaseBud() {
    if (!bud.held()) return;
    bud.stopLoop();
    bud.goHome(nodes.budInUse, at(kBudInUseHome));
    nodes.budInUse->runAction(hideAfter(kToolReturnSeconds));
    hideHints(nodes.budPointer, kBudDirtCount);
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}

// ---- the cotton, moved itself ----

void Hand_View::pickUpCotton() {
    // Tests neither a touch point nor toolStep, so the caller must do so. From the cotton on,
    // toolStep takes the place of a HandTool's state.
    playEffectOnce(kButtonTouchSound);
    startToolSound(cottonSoundId, kCottonSound, true);
    showHintsOfMarksLeft(nodes.cottonPointer, nodes.pimpleBack, kPimpleCount);
    toolStep = kCottonHeld;
    lockTouches();
}

void Hand_View::dragCotton(eng::Vec2 p) {
    if (!rubWith(cottonTool(), p)) return;
    stopToolSound(cottonSoundId);
    // Home by 0.5 s, a rest until 1 s, then off to the left by 1.5 s, before the cube and the bowl
    // set out at 2 s.
    nodes.cotton->runAction(
        eng::Sequence::create(easedMove(0.5f, at(kCottonHome)), eng::DelayTime::create(0.5f),
                              backOut(0.5f, at({kToolWaitingX, kCottonHome.y}))));
    nodes.iceInUse->runAction(after(2, easedMove(0.5f, at(kIceInUseHome))));
    // releaseCotton would set this back to kCottonReady without asking, so it must not follow a
    // drag that has got here.
    toolStep = kIceReady;
    handOverTo(nodes.ice, kIceHome);
}

void Hand_View::releaseCotton() {
    stopToolSound(cottonSoundId);
    flyHome(nodes.cotton, at(kCottonHome));
    hideHints(nodes.cottonPointer, kPimpleCount);
    toolStep = kCottonReady;
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}

// ---- the ice: a cube leaves the bowl, which stays in the panel ----

void Hand_View::pickUpIce() {
    playEffectOnce(kButtonTouchSound);
    startToolSound(iceSoundId, kIceSound, true);
    nodes.iceInUse->setVisible(true);
    showHintsOfMarksLeft(nodes.icePointer, nodes.iceFinger, kSwollenCount);
    toolStep = kIceHeld;
    lockTouches();
}

void Hand_View::dragIce(eng::Vec2 p) {
    if (!rubWith(iceTool(), p)) return;
    stopToolSound(iceSoundId);
    // The bowl leaves between 1 and 1.5 s. The cube is home at 0.5 s, hides, and makes its own way
    // out unseen by 1 s.
    nodes.ice->runAction(after(1, backOut(0.5f, at({kToolWaitingX, kIceHome.y}))));
    nodes.iceInUse->runAction(
        eng::Sequence::create(easedMove(0.5f, at(kIceInUseHome)), eng::Hide::create(),
                              backOut(0.5f, at({kToolWaitingX, kIceInUseHome.y}))));
    // Bottle and mist share one home and the same timing, so they stay lined up until the first
    // drag sets both on the finger.
    nodes.sprayInUse->runAction(after(2, easedMove(0.5f, at(kSprayInUseHome))));
    nodes.sprayJet->runAction(after(2, easedMove(0.5f, at(kSprayInUseHome))));
    toolStep = kSprayReady;
    handOverTo(nodes.spray, kSprayHome);
}

void Hand_View::releaseIce() {
    stopToolSound(iceSoundId);
    flyHome(nodes.iceInUse, at(kIceInUseHome));
    nodes.iceInUse->runAction(hideAfter(kToolReturnSeconds));
    hideHints(nodes.icePointer, kSwollenCount);
    toolStep = kIceReady;
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}

// ---- the spray: its sound runs from the pick-up, its mist only while it works ----

void Hand_View::pickUpSpray() {
    // false, where the cotton and ice pass true: kSprayRub has soundsWhileWiping off, so rubMark
    // leaves this loop alone.
    startToolSound(spraySoundId, kSpraySound, false);
    nodes.sprayInUse->setVisible(true);
    nodes.spray->setVisible(false);
    showHintsOfMarksLeft(nodes.sprayPointer, nodes.sprayMark, kSprayMarkCount);
    toolStep = kSprayHeld;
    lockTouches();
}

void Hand_View::dragSpray(eng::Vec2 p) {
    if (!rubWith(sprayTool(), p)) return;
    stopToolSound(spraySoundId);
    const float sprayY = nodes.spray->getPositionY();
    // sprayY is already in points, so only x is scaled; at() would scale the height a second time.
    // The panel bottle shows at 0.5 s and starts to leave at 1 s.
    nodes.spray->runAction(eng::Sequence::create(
        showAfter(0.5f), after(0.5f, backOut(0.5f, {kToolWaitingX * layout.ratioX, sprayY}))));
    const eng::Vec2 gone = at({kToolWaitingX, kSprayInUseHome.y});
    nodes.sprayInUse->runAction(eng::Sequence::create(
        moveHomeAndHide(at(kSprayInUseHome)), eng::DelayTime::create(0.5f), backOut(0.5f, gone)));
    nodes.sprayJet->setVisible(false);
    nodes.sprayJet->runAction(backOut(0.5f, gone));
    nodes.pasteInUse->runAction(after(2, easedMove(0.5f, at(kPasteInUseHome))));
    toolStep = kPasteReady;
    handOverTo(nodes.paste, kPasteHome);
}

void Hand_View::releaseSpray() {
    stopToolSound(spraySoundId);
    playEffectOnce(kReturnToolSound);
    hideHints(nodes.sprayPointer, kSprayMarkCount);
    nodes.sprayInUse->runAction(moveHomeAndHide(at(kSprayInUseHome)));
    // Hidden at once, then sent home unseen with the bottle, so the next use starts with both in
    // one place.
    nodes.sprayJet->setVisible(false);
    nodes.sprayJet->runAction(moveHomeAndHide(at(kSprayInUseHome)));
    nodes.spray->runAction(showAfter(kToolReturnSeconds));
    toolStep = kSprayReady;
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}
