#pragma once
// The kitchen: rubbish, mop, towel and cobwebs, the wash-basin pop-up, then the fridge and the
// fruit. Its next button opens the bathroom.

#include "engine/scene.h"
#include "rooms/kit/room.h"

class Kitchen_Cleaning_View : public Room {
  public:
    static eng::Scene* createScene();
    static Kitchen_Cleaning_View* create();

    Kitchen_Cleaning_View();
    bool init() override;

  protected:
    ~Kitchen_Cleaning_View() override;

  private:
    void touchBegan(eng::Vec2 point) override;
    void touchMoved(eng::Vec2 point) override;
    void touchEnded(eng::Vec2 point) override;
};
