// The syringe: one pimple per use. It empties into the pimple, which goes down with a little
// "ouchie", and comes back to the panel, refilled when it is next taken, until all three are done.

#include <iterator>
#include <vector>

#include "engine/actions.h"
#include "rooms/hand/hand_layout.h"
#include "rooms/hand/hand_sounds.h"
#include "rooms/hand/hand_states.h"
#include "rooms/hand/hand_view.h"
#include "rooms/kit/room_kit.h"

using namespace handcare;

namespace {

eng::ActionPtr play(const char* sound) {
    // The lambda keeps only the pointer, so the string must outlive the action, as the sound
    // constants do.
    return eng::CallFunc::create([sound] { playEffectOnce(sound); });
}

}  // namespace

void Hand_View::pickUpSyringe(eng::Vec2 p) {
    if (!injection.takes(nodes.injection, p)) return;
    playEffectOnce(kButtonTouchSound);
    injection.pickUp(touchLock);
    nodes.injection->setVisible(false);
    nodes.syringe->setVisible(true);
    for (int i = 1; i <= kPimpleCount; ++i) nodes.injectionPointer[i]->setVisible(true);
    // inject() runs the picture down to injection-use-1.png, so each use has to start by setting
    // the full one.
    nodes.syringe->setTexture(kSyringeFull);
}

bool Hand_View::dragSyringe(eng::Vec2 p) {
    if (!injection.held()) return false;
    nodes.syringe->setPosition(p);
    nodes.toolHit->setScale(s());
    nodes.toolHit->setPosition(
        {p.x + kNeedleOffset.x * layout.ratioX, p.y + kNeedleOffset.y * layout.ratioY});
    for (int i = 1; i <= kPimpleCount; ++i) {
        // inject() marks a pimple touched, so one already treated is passed over. The first hit
        // ends the loop: one use never treats two.
        if (!meets(nodes.toolHit, nodes.pimple[i]) || !isUntouched(nodes.pimple[i])) continue;
        inject(i);
        return true;
    }
    return false;
}

// Only this pimple: the syringe is busy until it is back in the panel.
void Hand_View::inject(int i) {
    playEffectOnce(kInjectSound);
    ++pimplesInjected;
    eng::Sprite* hint = nodes.injectionPointer[i];
    hint->stopAllActions();
    hint->setPosition(kInjectedHintParked);
    hint->setVisible(false);
    injection.finish(kSyringeBusy);
    markTouched(nodes.pimple[i]);
    for (int j = 1; j <= kPimpleCount; ++j) nodes.injectionPointer[j]->setVisible(false);

    nodes.pimple[i]->runAction(eng::Sequence::create(eng::DelayTime::create(0.7f), play(kOuchSound),
                                                     eng::ScaleTo::create(0.8f, 0)));
    // 0.5 s still, five frames of 0.2 s, 0.3 s still and 0.5 s home make 2.3 s, the delay after
    // which the panel syringe shows again. The two must change together.
    nodes.syringe->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.5f), play(kSyringeEmptiesSound),
        eng::Animate::create({std::begin(kSyringeEmptying), std::end(kSyringeEmptying)}, 0.2f),
        eng::DelayTime::create(0.3f), easedMove(0.5f, at(kSyringeHome)), eng::Hide::create()));

    // The state stays kSyringeBusy on this path; only the other branch puts the syringe back at
    // rest.
    if (pimplesInjected == kPimpleCount) {
        // The last pimple: the syringe leaves and the cotton comes.
        nodes.injection->runAction(
            eng::Sequence::create(showAfter(2.3f), leaveLeft(nodes.injection, layout, 0.3f)));
        arrive(
            nodes.cotton,
            {.to = kCottonHome, .wait = 3.4f, .swoosh = {.after = 2.4f, .times = 2, .apart = 1}});
        SCHEDULE_ONCE(Touch_Method, 3.9f);
    } else {
        // The state returns to rest only as the panel syringe reappears, so it stays busy through
        // the whole injection.
        nodes.injection->runAction(eng::Sequence::create(
            showAfter(2.3f), eng::CallFunc::create([this] { injection.state = kToolAtRest; })));
        SCHEDULE_ONCE(Touch_Method, 2.3f);
    }
    // Runs beside the sequence above on the same sprite: the hop is over at 0.3 s and the sequence
    // first moves the syringe at 1.8 s, so the two never pull at it together.
    nodes.syringe->runAction(eng::JumpTo::create(0.3f, at(kInjectingPlace[i]), 50, 1));
}

void Hand_View::releaseSyringe() {
    // After an injection the state is busy, not in hand, so lifting the finger leaves the
    // syringe's actions running.
    if (!injection.held()) return;
    injection.goHome(nodes.syringe, at(kSyringeHome));
    nodes.syringe->runAction(hideAfter(kToolReturnSeconds));
    nodes.injection->runAction(showAfter(kToolReturnSeconds));
    for (int i = 1; i <= kPimpleCount; ++i) nodes.injectionPointer[i]->setVisible(false);
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}
