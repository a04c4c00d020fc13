#pragma once
// The bedroom: rubbish, puddles, floor, mirror and cobwebs, then two jigsaws and the toys. Its
// next button opens the kitchen.

#include "engine/scene.h"
#include "rooms/kit/room.h"

class Bedroom_Cleaning_View : public Room {
  public:
    static eng::Scene* createScene();
    static Bedroom_Cleaning_View* create();

    Bedroom_Cleaning_View();
    bool init() override;

  protected:
    ~Bedroom_Cleaning_View() override;

  private:
    void touchBegan(eng::Vec2 point) override;
    void touchMoved(eng::Vec2 point) override;
    void touchEnded(eng::Vec2 point) override;
};
