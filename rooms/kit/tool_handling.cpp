/*
 * Flips the caller's flags around a tool's trip; returnTool leaves the touch lock set, so the
 * caller has to schedule its release.
 */
#include "rooms/kit/tool_handling.h"

#include "engine/actions.h"
#include "engine/easing.h"
#include "rooms/kit/room_sounds.h"

void pickUpTool(int& inHand, int& touchLock, eng::Node* pointer) {
    inHand = 1;
    touchLock = 1;
    // Null for a tool without a hint.
    if (pointer) pointer->setVisible(false);
}

void returnTool(int& inHand, eng::Node* tool, eng::Vec2 home, ReturnSound sound) {
    inHand = 0;
    if (sound == ReturnSound::Play) playEffectOnce(kReturnToolSound);
    tool->runAction(eng::EaseBackInOut(eng::MoveTo::create(kToolReturnSeconds, home)));
}
