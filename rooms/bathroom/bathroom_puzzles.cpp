// The mirror and pipe pop-ups: a tap opens each, then its pieces are dragged from the panel
// onto their places. The mirror's crack and the pipe's hint carry the open mark once their
// pop-up has opened; the thumbs answer only then.

#include "rooms/bathroom/bathroom_cleaning_view.h"
#include "rooms/bathroom/bathroom_layout.h"
#include "rooms/bathroom/bathroom_sounds.h"
#include "rooms/kit/room_kit.h"

using namespace bathroom;

namespace {

// For ever: from the panel to a target, hidden back again.
eng::ActionPtr panelHint(eng::Vec2 from, eng::Vec2 to) {
    return eng::RepeatForever::create(eng::Sequence::create(
        eng::Show::create(), eng::MoveTo::create(0.5f, to), eng::DelayTime::create(0.5f),
        eng::Hide::create(), eng::MoveTo::create(0.5f, from), eng::DelayTime::create(0.5f)));
}

}  // namespace

PuzzlePopup BathRoom_Cleaning_View::mirrorPuzzle() {
    return {.thumb = nodes.mirrorThumb,
            .piece = nodes.mirrorPiece,
            .state = mirrorPieceState,
            .home = mirrorPieceHome,
            .target = kMirrorTarget,
            .hint = nodes.mirrorPanelPointer,
            .openMark = nodes.mirrorCrack,
            .count = kMirrorPieceCount,
            .reach = kPlaceReach};
}

PuzzlePopup BathRoom_Cleaning_View::pipePuzzle() {
    return {.thumb = nodes.pipeThumb,
            .piece = nodes.pipePiece,
            .state = pipePieceState,
            .home = pipePieceHome,
            .target = kPipeTarget,
            .hint = nodes.pipePanelPointer,
            .openMark = nodes.pipePointer,
            .count = kPipePieceCount,
            .reach = kPlaceReach};
}

void BathRoom_Cleaning_View::tapMirror(eng::Vec2 p) {
    if (!nodes.mirrorPointer->isVisible() || !inside(nodes.mirrorCrack, p)) return;
    // From now on the level and more buttons are drawn above every pop-up.
    header.raiseAbove(nodes.tubPopup);
    lockTouches();
    playEffectOnce(kPopupOnSound);
    markOpened(nodes.mirrorCrack);
    nodes.mirrorPointer->stopAllActions();
    nodes.mirrorPointer->setVisible(false);
    nodes.mirrorPopup->runAction(growOpen({.scale = s(), .glide = PopupGlide::BackInOut}));
    SCHEDULE_ONCE(Touch_Method, 0.5f);
    SCHEDULE_ONCE(Mirror_Move_Indication_Method, 0.5f);
}

void BathRoom_Cleaning_View::tapPipe(eng::Vec2 p) {
    if (!nodes.pipePointer->isVisible() || !inside(nodes.pipeHit, p)) return;
    lockTouches();
    playEffectOnce(kPopupOnSound);
    markOpened(nodes.pipePointer);
    nodes.pipePointer->stopAllActions();
    nodes.pipePointer->setVisible(false);
    nodes.pipePopup->runAction(growOpen({.scale = s(), .glide = PopupGlide::BackInOut}));
    SCHEDULE_ONCE(Touch_Method, 0.5f);
    SCHEDULE_ONCE(Pipe_Move_Indication_Method, 0.5f);
}

void BathRoom_Cleaning_View::pickUpPieces(const PuzzlePopup& puzzle, eng::Vec2 p) {
    if (puzzle.pickUp(p)) lockTouches();
}

void BathRoom_Cleaning_View::releasePieces(const PuzzlePopup& puzzle) {
    if (puzzle.releaseAll()) SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}

void BathRoom_Cleaning_View::dragMirrorPieces(eng::Vec2 p) {
    const PuzzlePopup mirror = mirrorPuzzle();
    for (int i = kMirrorPieceCount; i >= 1; --i) {
        if (!mirror.drag(i, p)) continue;
        mirror.place(i, *this);
        SCHEDULE_ONCE(Touch_Method, 0.5f);
        SCHEDULE_ONCE(Appreciation_Sound, 0.5f);
        SCHEDULE_ONCE(Mirror_Cmpl, 0.5f);
    }
}

void BathRoom_Cleaning_View::dragPipePieces(eng::Vec2 p) {
    const PuzzlePopup pipe = pipePuzzle();
    for (int i = 1; i <= kPipePieceCount; ++i) {
        if (!pipe.drag(i, p)) continue;
        pipe.place(i, *this);
        // The first two pieces placed bring the other two thumbs spinning in.
        if (i <= 2 && pipePieceState[1] == kPiecePlaced && pipePieceState[2] == kPiecePlaced)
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
bool BathRoom_Cleaning_View::finishPuzzle(const PuzzlePopup& puzzle, eng::Layer* popup,
                                          eng::Vec2 popupHome, eng::Node* nextHint,
                                          float nextHintAfter) {
    if (!puzzle.finish(*this)) return false;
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
    if (sparkle && pipePieceState[1] != kPieceInPanel)
        sparkle->setPosition(nodes.pipeHit->getPosition());
}
