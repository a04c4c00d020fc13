/*
 * Carries litter from the floor to the bin, working through pointers on arrays and a counter that
 * belong to the room. A piece goes from rest to held in pickUp, then either into the bin through
 * drag and drop or back to rest through release. Touches lock at pick-up and reopen by a scheduled
 * Touch_Method, timed to the drop or to the flight home.
 */
#include "rooms/kit/litter.h"

#include <vector>

#include "rooms/kit/hand_tool.h"
#include "rooms/kit/hit_test.h"
#include "rooms/kit/room.h"
#include "rooms/kit/room_actions.h"
#include "rooms/kit/room_sounds.h"

namespace {

constexpr const char* kLitterPickUpSound = "pick_up_dust.mp3";
constexpr const char* kLitterInBinSound = "item_dust.mp3";
constexpr const char* kBinParticles = "dust_bin_pa.plist";
// Touches unlock and the compliment plays as the piece vanishes.
constexpr float kDropSeconds = 0.7f;

// The bin rocks and stretches up once as a piece falls in, ending at the per-axis scale.
eng::ActionPtr binBounce(const ScreenLayout& layout) {
    struct Step {
        float height;  // times ratioY
        float degrees;
    };
    // Four steps of 0.2 s make 0.8 s. With ratioY 0.5 the height runs 0.55, 0.6, 0.55, 0.5, and
    // the last step also brings the bin upright.
    constexpr Step kSteps[] = {{1.1f, -2}, {1.2f, 0}, {1.1f, 2}, {1, 0}};
    std::vector<eng::ActionPtr> steps;
    for (const Step& step : kSteps)
        steps.push_back(eng::Spawn::create(
            eng::ScaleTo::create(0.2f, layout.ratioX, step.height * layout.ratioY),
            eng::RotateTo::create(0.2f, step.degrees)));
    return eng::Sequence::create(std::move(steps));
}

}  // namespace

void Litter::pickUp(Room& room, eng::Vec2 point) const {
    for (int i = 1; i <= count; ++i) {
        if (state[i] != kToolAtRest || !inside(piece[i], point)) continue;
        playEffectOnce(kLitterPickUpSound);
        state[i] = kToolInHand;
        room.lockTouches();
    }
}

bool Litter::drag(Room& room, eng::Vec2 point) const {
    bool last = false;
    eng::Sprite* catcher = rule.catches == Catches::Front ? binFront : binBack;
    for (int i = 1; i <= count; ++i) {
        if (state[i] != kToolInHand) continue;
        piece[i]->setPosition(point);
        // drop stands first in the test so that it runs for each held piece that meets the bin;
        // with last in front, a true value would skip it.
        if (meets(piece[i], catcher)) last = drop(room, i) || last;
    }
    return last;
}

bool Litter::drop(Room& room, int i) const {
    const ScreenLayout& layout = room.screenLayout();
    eng::Sprite* const halves[] = {rule.catches == Catches::Front ? binFront : binBack,
                                   rule.catches == Catches::Front ? binBack : binFront};
    eng::Sprite* item = piece[i];
    playEffectOnce(kLitterInBinSound);
    state[i] = kLitterInBin;
    hint->stopAllActions();
    hint->setVisible(false);
    ++*binned;
    // One below the front half, so that half covers the piece as it falls.
    item->setLocalZOrder(binFront->getLocalZOrder() - 1);
    item->setPosition(room.at(rule.mouth));
    // The jump has no offset: the piece rises 100, comes back to the mouth and is hidden there,
    // while the spin fills the same 0.7 s.
    item->runAction(eng::Sequence::create(eng::JumpBy::create(kDropSeconds, {0, 0}, 100, 1),
                                          eng::Hide::create()));
    item->runAction(eng::RotateBy::create(kDropSeconds, 360));
    for (eng::Sprite* half : halves) half->runAction(binBounce(layout));
    room.burst(kBinParticles, item->getPosition());
    room.scheduleOnce([&room](float e) { room.Appreciation_Sound(e); }, kDropSeconds,
                      "Appreciation_Sound");
    room.scheduleOnce([&room](float e) { room.Touch_Method(e); }, kDropSeconds, "Touch_Method");
    // With five pieces, the fifth drop brings the counter to 5 and it is then moved on to 6, which
    // sets a finished bin apart from a count still running.
    if (*binned != count) return false;
    *binned = count + 1;
    // The 1 s wait outlasts the 0.8 s bounce, so the halves are still when they slide off.
    for (eng::Sprite* half : halves)
        half->runAction(
            after(1.0f, easedMove(0.5f, {rule.leaveX * layout.ratioX, half->getPositionY()})));
    return true;
}

void Litter::release(Room& room) const {
    for (int i = 1; i <= count; ++i) {
        // A piece dropped during the last move is already marked as in the bin and is passed over
        // here.
        if (state[i] != kToolInHand) continue;
        returnTool(state[i], piece[i], home[i]);
        room.scheduleOnce([&room](float e) { room.Touch_Method(e); }, kToolReturnSeconds,
                          "Touch_Method");
    }
}
