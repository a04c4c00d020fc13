#pragma once
// A puzzle pop-up: a panel of thumbs, one piece per thumb to drag onto its target in the
// pop-up, and (if it has one) a panel hint until the first piece is placed. With an open mark
// (a node of the room carrying kPopupOpenedOpacity once the pop-up has opened) the thumbs answer
// only then; without one the room offers touches only while its pop-up is open. Arrays count
// from 1, as the image names do.
//
// Taking a thumb shows its piece there and hides the thumb; a piece dragged within `reach`
// design units of its target (the square, edges included) is placed: it lands on the target
// with the puzzle's landing and sparkle. A piece let go short flies back to its thumb and
// hides, and the thumb shows again when it lands.

#include <optional>

#include "engine/layer.h"
#include "engine/sprite.h"
#include "rooms/kit/room_sounds.h"

class Room;

// The states of one piece; the first piece's goes on to kPuzzleDone when the pop-up closes.
inline constexpr int kPieceInPanel = 0;
inline constexpr int kPieceHeld = 1;
inline constexpr int kPiecePlaced = 2;
inline constexpr int kPuzzleDone = 3;

// How a placed piece lands: jumping onto its target with a spin, or put on its target and
// hopping once there.
enum class Landing { SpinOnto, HopInPlace };

// The particles over a placed piece: at once or a little later, at the default z or above.
struct PlacedSparkle {
    const char* file = kPlacedParticles;
    float after = 0;
    std::optional<int> z{};
};

struct PuzzlePopup {
    eng::Sprite* const* thumb;
    eng::Sprite* const* piece;
    int* state;
    const eng::Vec2* home;      // points: where a piece let go short flies back to
    const eng::Vec2* target;    // design units
    eng::Sprite* hint;          // the panel hint, gone with the first piece placed; or none
    const eng::Node* openMark;  // or none: the room checks that its pop-up is open
    int count;
    float reach = 30;
    const char* pickUpSound = kPickUpSound;
    // Drawn this high while dragged, and at 0 when taken and placed; unset: left as it is.
    std::optional<int> heldZ{};
    Landing landing = Landing::SpinOnto;
    PlacedSparkle sparkle{};

    bool isOpen() const;
    // Every thumb under the finger is taken; true when one was (the room locks touches).
    bool pickUp(eng::Vec2 point) const;
    // Piece i follows the finger if held; true when that brought it within reach.
    bool drag(int i, eng::Vec2 point) const;
    // Piece i onto its target, with its chime, landing and sparkle.
    void place(int i, Room& room) const;
    // Every held piece flies back; true when one did (the room lifts its lock after 0.5 s).
    bool releaseAll() const;
    bool allPlaced() const;
    // Once every piece is placed, the first time only: marks the puzzle done, sparkles over the
    // room and returns true.
    bool finish(Room& room) const;
};

// A puzzle pop-up opens with growOpen, its move eased back-in-out; after 0.6 s it shrinks back onto
// `home` (points) in 0.5 s.
void closePopup(eng::Layer* popup, eng::Vec2 home);
