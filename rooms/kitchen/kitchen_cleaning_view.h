#pragma once
// The kitchen: rubbish, mop, towel and cobwebs, the wash-basin pop-up, then the fridge and the
// fruit. Its next button opens the bathroom.
//
// Its twelve tasks come in one order only, kept by where the tools wait and which hints show:
// the rubbish into the bin, the mop on the floor stains, the towel on the grease, the duster on
// the cobwebs; in the pop-up the bottle onto the basin and the pour, the brush on the foam and
// the shower; then the towel on the fridge, the fridge opened and the fruit put in. Set-up and
// the touch order are in kitchen_cleaning_view.cpp, the first four tasks in
// kitchen_room_tasks.cpp, the pop-up in kitchen_basin.cpp and the fridge in kitchen_fridge.cpp.

#include "engine/geometry.h"
#include "engine/scene.h"
#include "rooms/kit/hand_tool.h"
#include "rooms/kit/litter.h"
#include "rooms/kit/room.h"
#include "rooms/kitchen/kitchen_nodes.h"

class Kitchen_Cleaning_View : public Room {
  public:
    static constexpr const char* kScreenName = "Kitchen_Cleaning_View";
    static eng::Scene* createScene();
    static Kitchen_Cleaning_View* create();

    Kitchen_Cleaning_View();
    bool init() override;

    // The kitchen's own timed members, scheduled by name; each ignores the elapsed time.
    void Towel_Particle_Method(float elapsed);
    void Particle_Method(float elapsed);
    void LAyer_End_PArticle_Method(float elapsed);
    void Fruit_Partilce_Method(float elapsed);
    void Fruit_End_Partilce_Method(float elapsed);

  protected:
    ~Kitchen_Cleaning_View() override;

  private:
    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;

    // Set-up beyond the tables: the bubbles, the hints' own paths, the towels' pulses.
    void addBubbles();
    void startHints();

    // The rubbish, the mop, the background towel and the cobweb duster.
    Litter rubbish();
    void bringMop();
    void pickUpMop(eng::Vec2 p);
    void dragMop(eng::Vec2 p);
    void finishMop();
    void releaseMop();
    void pickUpBackgroundTowel(eng::Vec2 p);
    void dragBackgroundTowel(eng::Vec2 p);
    void finishBackgroundTowel();
    void releaseBackgroundTowel();
    void pickUpCobwebTool(eng::Vec2 p);
    void dragCobwebTool(eng::Vec2 p);
    void finishCobwebTool();
    void releaseCobwebTool();

    // The wash-basin pop-up.
    void openBasin(eng::Vec2 p);
    void pour(eng::Vec2 p);
    void pickUpBottle(eng::Vec2 p);
    void dragBottle(eng::Vec2 p);
    void placeBottle();
    void releaseBottle();
    void pickUpBrush(eng::Vec2 p);
    void dragBrush(eng::Vec2 p);
    void finishBrush();
    void releaseBrush();
    void pickUpShower(eng::Vec2 p);
    void dragShower(eng::Vec2 p);
    void finishShower();
    void releaseShower();

    // The fridge and the fruit.
    void pickUpFridgeTowel(eng::Vec2 p);
    void dragFridgeTowel(eng::Vec2 p);
    void finishFridgeTowel();
    void releaseFridgeTowel();
    void openFridge(eng::Vec2 p);
    void pickUpFruit(eng::Vec2 p);
    void dragFruit(eng::Vec2 p);
    void placeFruit(int i);
    void releaseFruit();
    void finishRoomAtFridge();

    // A towel's move over its dirt; true when this move finished it.
    bool wipeWithTowel(eng::Sprite* towel, eng::Sprite* dirt);
    // A towel let go short: back home, its hint hidden.
    void returnTowel(HandTool& towel, eng::Sprite* node, eng::Sprite* hint, eng::Vec2 home);
    // The towel's first pick-up ends its waiting pulse.
    void takeTowel(HandTool& towel, eng::Sprite* node, eng::Sprite* hint);

    KitchenNodes nodes;

    // Where a piece let go short flies back to, in points.
    eng::Vec2 dustItemHome[kitchen::kDustItemCount + 1] = {};
    eng::Vec2 fruitHome[kitchen::kFruitCount + 1] = {};

    // State; the arrays count from 1. The two towels share one looped sound, as do the bottle
    // and the brush.
    int dustItemState[kitchen::kDustItemCount + 1] = {};
    int binCount = 0;
    HandTool mop;
    HandTool backgroundTowel;
    HandTool cobwebTool;
    HandTool bottle;
    HandTool brush;
    int bubblesBrushed = 0;
    HandTool shower;
    int bubblesRinsed = 0;
    int basinRinsed = 0;
    HandTool fridgeTowel;
    int fruitState[kitchen::kFruitCount + 1] = {};
    int lastFruit = 0;
    unsigned towelSoundId = 0;
    unsigned basinSoundId = 0;
};
