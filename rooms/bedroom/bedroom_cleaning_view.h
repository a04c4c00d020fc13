#pragma once
// The bedroom: rubbish, puddles, floor, mirror and cobwebs, then two jigsaws and the toys. Its
// next button opens the kitchen.
//
// The tasks come in one order only, kept by where the tools wait and which hints show: the
// rubbish into the bin, the mop on the puddles, the broom on the floor, the towel on the mirror,
// the duster on the cobwebs, the wall jigsaw, the lamp jigsaw, the toys onto the shelf. Set-up
// and the touch order are in bedroom_cleaning_view.cpp, the rubbish, mop and broom in
// bedroom_floor_tasks.cpp, the towel and duster in bedroom_wipe_tasks.cpp, the jigsaws in
// bedroom_jigsaws.cpp and the toys in bedroom_toys.cpp.

#include "engine/scene.h"
#include "rooms/bedroom/bedroom_nodes.h"
#include "rooms/kit/litter.h"
#include "rooms/kit/room.h"

class Bedroom_Cleaning_View : public Room {
  public:
    static constexpr const char* kScreenName = "Bedroom_Cleaning_View";
    static eng::Scene* createScene();
    static Bedroom_Cleaning_View* create();

    Bedroom_Cleaning_View();
    bool init() override;

    // The bedroom's own timed members, scheduled by name; each ignores the elapsed time.
    void Lamp_Particle(float elapsed);
    void Lamp_End_Particle_Method(float elapsed);
    void Toy_Paricle_End_Method(float elapsed);

  protected:
    ~Bedroom_Cleaning_View() override;

  private:
    // What differs between the two jigsaws; arrays count from 1.
    struct Jigsaw {
        eng::Node* trigger;  // tapped while its pointer shows, it opens the pop-up
        eng::Sprite* pointer;
        eng::Layer* popup;
        eng::Vec2 closedAt;  // design units
        eng::Sprite* const* thumb;
        eng::Sprite* const* piece;
        eng::Sprite* const* target;
        int* state;
        int* placed;
        const eng::Vec2* home;   // points: the thumbs' tray places
        const eng::Vec2* lands;  // design units; null: a thumb lands on its piece
        int count;
        int dragZ;
        float trayScale;  // times s; 0: a thumb keeps its scale when dragged
    };

    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;

    void startOpening();
    // A finished tool goes off the right edge at its height after 0.5 s.
    void leaveRight(eng::Node* tool);
    // A cleaning tool taken: its looped sound starts paused and touches lock.
    void takeTool(int& state, unsigned& soundId, const char* loop);
    // A cleaning tool let go short: every effect stops and it flies back to `home`.
    void sendToolHome(int& state, eng::Node* tool, eng::Vec2 home);
    // `file` played on the room's own layer after `seconds`.
    void playAfter(float seconds, const char* file);

    // The rubbish, the mop and the broom.
    Litter rubbish();
    void bringMop();
    void pickUpMop(eng::Vec2 p);
    void mopPass(eng::Vec2 p);
    void finishMopIfDry();
    void releaseMop();
    void pickUpBroom(eng::Vec2 p);
    void dragBroom(eng::Vec2 p);
    void releaseBroom();

    // The towel and the duster.
    void pickUpTowel(eng::Vec2 p);
    void dragTowel(eng::Vec2 p);
    void finishTowel();
    void releaseTowel();
    void pickUpDuster(eng::Vec2 p);
    void dragDuster(eng::Vec2 p);
    void releaseDuster();

    // The jigsaws.
    Jigsaw wallJigsaw();
    Jigsaw lampJigsaw();
    bool isOpen(const Jigsaw& jigsaw) const;
    void openJigsaw(const Jigsaw& jigsaw, eng::Vec2 p);
    void pickUpThumbs(const Jigsaw& jigsaw, eng::Vec2 p);
    void dragThumbs(const Jigsaw& jigsaw, eng::Vec2 p);
    void placeThumb(const Jigsaw& jigsaw, int i);
    void releaseThumbs(const Jigsaw& jigsaw);
    // Closes the pop-up once its last piece is in.
    void endJigsaw(const Jigsaw& jigsaw);
    void wallMended();
    void lampMended();

    // The toys.
    void pickUpToys(eng::Vec2 p);
    void dragToys(eng::Vec2 p);
    void placeToy(int i);
    void releaseToys();

    BedroomNodes nodes;

    // Where a thing let go short flies back to, in points.
    eng::Vec2 floorDustHome[5] = {};
    eng::Vec2 wallThumbHome[5] = {};
    eng::Vec2 lampThumbHome[6] = {};

    // State; the arrays count from 1.
    int floorDustState[5] = {};
    int binCount = 0;
    int mopState = 0;
    int broomState = 0;
    int towelState = 0;
    int dusterState = 0;
    unsigned floorToolSoundId = 0;
    unsigned wipeSoundId = 0;
    int wallThumbState[5] = {};
    int lampThumbState[6] = {};
    int wallPiecesPlaced = 0;
    int lampPiecesPlaced = 0;
    int toyState[4] = {};
    int lastToy = 0;
};
