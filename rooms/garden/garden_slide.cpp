// The slide puzzle: five pieces from the tray onto the slide's silhouette. A piece snaps in
// while the finger is still down, once its centre is within reach of its place; placing the
// top piece mends the slide in the garden at once.

#include "rooms/garden/garden_clean_view.h"
#include "rooms/garden/garden_layout.h"
#include "rooms/garden/garden_sounds.h"
#include "rooms/kit/room_kit.h"

using namespace garden;

namespace {

// Held pieces are drawn above the rest of the pop-up.
constexpr int kHeldZ = 20;

}  // namespace

// The window is compared with the piece's position as it stands, not scaled by the ratios; a
// piece hops where it snaps, and its sparkle follows as the hop ends. The room takes pieces
// only while the pop-up is open.
PuzzlePopup Garden_Clean_View::slidePuzzle() {
    return {.thumb = nodes.trayPiece,
            .piece = nodes.slidePiece,
            .state = pieceState,
            .home = slidePieceHome,
            .target = kSlidePlace,
            .hint = nullptr,
            .openMark = nullptr,
            .count = kSlidePieceCount,
            .reach = kSlideSnapReach,
            .pickUpSound = kLitterPickUpSound,
            .heldZ = kHeldZ,
            .landing = Landing::HopInPlace,
            .sparkle = {.file = kFlowerParticles, .after = 0.5f, .z = kAbovePopupsZ}};
}

void Garden_Clean_View::dragSlidePieces(eng::Vec2 p) {
    const PuzzlePopup slide = slidePuzzle();
    for (int i = 1; i <= kSlidePieceCount; ++i) {
        if (!slide.drag(i, p)) continue;
        slide.place(i, *this);
        if (i == kSlideTopPiece) nodes.slidePicture->setVisible(true);
        finishSlide(slide, i);
        SCHEDULE_ONCE(Appreciation_Sound, 0.5f);
        SCHEDULE_ONCE(Touch_Method, 0.5f);
    }
}

// Once all five are in: the pot is next, the broken slide goes and the pop-up closes.
void Garden_Clean_View::finishSlide(const PuzzlePopup& slide, int lastPlaced) {
    if (!slide.allPlaced()) return;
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
