#pragma once
// Hand care, the last room: eight tools treat a child's hand. It has no next button; the level
// button and the back key are the ways out.

#include "engine/scene.h"
#include "rooms/kit/room.h"

class Hand_View : public Room {
  public:
    static eng::Scene* createScene();
    static Hand_View* create();

    Hand_View();
    bool init() override;

  protected:
    ~Hand_View() override;

  private:
    void touchBegan(eng::Vec2 point) override;
    void touchMoved(eng::Vec2 point) override;
    void touchEnded(eng::Vec2 point) override;
};
