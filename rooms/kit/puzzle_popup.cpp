/*
 * Runs a drag puzzle over arrays it only points to, so its const methods still change piece states
 * and sprites. The state decides which step answers a piece: pickUp() takes those in the panel,
 * drag() and releaseAll() act on held ones. place() tests no state itself and is meant to follow a
 * drag() that returned true.
 */
#include "rooms/kit/puzzle_popup.h"

#include "rooms/kit/hit_test.h"
#include "rooms/kit/marks.h"
#include "rooms/kit/pointer_hint.h"
#include "rooms/kit/room.h"
#include "rooms/kit/room_actions.h"
#include "rooms/kit/room_sounds.h"
#include "rooms/kit/tool_handling.h"

namespace {

// Each axis is tested apart: with reach 30, a target {300, 200} accepts {330, 230}, though that is
// about 42 away.
bool withinReach(eng::Vec2 at, eng::Vec2 target, float reach) {
    return at.x >= target.x - reach && at.x <= target.x + reach && at.y >= target.y - reach &&
           at.y <= target.y + reach;
}

}  // namespace

bool PuzzlePopup::isOpen() const {
    return !openMark || isMarkedOpened(openMark);
}

bool PuzzlePopup::pickUp(eng::Vec2 point) const {
    if (!isOpen()) return false;
    bool taken = false;
    for (int i = 1; i <= count; ++i) {
        if (state[i] != kPieceInPanel || !inside(thumb[i], point)) continue;
        playEffectOnce(pickUpSound);
        state[i] = kPieceHeld;
        taken = true;
        piece[i]->setVisible(true);
        thumb[i]->setVisible(false);
        if (heldZ) piece[i]->setLocalZOrder(0);
    }
    return taken;
}

// The reach is measured in design units as they stand; the target is scaled where a node goes.
bool PuzzlePopup::drag(int i, eng::Vec2 point) const {
    if (state[i] != kPieceHeld) return false;
    piece[i]->setPosition(point);
    if (heldZ) piece[i]->setLocalZOrder(*heldZ);
    return withinReach(piece[i]->getPosition(), target[i], reach);
}

void PuzzlePopup::place(int i, Room& room) const {
    eng::Sprite* placed = piece[i];
    const eng::Vec2 to = room.at(target[i]);
    playEffectOnce(kPiecePlacedSound);
    // No longer held, so later moves and releaseAll() pass this piece by.
    state[i] = kPiecePlaced;
    if (hint) parkHint(hint);
    if (heldZ) placed->setLocalZOrder(0);
    // Copied, so that a delayed burst needs nothing from the puzzle; the room it refers to also
    // runs the delay.
    const PlacedSparkle glow = sparkle;
    auto burst = [&room, glow, to] {
        eng::ParticleSystem* particles = room.burst(glow.file, to);
        if (particles && glow.z) particles->setLocalZOrder(*glow.z);
    };
    if (glow.after == 0)
        burst();
    else
        room.runAction(after(glow.after, eng::CallFunc::create(burst)));
    if (landing == Landing::SpinOnto) {
        placed->runAction(eng::Spawn::create(eng::JumpTo::create(0.5f, to, 100, 1),
                                             eng::RotateBy::create(0.5f, 360)));
    } else {
        // The jump has no net shift and ends where it began, so the piece must stand on its target
        // first.
        placed->setPosition(to);
        placed->runAction(eng::JumpBy::create(0.5f, {0, 0}, 100, 1));
    }
}

bool PuzzlePopup::releaseAll() const {
    bool released = false;
    for (int i = 1; i <= count; ++i) {
        if (state[i] != kPieceHeld) continue;
        playEffectOnce(kReturnToolSound);
        // The state changes at once, while the piece is still flying and its thumb still hidden.
        state[i] = kPieceInPanel;
        released = true;
        piece[i]->runAction(
            eng::Sequence::create(easedMove(kToolReturnSeconds, home[i]), eng::Hide::create()));
        thumb[i]->runAction(showAfter(kToolReturnSeconds));
    }
    return released;
}

bool PuzzlePopup::allPlaced() const {
    for (int i = 1; i <= count; ++i)
        if (state[i] != kPiecePlaced) return false;
    return true;
}

bool PuzzlePopup::finish(Room& room) const {
    if (!allPlaced()) return false;
    // Takes the first piece out of kPiecePlaced, so allPlaced() fails from now on and a second
    // call returns before the burst.
    state[1] = kPuzzleDone;
    room.burst(kPopupDoneParticles, room.screenLayout().centre());
    return true;
}

void closePopup(eng::Layer* popup, eng::Vec2 home) {
    // Two actions side by side with equal waits and lengths, so the move and the shrinking both
    // end at 1.1 s.
    popup->runAction(after(0.6f, easedMove(0.5f, home)));
    popup->runAction(after(0.6f, eng::EaseBackInOut(eng::ScaleTo::create(0.5f, 0))));
}
