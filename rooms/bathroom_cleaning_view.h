#pragma once
// The bathroom: loose items, mop and towel, then the mirror, pipe and tub pop-ups. Its next
// button opens hand care.
//
// The tasks come in one order only, kept by where the tools wait and which hints show: items
// 1 to 4, the puddles, the tub stain, the mirror puzzle, the pipe puzzle, then in the tub the
// drain, the germs, the dirt and the refill. Set-up and the handlers' order are in
// bathroom_cleaning_view.cpp, the items, mop and towel in bathroom_room_tasks.cpp, the puzzles
// in bathroom_puzzles.cpp and the tub in bathroom_tub.cpp.

#include "app/screen_layout.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "rooms/bathroom_nodes.h"
#include "rooms/room_header.h"

class BathRoom_Cleaning_View : public eng::Layer {
  public:
    static eng::Scene* createScene();
    static BathRoom_Cleaning_View* create();

    BathRoom_Cleaning_View();
    bool init() override;
    bool onTouchBegan(const eng::Touch& touch);
    void onKeyReleased(eng::KeyCode key);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    // Timed members, scheduled by name; each ignores the elapsed time it is given.
    void Tool_Come_Sound(float elapsed);
    void Appreciation_Sound(float elapsed);
    void Touch_Method(float elapsed);
    void View_Cmplt_Method(float elapsed);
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
    // A puzzle pop-up's pieces as its handlers see them; arrays count from 1.
    struct Puzzle {
        eng::Sprite** thumb;
        eng::Sprite** piece;
        int* state;
        const eng::Vec2* home;
        const eng::Vec2* target;
        eng::Sprite* hint;          // the panel hint, gone with the first piece placed
        const eng::Node* openMark;  // its opacity tells that the pop-up has opened
        int count;
    };

    // The items, the mop and the towel.
    void pickUpItems(eng::Vec2 p);
    void dragItems(eng::Vec2 p);
    void placeItem(int i);
    void releaseItems();
    void pickUpMop(eng::Vec2 p);
    void dragMop(eng::Vec2 p);
    void releaseMop();
    void pickUpTowel(eng::Vec2 p);
    void dragTowel(eng::Vec2 p);
    void finishTowel();
    void releaseTowel();

    // The mirror and pipe puzzles.
    Puzzle mirrorPuzzle();
    Puzzle pipePuzzle();
    void openPopup(eng::Layer* popup);
    void closePopup(eng::Layer* popup, eng::Vec2 home);
    void tapMirror(eng::Vec2 p);
    void tapPipe(eng::Vec2 p);
    void pickUpPieces(const Puzzle& puzzle, eng::Vec2 p);
    // The piece follows the finger; true when that put it within reach of its target.
    bool dragPiece(const Puzzle& puzzle, int i, eng::Vec2 p);
    void placePiece(const Puzzle& puzzle, int i);
    void releasePieces(const Puzzle& puzzle);
    void dragMirrorPieces(eng::Vec2 p);
    // Closes the pop-up and offers the next task once every piece is placed; false before.
    bool finishPuzzle(const Puzzle& puzzle, eng::Layer* popup, eng::Vec2 popupHome,
                      eng::Node* nextHint, float nextHintAfter);
    void dragPipePieces(eng::Vec2 p);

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

    // Design units on this window, and the uniform scale s.
    eng::Vec2 at(eng::Vec2 design) const { return layout.at(design); }
    float s() const { return layout.scale(); }
    // A particle effect on the room's layer at the uniform scale.
    eng::ParticleSystem* burst(const char* file, eng::Vec2 where);

    ScreenLayout layout;
    RoomHeader header;
    eng::Sprite* background = nullptr;
    eng::ParticleSystem* completionParticles = nullptr;
    BathroomNodes nodes;

    // Where a piece let go short flies back to, in points: its thumb's place.
    eng::Vec2 mirrorPieceHome[6] = {};
    eng::Vec2 pipePieceHome[5] = {};

    // State; the arrays count from 1.
    int touchLock = 0;
    int itemState[5] = {};
    int mopState = 0;
    int towelState = 0;
    int mirrorPieceState[6] = {};
    int pipePieceState[5] = {};
    int tapCount = 0;
    int sprayState = 0;
    int germsKilled = 0;
    int brushState = 0;
    int tubDustCleaned = 0;
    unsigned mopSoundId = 0;
    unsigned towelSoundId = 0;
    unsigned brushSoundId = 0;
    unsigned spraySoundId = 0;
};
