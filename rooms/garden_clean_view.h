#pragma once
// The garden: litter into a bin, then the slide, the flower pot and the car in pop-ups. The first
// room of the chain; its next button opens the bedroom.

#include "app/screen_layout.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "rooms/room_header.h"

class Garden_Clean_View : public eng::Layer {
  public:
    static eng::Scene* createScene();
    static Garden_Clean_View* create();

    Garden_Clean_View();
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
    ~Garden_Clean_View() override;

  private:
    ScreenLayout layout;
    RoomHeader header;
    eng::Sprite* background = nullptr;
    eng::Sprite* car = nullptr;
    // Drawn over the car.
    eng::Sprite* houseFront = nullptr;
    eng::ParticleSystem* completionParticles = nullptr;

    int touchLock = 0;
};
