// The dressing: ointment paste squeezed along each cut, then a bandage over each. The paste can
// be taken again after each cut, and a cut may be treated twice; the bandages go on in order.

#include <cmath>
#include <vector>

#include "engine/actions.h"
#include "rooms/hand/hand_layout.h"
#include "rooms/hand/hand_sounds.h"
#include "rooms/hand/hand_states.h"
#include "rooms/hand/hand_view.h"
#include "rooms/kit/room_kit.h"

using namespace handcare;
using namespace handcare::tool_step;

namespace {

eng::ActionPtr backOut(float seconds, eng::Vec2 to) {
    return eng::EaseBackOut(eng::MoveTo::create(seconds, to));
}

bool holds(const eng::Node* box, eng::Vec2 point) {
    return box->getBoundingBox().containsPoint(point);
}

}  // namespace

void Hand_View::pickUpPaste() {
    playEffectOnce(kButtonTouchSound);
    nodes.pasteInUse->setVisible(true);
    nodes.paste->setVisible(false);
    for (int k = 1; k <= kCutCount; ++k)
        if (isUntouched(nodes.pasteSpot[k])) nodes.pastePointer[k]->setVisible(true);
    toolStep = kPasteHeld;
    lockTouches();
}

// Both cuts are tested in the one move; a cut already treated is treated again.
void Hand_View::dragPaste(eng::Vec2 p) {
    nodes.pasteInUse->setPosition(p);
    nodes.toolHit->setScale(s());
    nodes.toolHit->setPosition(
        {p.x + kNozzleOffset.x * layout.ratioX, p.y + kNozzleOffset.y * layout.ratioY});
    for (int k = 1; k <= kCutCount; ++k) {
        const CutSqueeze& cut = kCutSqueeze[k];
        if (holds(nodes.toolHit, at(cut.reach[0])) || holds(nodes.toolHit, at(cut.reach[1])))
            treatCut(k);
    }
}

void Hand_View::treatCut(int k) {
    const CutSqueeze& cut = kCutSqueeze[k];
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                    eng::CallFunc::create([] { playEffectOnce(kSqueezeSound); })));
    parkHint(nodes.pastePointer[k]);
    nodes.pasteSpot[k]->runAction(eng::ScaleTo::create(1, s()));
    markTouched(nodes.pasteSpot[k]);
    nodes.pasteInUse->setPosition(at(cut.from));
    nodes.pasteInUse->runAction(eng::Sequence::create(eng::MoveTo::create(1, at(cut.to)),
                                                      easedMove(0.5f, at(kPasteInUseHome)),
                                                      eng::Hide::create()));
    // Ready again once it is back; after the second cut this lands while the paste leaves.
    nodes.paste->runAction(eng::Sequence::create(
        showAfter(1.5f), eng::CallFunc::create([this] { toolStep = kPasteReady; })));
    nodes.syringe->setPosition(at(cut.sparkle));
    nodes.syringe->setVisible(false);
    SCHEDULE_ONCE(Touch_Method, 1.5f);
    SCHEDULE_ONCE(Particle_Method, 1.0f);
    SCHEDULE_ONCE(Appreciation_Sound, 1.2f);
    toolStep = kPasteBusy;
}

// Tested on every move; paste spot 1's own mark makes it run once.
void Hand_View::endPasteOnce() {
    for (int k = 1; k <= kCutCount; ++k)
        if (nodes.pasteSpot[k]->getOpacity() != kTouchedOpacity) return;
    toolStep = kPasteDone;
    nodes.pasteInUse->runAction(eng::Sequence::create(
        after(1.5f, backOut(0.5f, at({kToolWaitingX, kPasteInUseHome.y}))), eng::Hide::create()));
    nodes.paste->runAction(after(2, backOut(0.5f, at({kToolWaitingX, kPasteHome.y}))));
    arrive(nodes.bandage1, {.to = kBandage1Home,
                            .wait = 3,
                            .glide = ToolGlide::BackOut,
                            .swoosh = {.after = 2, .times = 2, .apart = 1}});
    nodes.pasteSpot[1]->setOpacity(kPasteTaskOverOpacity);
    SCHEDULE_ONCE(Touch_Method, 3.5f);
}

