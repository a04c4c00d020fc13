#pragma once
// The modal question whether to leave a room. A room pauses its effects, its music and the loop,
// then adds this layer over itself; Yes leaves to the room selection screen, No undoes the
// pauses and takes the pop-up away.

#include "engine/button.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "shell/screen_layout.h"

class Exit_PopUp_Ad_View : public eng::Layer {
  public:
    static constexpr const char* kScreenName = "Exit_PopUp_Ad_View";
    // Null when it cannot be made; open_check is then left as it was.
    static Exit_PopUp_Ad_View* create();
    static eng::Scene* createScene();

    Exit_PopUp_Ad_View() = default;
    bool init() override;
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    // Each acts the moment the finger goes down on its button.
    void Yes_touchEvent(eng::Button* sender, eng::Button::TouchEventType type);
    void No_touchEvent(eng::Button* sender, eng::Button::TouchEventType type);
    void More_touchEvent(eng::Button* sender, eng::Button::TouchEventType type);
    void touchEvent(eng::Button* sender, eng::Button::TouchEventType type);

  protected:
    ~Exit_PopUp_Ad_View() override;

  private:
    eng::Button* addButton(const char* image, float x, float y, const char* name);

    ScreenLayout layout;
    eng::Vec2 touchPosition;
    eng::Button* backdrop = nullptr;
    eng::Button* textPanel = nullptr;
    eng::Button* yesButton = nullptr;
    eng::Button* noButton = nullptr;
    eng::Button* moreButton = nullptr;
};
