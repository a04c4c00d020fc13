// The slide puzzle: five pieces from the tray onto the slide's silhouette. A piece snaps in
// while the finger is still down, once its centre is within reach of its place; placing the
// top piece mends the slide in the garden at once.

#include "rooms/garden_clean_view.h"
#include "rooms/garden_layout.h"
#include "rooms/garden_sounds.h"
#include "rooms/room_kit.h"

using namespace garden;

namespace {

// Held pieces are drawn above the rest of the pop-up.
constexpr int kHeldZ = 20;

// Compared with the piece's position as it stands, not scaled by the ratios.
bool withinSnap(eng::Vec2 piece, eng::Vec2 place) {
    return piece.x >= place.x - kSlideSnapReach && piece.x <= place.x + kSlideSnapReach &&
           piece.y >= place.y - kSlideSnapReach && piece.y <= place.y + kSlideSnapReach;
}

}  // namespace

void Garden_Clean_View::pickUpSlidePieces(eng::Vec2 p) {
    for (int i = 1; i <= kSlidePieceCount; ++i) {
        if (pieceState[i] != kPieceInPanel || !inside(nodes.trayPiece[i], p)) continue;
        playEffectOnce(kLitterPickUpSound);
        pieceState[i] = kPieceHeld;
        lockTouches();
        nodes.trayPiece[i]->setVisible(false);
        nodes.slidePiece[i]->setVisible(true);
        nodes.slidePiece[i]->setLocalZOrder(0);
    }
}

void Garden_Clean_View::dragSlidePieces(eng::Vec2 p) {
    for (int i = 1; i <= kSlidePieceCount; ++i) {
        if (pieceState[i] != kPieceHeld) continue;
        nodes.slidePiece[i]->setPosition(p);
        nodes.slidePiece[i]->setLocalZOrder(kHeldZ);
        if (withinSnap(nodes.slidePiece[i]->getPosition(), kSlidePlace[i])) placeSlidePiece(i);
    }
}

void Garden_Clean_View::placeSlidePiece(int i) {
    eng::Sprite* piece = nodes.slidePiece[i];
    const eng::Vec2 place = at(kSlidePlace[i]);
    playEffectOnce(kPiecePlacedSound);
    pieceState[i] = kPiecePlaced;
    piece->setLocalZOrder(0);
    piece->setPosition(place);
    piece->runAction(eng::JumpBy::create(0.5f, {0, 0}, 100, 1));
    if (i == kSlideTopPiece) nodes.slidePicture->setVisible(true);
    later(0.5f, [this, place] { stepBurst(kFlowerParticles, place); });
    finishSlide(i);
    SCHEDULE_ONCE(Appreciation_Sound, 0.5f);
    SCHEDULE_ONCE(Touch_Method, 0.5f);
}

// Once all five are in: the pot is next, the broken slide goes and the pop-up closes.
void Garden_Clean_View::finishSlide(int lastPlaced) {
    for (int i = 1; i <= kSlidePieceCount; ++i)
        if (pieceState[i] != kPiecePlaced) return;
    nodes.potHint->runAction(showAfter(1.5f));
    nodes.brokenSlide->setVisible(false);
    pieceState[1] = kPuzzleDone;
    closePopup(nodes.slidePopup, 1.0f, kSlidePopupAt);
    const char* shine = lastPlaced == kSlideTopPiece ? kSlideShineParticles : kPlacedParticles;
    later(1.5f, [this, shine] {
        playEffectOnce(kChangeSound);
        stepBurst(shine, nodes.brokenSlide->getPosition());
    });
}

void Garden_Clean_View::releaseSlidePieces() {
    for (int i = 1; i <= kSlidePieceCount; ++i)
        if (pieceState[i] == kPieceHeld)
            backToTray(pieceState[i], nodes.slidePiece[i], nodes.trayPiece[i]->getPosition(),
                       nodes.trayPiece[i]);
}
