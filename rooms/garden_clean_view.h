#pragma once
// The garden: litter into a bin, then the slide, the flower pot and the car in pop-ups. The first
// room of the chain; its next button opens the bedroom.

#include "engine/scene.h"
#include "rooms/kit/room.h"

class Garden_Clean_View : public Room {
  public:
    static eng::Scene* createScene();
    static Garden_Clean_View* create();

    Garden_Clean_View();
    bool init() override;

  protected:
    ~Garden_Clean_View() override;

  private:
    void touchBegan(eng::Vec2 point) override;
    void touchMoved(eng::Vec2 point) override;
    void touchEnded(eng::Vec2 point) override;
};
