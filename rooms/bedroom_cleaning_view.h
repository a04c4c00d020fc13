#pragma once
// The bedroom: rubbish, puddles, floor, mirror and cobwebs, then two jigsaws and the toys. Its
// next button opens the kitchen.

#include "app/screen_layout.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "rooms/room_header.h"

class Bedroom_Cleaning_View : public eng::Layer {
  public:
    static eng::Scene* createScene();
    static Bedroom_Cleaning_View* create();

    Bedroom_Cleaning_View();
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
    ~Bedroom_Cleaning_View() override;

  private:
    ScreenLayout layout;
    RoomHeader header;
    eng::Sprite* background = nullptr;
    eng::ParticleSystem* completionParticles = nullptr;

    int touchLock = 0;
};
