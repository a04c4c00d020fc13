// The mirror and pipe pop-ups: a tap opens each, then its pieces are dragged from the panel
// onto their places. The mirror's crack and the pipe's hint keep opacity 250 once their pop-up
// has opened; the thumbs answer only then.

#include "rooms/bathroom_actions.h"
#include "rooms/bathroom_cleaning_view.h"
#include "rooms/bathroom_hit_test.h"
#include "rooms/bathroom_layout.h"
#include "rooms/bathroom_sounds.h"
#include "rooms/room_kit.h"

namespace {

constexpr int kPopupOpened = 250;

bool withinReach(eng::Vec2 at, eng::Vec2 target) {
    return at.x >= target.x - kPlaceReach && at.x <= target.x + kPlaceReach &&
           at.y >= target.y - kPlaceReach && at.y <= target.y + kPlaceReach;
}

// For ever: from the panel to a target, hidden back again.
eng::ActionPtr panelHint(eng::Vec2 from, eng::Vec2 to) {
    return eng::RepeatForever::create(eng::Sequence::create(
        eng::Show::create(), eng::MoveTo::create(0.5f, to), eng::DelayTime::create(0.5f),
        eng::Hide::create(), eng::MoveTo::create(0.5f, from), eng::DelayTime::create(0.5f)));
}

}  // namespace

BathRoom_Cleaning_View::Puzzle BathRoom_Cleaning_View::mirrorPuzzle() {
    return {nodes.mirrorThumb, nodes.mirrorPiece,        mirrorPieceState,  mirrorPieceHome,
            kMirrorTarget,     nodes.mirrorPanelPointer, nodes.mirrorCrack, kMirrorPieceCount};
}

BathRoom_Cleaning_View::Puzzle BathRoom_Cleaning_View::pipePuzzle() {
    return {nodes.pipeThumb, nodes.pipePiece,        pipePieceState,    pipePieceHome,
            kPipeTarget,     nodes.pipePanelPointer, nodes.pipePointer, kPipePieceCount};
}

// It grows out of what was tapped: to the canvas corner and full scale in 0.5 s.
void BathRoom_Cleaning_View::openPopup(eng::Layer* popup) {
    popup->runAction(easedMove(0.5f, {0, 0}));
    popup->runAction(eng::ScaleTo::create(0.5f, s()));
}

void BathRoom_Cleaning_View::closePopup(eng::Layer* popup, eng::Vec2 home) {
    popup->runAction(after(0.6f, easedMove(0.5f, home)));
    popup->runAction(after(0.6f, eng::EaseBackInOut(eng::ScaleTo::create(0.5f, 0))));
}

void BathRoom_Cleaning_View::tapMirror(eng::Vec2 p) {
    if (!nodes.mirrorPointer->isVisible() || !inside(nodes.mirrorCrack, p)) return;
    // From now on the level and more buttons are drawn above every pop-up.
    const int aboveThePopups = nodes.tubPopup->getLocalZOrder() + 1;
    header.levelButton->setLocalZOrder(aboveThePopups);
    header.moreButton->setLocalZOrder(aboveThePopups);
    touchLock = 1;
    playEffectOnce(kPopupOnSound);
    nodes.mirrorCrack->setOpacity(kPopupOpened);
    nodes.mirrorPointer->stopAllActions();
    nodes.mirrorPointer->setVisible(false);
    openPopup(nodes.mirrorPopup);
    SCHEDULE_ONCE(Touch_Method, 0.5f);
    SCHEDULE_ONCE(Mirror_Move_Indication_Method, 0.5f);
}

void BathRoom_Cleaning_View::tapPipe(eng::Vec2 p) {
    if (!nodes.pipePointer->isVisible() || !inside(nodes.pipeHit, p)) return;
    touchLock = 1;
    playEffectOnce(kPopupOnSound);
    nodes.pipePointer->setOpacity(kPopupOpened);
    nodes.pipePointer->stopAllActions();
    nodes.pipePointer->setVisible(false);
    openPopup(nodes.pipePopup);
    SCHEDULE_ONCE(Touch_Method, 0.5f);
    SCHEDULE_ONCE(Pipe_Move_Indication_Method, 0.5f);
}

// The held piece stands where its thumb was; the thumb hides.
void BathRoom_Cleaning_View::pickUpPieces(const Puzzle& puzzle, eng::Vec2 p) {
    if (puzzle.openMark->getOpacity() != kPopupOpened) return;
    for (int i = 1; i <= puzzle.count; ++i) {
        if (puzzle.state[i] != 0 || !inside(puzzle.thumb[i], p)) continue;
        playEffectOnce(kPickUpSound);
        puzzle.state[i] = 1;
        touchLock = 1;
        puzzle.piece[i]->setVisible(true);
        puzzle.thumb[i]->setVisible(false);
    }
}

// The reach is measured in design units as they stand; the target is scaled where a node goes.
bool BathRoom_Cleaning_View::dragPiece(const Puzzle& puzzle, int i, eng::Vec2 p) {
    if (puzzle.state[i] != 1) return false;
    puzzle.piece[i]->setPosition(p);
    return withinReach(puzzle.piece[i]->getPosition(), puzzle.target[i]);
}

