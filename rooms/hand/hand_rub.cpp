/*
 * Keeps each mark's progress in its own sprite: opacity counts down the rubbing, and rotation or
 * visibility records what is finished and told. On each move the caller runs rubMark on the marks,
 * then allMarksFinished, and on true markTaskOver; that last call makes the next test fail, so the
 * task's end runs once.
 */
#include "rooms/hand/hand_rub.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "rooms/kit/hit_test.h"

namespace handcare {

namespace {

// A turned mark's finished and task-over turns, and the untouched one.
constexpr float kTurnedFinished = 1;
constexpr float kTurnedTaskOver = 2;
constexpr float kNotTurned = 0;
// Points, outside the canvas: where a finished faded mark slips to.
constexpr eng::Vec2 kMarkGone{2000, 2000};

// Parked as well as hidden, because a later pick-up may show every hint again and only the
// position then keeps this one out of sight.
void parkHint(eng::Sprite* hint, eng::Vec2 parked) {
    hint->stopAllActions();
    hint->setPosition(parked);
    hint->setVisible(false);
}

void finish(const HandRub& rule, const HandMark& m, unsigned loop, eng::Node* jet) {
    if (rule.soundsWhileWiping) eng::AudioEngine::instance().pauseEffect(loop);
    if (jet) jet->setVisible(false);
    parkHint(m.hint, rule.hintParked);
    if (rule.end == MarkEnd::Turned) m.mark->setRotation(kTurnedFinished);
    if (rule.markLeaves)
        m.mark->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f),
                                                eng::MoveTo::create(0.1f, kMarkGone)));
    // Set outright, since allMarksFinished wants exactly 0 and a step of 3 stops at 9.
    m.mark->setOpacity(0);
}

}  // namespace

Contact rubMark(const HandRub& rule, const HandMark& m, const eng::Node* hit, unsigned loop,
                eng::Node* jet) {
    if (!meets(hit, m.mark)) return Contact::Missed;
    if (m.mark->getOpacity() >= rule.finishedBelow) {
        m.hint->setVisible(false);
        if (rule.soundsWhileWiping) eng::AudioEngine::instance().resumeEffect(loop);
        if (jet) jet->setVisible(true);
        // Each tool's step is smaller than its finishedBelow, so this cannot go below 0: ice at 11
        // drops to 9 and finishes.
        m.mark->setOpacity(m.mark->getOpacity() - rule.step);
        if (rule.end == MarkEnd::Turned || m.mark->getOpacity() >= rule.finishedBelow)
            return Contact::Wiped;
        finish(rule, m, loop, jet);
        return Contact::Finished;
    }
    if (rule.end == MarkEnd::Faded) return Contact::Unchanged;
    m.hint->setVisible(false);
    // A Turned mark stays at opacity 0 once finished, so only its rotation, 1 or 2, stops a second
    // finish and reward.
    if (m.mark->getRotation() != kNotTurned) return Contact::Unchanged;
    finish(rule, m, loop, jet);
    return Contact::Finished;
}

bool allMarksFinished(const HandRub& rule, eng::Sprite* const* marks, int count) {
    for (int i = 1; i <= count; ++i) {
        const bool done = rule.end == MarkEnd::Turned ? marks[i]->getRotation() == kTurnedFinished
                                                      : marks[i]->getOpacity() == 0;
        if (!done) return false;
    }
    // A faded task is told by hiding its first mark.
    return rule.end == MarkEnd::Turned || marks[1]->isVisible();
}

void markTaskOver(const HandRub& rule, eng::Sprite* first) {
    if (rule.end == MarkEnd::Turned)
        first->setRotation(kTurnedTaskOver);
    else
        first->setVisible(false);
}

}  // namespace handcare
