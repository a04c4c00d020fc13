#pragma once
// The bathroom: loose items, mop and towel, then the mirror, pipe and tub pop-ups. Its next
// button opens hand care.

#include "app/screen_layout.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "rooms/room_header.h"

class BathRoom_Cleaning_View : public eng::Layer {
  public:
    static eng::Scene* createScene();
    static BathRoom_Cleaning_View* create();

    BathRoom_Cleaning_View();
    bool init() override;
    bool onTouchBegan(const eng::Touch& touch);
    void onKeyReleased(eng::KeyCode key);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    void Tool_Come_Sound(float elapsed);
    void Appreciation_Sound(float elapsed);
    void Touch_Method(float elapsed);
    void View_Cmplt_Method(float elapsed);
    void Popup_Close_Sound(float elapsed);

  protected:
    ~BathRoom_Cleaning_View() override;

  private:
    ScreenLayout layout;
    RoomHeader header;
    eng::Sprite* background = nullptr;
    eng::ParticleSystem* completionParticles = nullptr;

    int touchLock = 0;
};
