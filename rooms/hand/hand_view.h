#pragma once
// Hand care, the last room: eight tools treat a child's hand. It has no next button; the level
// button and the back key are the ways out.
//
// The tools come in one order only, each called into the panel when the one before is done:
// the shower, the cotton bud, the syringe (three times, one pimple each), the cotton, the ice,
// the spray, the ointment paste (once per cut) and the two bandages. Set-up and the touch order
// are in hand_view.cpp, the five rubbing tools in hand_rubbing_tools.cpp, the syringe in
// hand_syringe.cpp, the paste and the bandages in hand_dressing.cpp.

#include "engine/scene.h"
#include "rooms/hand/hand_nodes.h"
#include "rooms/hand/hand_rub.h"
#include "rooms/kit/hand_tool.h"
#include "rooms/kit/room.h"

class Hand_View : public Room {
  public:
    static constexpr const char* kScreenName = "Hand_View";
    static eng::Scene* createScene();
    static Hand_View* create();

    Hand_View();
    bool init() override;

    // The sparkle where the hidden syringe sprite was last put, with its sound.
    void Particle_Method(float elapsed);
    // The whole game is done: after the room's own completion, a celebration that stays.
    void Game_End_Method(float elapsed);

  protected:
    ~Hand_View() override;

  private:
    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;

    // A rubbing tool as one move sees it: its values, its marks and hints, the sprites that
    // follow the finger and, for the spray, the mist shown while it works.
    struct RubbingTool {
        const handcare::HandRub& rule;
        eng::Sprite* const* marks;
        eng::Sprite* const* hints;
        int count;
        unsigned loop;
        eng::Node* held[2];
        eng::Node* jet;
    };
    RubbingTool showerTool() const;
    RubbingTool budTool() const;
    RubbingTool cottonTool() const;
    RubbingTool iceTool() const;
    RubbingTool sprayTool() const;
    // One move of a held rubbing tool; true when its task ended in it.
    bool rubWith(const RubbingTool& tool, eng::Vec2 p);
    // What every rubbing task's end schedules once its hand-over is under way.
    void handOverTo(eng::Node* tool, eng::Vec2 home);

    void pickUpShower(eng::Vec2 p);
    void dragShower(eng::Vec2 p);
    void releaseShower();
    void pickUpBud(eng::Vec2 p);
    void dragBud(eng::Vec2 p);
    void releaseBud();
    void pickUpCotton();
    void dragCotton(eng::Vec2 p);
    void releaseCotton();
    void pickUpIce();
    void dragIce(eng::Vec2 p);
    void releaseIce();
    void pickUpSpray();
    void dragSpray(eng::Vec2 p);
    void releaseSpray();

    void pickUpSyringe(eng::Vec2 p);
    // True when it injected a pimple, which ends the move.
    bool dragSyringe(eng::Vec2 p);
    void inject(int i);
    void releaseSyringe();

    void pickUpPaste();
    void dragPaste(eng::Vec2 p);
    void treatCut(int k);
    void endPasteOnce();
    void releasePaste();
    void pickUpBandage(HandTool& bandage, eng::Sprite* node, eng::Sprite* hint, eng::Vec2 p);
    void dragBandage1(eng::Vec2 p);
    void dragBandage2(eng::Vec2 p);
    // Puts the bandage on its cut: the jump, the spin and the sparkle.
    void putOn(HandTool& bandage, eng::Sprite* node, eng::Sprite* hint, eng::Vec2 target);

    handcare::HandNodes nodes;

    HandTool shower;
    HandTool bud;
    HandTool injection;
    int pimplesInjected = 0;
    // One counter for the five tools after the syringe (hand_states.h).
    int toolStep = 0;
    unsigned cottonSoundId = 0;
    unsigned iceSoundId = 0;
    unsigned spraySoundId = 0;
    HandTool bandage1;
    HandTool bandage2;
};
