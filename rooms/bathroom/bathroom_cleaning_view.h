#pragma once
// The bathroom: loose items, mop and towel, then the mirror, pipe and tub pop-ups. Its next
// button opens hand care.
//
// The tasks come in one order only, kept by where the tools wait and which hints show: items
// 1 to 4, the puddles, the tub stain, the mirror puzzle, the pipe puzzle, then in the tub the
// drain, the germs, the dirt and the refill. Set-up and the touch order are in
// bathroom_cleaning_view.cpp, the items, mop and towel in bathroom_room_tasks.cpp, the puzzles
// in bathroom_puzzles.cpp and the tub in bathroom_tub.cpp.

#include "engine/scene.h"
#include "rooms/bathroom/bathroom_nodes.h"
#include "rooms/kit/hand_tool.h"
#include "rooms/kit/puzzle_popup.h"
#include "rooms/kit/room.h"

class BathRoom_Cleaning_View : public Room {
  public:
    static constexpr const char* kScreenName = "BathRoom_Cleaning_View";
    static eng::Scene* createScene();
    static BathRoom_Cleaning_View* create();

    BathRoom_Cleaning_View();
    bool init() override;

    // The bathroom's own timed members, scheduled by name; each ignores the elapsed time.
    void Popup_Close_Sound(float elapsed);
    void Mirror_Cmpl(float elapsed);
    void Pipe_Cmpl(float elapsed);
    void Mirror_Clean_Method(float elapsed);
    void Mirror_Move_Indication_Method(float elapsed);
    void Pipe_Move_Indication_Method(float elapsed);
    void Spray_Pointer_Move_Method(float elapsed);
    void Green_Dust_Pointer_Move_Method(float elapsed);
    void Water_Scale_Zero_Particle(float elapsed);

  protected:
    ~BathRoom_Cleaning_View() override;

  private:
    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;

    // The items, the mop and the towel.
    void pickUpItems(eng::Vec2 p);
    void dragItems(eng::Vec2 p);
    void placeItem(int i);
    void releaseItems();
    void pickUpMop(eng::Vec2 p);
    void dragMop(eng::Vec2 p);
    void finishMop();
    void releaseMop();
    void pickUpTowel(eng::Vec2 p);
    void dragTowel(eng::Vec2 p);
    void finishTowel();
    void releaseTowel();

    // The mirror and pipe puzzles.
    PuzzlePopup mirrorPuzzle();
    PuzzlePopup pipePuzzle();
    void tapMirror(eng::Vec2 p);
    void tapPipe(eng::Vec2 p);
    void pickUpPieces(const PuzzlePopup& puzzle, eng::Vec2 p);
    void releasePieces(const PuzzlePopup& puzzle);
    void dragMirrorPieces(eng::Vec2 p);
    void dragPipePieces(eng::Vec2 p);
    // Closes the pop-up and offers the next task once every piece is placed; false before.
    bool finishPuzzle(const PuzzlePopup& puzzle, eng::Layer* popup, eng::Vec2 popupHome,
                      eng::Node* nextHint, float nextHintAfter);

    // The tub.
    bool tubOpen() const;
    void tapTub(eng::Vec2 p);
    void tapTap(eng::Vec2 p);
    void drainTub();
    void fillTub();
    void pickUpSpray(eng::Vec2 p);
    void dragSpray(eng::Vec2 p);
    void killGerm(int i);
    void finishSpray();
    void releaseSpray();
    void pickUpBrush(eng::Vec2 p);
    void dragBrush(eng::Vec2 p);
    void finishBrush();
    void releaseBrush();

    BathroomNodes nodes;

    // Where a piece let go short flies back to, in points: its thumb's place.
    eng::Vec2 mirrorPieceHome[6] = {};
    eng::Vec2 pipePieceHome[5] = {};

    // State; the arrays count from 1.
    int itemState[5] = {};
    HandTool mop;
    HandTool towel;
    int mirrorPieceState[6] = {};
    int pipePieceState[5] = {};
    int tapCount = 0;
    HandTool spray;
    int germsKilled = 0;
    HandTool brush;
    int tubDustCleaned = 0;
};