void BathRoom_Cleaning_View::placePiece(const Puzzle& puzzle, int i) {
    const eng::Vec2 target = at(puzzle.target[i]);
    playEffectOnce(kPiecePlacedSound);
    puzzle.state[i] = 2;
    // The panel hint has done its job with the first piece placed.
    puzzle.hint->stopAllActions();
    puzzle.hint->setVisible(false);
    puzzle.hint->setPosition(kHintParked);
    burst(kPlacedParticles, target);
    puzzle.piece[i]->runAction(eng::Spawn::create(eng::JumpTo::create(0.5f, target, 100, 1),
                                                  eng::RotateBy::create(0.5f, 360)));
}

void BathRoom_Cleaning_View::releasePieces(const Puzzle& puzzle) {
    for (int i = 1; i <= puzzle.count; ++i) {
        if (puzzle.state[i] != 1) continue;
        playEffectOnce(kReturnToolSound);
        puzzle.state[i] = 0;
        puzzle.piece[i]->runAction(eng::Sequence::create(
            easedMove(kToolReturnSeconds, puzzle.home[i]), eng::Hide::create()));
        puzzle.thumb[i]->runAction(showAfter(kToolReturnSeconds));
        SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
    }
}

void BathRoom_Cleaning_View::dragMirrorPieces(eng::Vec2 p) {
    const Puzzle mirror = mirrorPuzzle();
    for (int i = kMirrorPieceCount; i >= 1; --i) {
        if (!dragPiece(mirror, i, p)) continue;
        placePiece(mirror, i);
        SCHEDULE_ONCE(Touch_Method, 0.5f);
        SCHEDULE_ONCE(Appreciation_Sound, 0.5f);
        SCHEDULE_ONCE(Mirror_Cmpl, 0.5f);
    }
}

void BathRoom_Cleaning_View::dragPipePieces(eng::Vec2 p) {
    const Puzzle pipe = pipePuzzle();
    for (int i = 1; i <= kPipePieceCount; ++i) {
        if (!dragPiece(pipe, i, p)) continue;
        placePiece(pipe, i);
        // The first two pieces placed bring the other two thumbs spinning in.
        if (i <= 2 && pipePieceState[1] == 2 && pipePieceState[2] == 2)
            for (int later = 3; later <= kPipePieceCount; ++later)
                nodes.pipeThumb[later]->runAction(
                    after(0.5f, eng::Spawn::create(eng::RotateBy::create(0.5f, 360),
                                                   eng::ScaleTo::create(0.5f, s()))));
        SCHEDULE_ONCE(Touch_Method, 0.5f);
        SCHEDULE_ONCE(Appreciation_Sound, 0.5f);
        SCHEDULE_ONCE(Pipe_Cmpl, 0.5f);
    }
}

void BathRoom_Cleaning_View::Mirror_Move_Indication_Method(float /*elapsed*/) {
    nodes.mirrorPanelPointer->runAction(panelHint(at(kMirrorHintFrom), at(kMirrorHintTo)));
}

void BathRoom_Cleaning_View::Pipe_Move_Indication_Method(float /*elapsed*/) {
    nodes.pipePanelPointer->runAction(panelHint(at(kPipeHintFrom), at(kPipeHintTo)));
}

// Runs once however many placings asked for it, and only when every piece is in.
bool BathRoom_Cleaning_View::finishPuzzle(const Puzzle& puzzle, eng::Layer* popup,
                                          eng::Vec2 popupHome, eng::Node* nextHint,
                                          float nextHintAfter) {
    for (int i = 1; i <= puzzle.count; ++i)
        if (puzzle.state[i] != 2) return false;
    puzzle.state[1] = 3;
    burst(kPopupDoneParticles, background->getPosition());
    closePopup(popup, at(popupHome));
    nextHint->runAction(showAfter(nextHintAfter));
    SCHEDULE_ONCE(Popup_Close_Sound, 0.6f);
    SCHEDULE_ONCE(Mirror_Clean_Method, 1.1f);
    return true;
}

void BathRoom_Cleaning_View::Mirror_Cmpl(float /*elapsed*/) {
    // The room's mirror now shows whole.
    if (finishPuzzle(mirrorPuzzle(), nodes.mirrorPopup, kMirrorPopupAt, nodes.pipePointer, 1.3f))
        nodes.mirrorCrack->setVisible(false);
}

void BathRoom_Cleaning_View::Pipe_Cmpl(float /*elapsed*/) {
    finishPuzzle(pipePuzzle(), nodes.pipePopup, kPipePopupAt, nodes.tubPointer, 1.1f);
}

// Sparkles on the mirror after its puzzle, on the pipe after the pipe's.
void BathRoom_Cleaning_View::Mirror_Clean_Method(float /*elapsed*/) {
    playEffectOnce(kMendedSound);
    eng::ParticleSystem* sparkle = burst(kCleanParticles, nodes.mirrorCrack->getPosition());
    if (sparkle && pipePieceState[1] != 0) sparkle->setPosition(nodes.pipeHit->getPosition());
}