void Hand_View::releasePaste() {
    playEffectOnce(kReturnToolSound);
    for (int k = 1; k <= kCutCount; ++k) nodes.pastePointer[k]->setVisible(false);
    nodes.pasteInUse->runAction(eng::Sequence::create(
        easedMove(kToolReturnSeconds, at(kPasteInUseHome)), eng::Hide::create()));
    nodes.paste->runAction(showAfter(kToolReturnSeconds));
    toolStep = kPasteReady;
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}

void Hand_View::pickUpBandage(HandTool& bandage, eng::Sprite* node, eng::Sprite* hint,
                              eng::Vec2 p) {
    if (!bandage.takes(node, p)) return;
    playEffectOnce(kButtonTouchSound);
    bandage.pickUp(touchLock);
    hint->setVisible(true);
}

namespace {

bool onTarget(eng::Vec2 where, eng::Vec2 target) {
    return std::fabs(where.x - target.x) <= kBandageReach &&
           std::fabs(where.y - target.y) <= kBandageReach;
}

}  // namespace

void Hand_View::dragBandage1(eng::Vec2 p) {
    if (!bandage1.held()) return;
    nodes.bandage1->setPosition(p);
    if (!onTarget(p, at(kBandage1Target))) return;
    putOn(bandage1, nodes.bandage1, nodes.bandage1Pointer, at(kBandage1Target));
    nodes.bandage2->runAction(after(0.8f, easedMove(0.5f, at(kBandage2Arrival))));
    SCHEDULE_ONCE(Appreciation_Sound, 0.9f);
    SCHEDULE_ONCE(Particle_Method, 0.7f);
    SCHEDULE_ONCE(Touch_Method, 1.3f);
    SCHEDULE_ONCE(Tool_Come_Sound, 0.8f);
}

// The last task: the panel leaves and the room is complete. No Touch_Method: from here on only
// the header buttons and the back key answer.
void Hand_View::dragBandage2(eng::Vec2 p) {
    if (!bandage2.held()) return;
    nodes.bandage2->setPosition(p);
    if (!onTarget(p, at(kBandage2Target))) return;
    putOn(bandage2, nodes.bandage2, nodes.bandage2Pointer, at(kBandage2Target));
    nodes.toolPanel->runAction(leaveLeft(nodes.toolPanel, layout, 0.8f));
    SCHEDULE_ONCE(Appreciation_Sound, 0.9f);
    SCHEDULE_ONCE(Particle_Method, 0.7f);
    SCHEDULE_ONCE(View_Cmplt_Method, 1.3f);
    // Once the room's cheer has had its moment, the whole game's.
    SCHEDULE_ONCE(Game_End_Method, 3.3f);
}

void Hand_View::putOn(HandTool& bandage, eng::Sprite* node, eng::Sprite* hint, eng::Vec2 target) {
    playEffectOnce(kBandageOnSound);
    bandage.finish(kBandageOn);
    std::vector<eng::ActionPtr> steps;
    steps.push_back(eng::Spawn::create(eng::JumpTo::create(0.5f, target, 100, 1),
                                       eng::RotateBy::create(0.5f, 360)));
    steps.push_back(eng::ScaleTo::create(0.1f, 1.1f * s()));
    steps.push_back(eng::ScaleTo::create(0.1f, s()));
    // The first bandage covers its paste; the second leaves its paste showing round it.
    if (node == nodes.bandage1) {
        eng::Sprite* spot = nodes.pasteSpot[1];
        steps.push_back(eng::CallFunc::create([spot] { spot->setVisible(false); }));
    }
    node->runAction(eng::Sequence::create(std::move(steps)));
    nodes.syringe->setPosition(target);
    nodes.syringe->setVisible(false);
    parkHint(hint);
}
