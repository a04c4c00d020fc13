#pragma once
// The garden: litter into a bin, then the slide, the flower pot and the car in pop-ups. The first
// room of the chain; its next button opens the bedroom.
//
// The tasks come in one order, kept by which hint shows: the litter (the bin slides in), the
// slide puzzle, the flower pots (wilted flowers out, fresh ones in), the car wash (brush,
// shower, towel, spray). Set-up, the touch order and the timed members are in
// garden_clean_view.cpp, the litter and the pop-ups' opening in garden_litter.cpp, the slide in
// garden_slide.cpp, the pots in garden_pots.cpp and the car wash in garden_car_wash.cpp.
//
// Nodes by name (arrays count from 1), as the scene dump and the tests find them:
//   garden      background, car, houseFront, levelButton, moreButton, nextButton, dirtyPot,
//               brokenSlide, litter[1..7], binBack, binFront, litterHint, slideHint,
//               slidePopup, slidePicture, potHint, potPopup, carHint, carPopup
//   slidePopup  slideBackdrop, slidePanel, slideTray, slideShadow, trayPiece[1..5],
//               slidePiece[1..5]
//   potPopup    potBackdrop, potPanel, potTray, pot[1..3], wiltedFlower[1..3], tapHint,
//               flowerThumb[1..3], freshFlower[1..3], plantTarget[1..3], potPointer[1..3],
//               flowerHint
//   carPopup    carBackdrop, carPanel, carTray, carBack, tyre, carFront, scratch[1..8],
//               scratchPointer[1..8], carDirt, waterDrop[1..19], bubble[1..14], brushThumb,
//               showerThumb, towelThumb, sprayThumb, brush, shower, nozzle, showerJet, towel,
//               spray, sprayJet
// State fields in the dump: touchLock, dustState[1..7], dustInBin, pieceState[1..5],
// flowerState[1..3], brushState, showerState, towelState, sprayState, bubblesBrushed,
// bubblesRinsed, dropsWiped, scratchesSprayed, brushSoundId, towelSoundId.

#include <functional>

#include "engine/scene.h"
#include "rooms/garden/garden_nodes.h"
#include "rooms/kit/hand_tool.h"
#include "rooms/kit/litter.h"
#include "rooms/kit/puzzle_popup.h"
#include "rooms/kit/room.h"

class Garden_Clean_View : public Room {
  public:
    static constexpr const char* kScreenName = "Garden_Clean_View";
    static eng::Scene* createScene();
    static Garden_Clean_View* create();

    Garden_Clean_View();
    bool init() override;

    // Timed member, scheduled by name; it ignores the elapsed time it is given.
    void Water_Drop_Show(float elapsed);

  protected:
    ~Garden_Clean_View() override;

  private:
    void touchBegan(eng::Vec2 point) override;
    void touchMoved(eng::Vec2 point) override;
    void touchEnded(eng::Vec2 point) override;

    // A pop-up is on screen only at its full scale and gone only at 0.
    bool isOpen(const eng::Layer* popup) const;
    // `step` after `seconds`, run by the room's own layer.
    void later(float seconds, std::function<void()> step);
    // A step's sparkles, drawn above every pop-up so that they show over the one the step
    // belongs to.
    void stepBurst(const char* file, eng::Vec2 where);
    // A pop-up grows from where it sits onto the canvas.
    void openPopup(eng::Layer* popup);
    // After `wait`, it shrinks back onto `home` (design units).
    void closePopup(eng::Layer* popup, float wait, eng::Vec2 home);
    // Something let go short: "return_tool.mp3", back at rest, home (points) in 0.5 s and
    // hidden there, its card or tray place shown again as it lands, touches unlocked then.
    void backToTray(int& state, eng::Sprite* held, eng::Vec2 home, eng::Sprite* card);

    // The litter and the bin.
    void startBin();
    Litter litter();
    void announceSlide();
    // Taps that open the pop-ups.
    void tapSlide(eng::Vec2 p);
    void tapPot(eng::Vec2 p);
    void tapCar(eng::Vec2 p);

    // The slide puzzle.
    PuzzlePopup slidePuzzle();
    void dragSlidePieces(eng::Vec2 p);
    void finishSlide(const PuzzlePopup& slide, int lastPlaced);

    // The flower pots.
    void tapWiltedFlowers(eng::Vec2 p);
    void pickUpFreshFlowers(eng::Vec2 p);
    void dragFreshFlowers(eng::Vec2 p);
    void plantFlower(int i);
    void finishPots();
    void releaseFreshFlowers();

    // The car wash: pick-ups in the order spray, towel, shower, brush.
    void pickUpCarTools(eng::Vec2 p);
    void dragCarTools(eng::Vec2 p);
    void brushBubbles();
    void rinseBubbles();
    void wipeDrops();
    void sprayScratches();
    // Common to the four tools' finishes: the tool home and hidden, its card dimmed, the next
    // card (if any) bright, and the hand-over's sparkles.
    void finishCarTool(HandTool& tool, eng::Sprite* node, eng::Vec2 home, eng::Sprite* card,
                       eng::Sprite* nextCard);
    void releaseCarTools();

    GardenNodes nodes;
    // The car in the garden, one of the backdrops: the car task's tap target.
    eng::Sprite* car = nullptr;

    // Where litter, slide pieces and fresh flowers let go short fly back to, in points.
    eng::Vec2 dustHome[GardenNodes::kLitter + 1] = {};
    eng::Vec2 slidePieceHome[GardenNodes::kSlidePieces + 1] = {};
    eng::Vec2 flowerHome[GardenNodes::kFlowers + 1] = {};

    // State; the arrays count from 1.
    int dustState[GardenNodes::kLitter + 1] = {};
    int dustInBin = 0;
    int pieceState[GardenNodes::kSlidePieces + 1] = {};
    int flowerState[GardenNodes::kFlowers + 1] = {};
    HandTool brush;
    HandTool shower;
    HandTool towel;
    HandTool spray;
    int bubblesBrushed = 0;
    int bubblesRinsed = 0;
    int dropsWiped = 0;
    int scratchesSprayed = 0;
};
