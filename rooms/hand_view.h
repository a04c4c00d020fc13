#pragma once
// Hand care, the last room: eight tools treat a child's hand. It has no next button; the level
// button and the back key are the ways out.

#include "app/screen_layout.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "rooms/room_header.h"

class Hand_View : public eng::Layer {
  public:
    static eng::Scene* createScene();
    static Hand_View* create();

    Hand_View();
    bool init() override;
    bool onTouchBegan(const eng::Touch& touch);
    void onKeyReleased(eng::KeyCode key);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    void Tool_Come_Sound(float elapsed);
    void Appreciation_Sound(float elapsed);
    void Touch_Method(float elapsed);
    void View_Cmplt_Method(float elapsed);

  protected:
    ~Hand_View() override;

  private:
    ScreenLayout layout;
    RoomHeader header;
    eng::Sprite* background = nullptr;
    eng::ParticleSystem* completionParticles = nullptr;

    int touchLock = 0;
};
