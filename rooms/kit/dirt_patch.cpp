/*
 * Turns one contact between a tool and a piece of dirt into a wipe, a finish or nothing, with the
 * sprite's own opacity and rotation as the only memory between calls.
 */
#include "rooms/kit/dirt_patch.h"

#include "engine/audio.h"
#include "rooms/kit/hit_test.h"
#include "rooms/kit/marks.h"
#include "rooms/kit/pointer_hint.h"

namespace {

void hideHint(const DirtPatch& patch) {
    if (patch.hint) patch.hint->setVisible(false);
}

}  // namespace

Rubbed rub(const DirtPatch& patch, const eng::Node* tool, const RubRule& rule, unsigned soundId) {
    eng::Sprite* dirt = patch.dirt;
    if (!meets(tool, dirt)) return Rubbed::Missed;
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    if (rule.hideHint == OnContact::Always) hideHint(patch);
    if (rule.resumeLoop == OnContact::Always) audio.resumeEffect(soundId);
    // With a step of 50, dirt at 255 falls to 205, 155, 105, 55 and 5, and the sixth contact
    // finishes it.
    if (dirt->getOpacity() >= kDirtLeft) {
        if (rule.hideHint == OnContact::WhileWiping) hideHint(patch);
        if (rule.resumeLoop == OnContact::WhileWiping) audio.resumeEffect(soundId);
        dirt->setOpacity(dirt->getOpacity() - rule.step);
        return Rubbed::Wiped;
    }
    // The turn tells a repeat from the first finish; with markAtFinish off, another contact would
    // report Finished again.
    if (isMarkedFinished(dirt)) return Rubbed::WasFinished;
    if (rule.pauseAtFinish) audio.pauseEffect(soundId);
    if (rule.markAtFinish) markFinished(dirt);
    if (patch.hint)
        parkHint(patch.hint,
                 rule.hideHint == OnContact::AtFinish ? ParkHidden::Yes : ParkHidden::No);
    if (rule.clearAtFinish) dirt->setOpacity(0);
    return Rubbed::Finished;
}
