#pragma once
// The title screen: decorations slide in, play opens the room selection screen, more opens the
// more-apps page (behind the grown-ups' gate), a long press on the top-right corner the
// grown-ups' panel (behind it too), and any key ends the application.

#include "engine/input.h"
#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "shell/screen_layout.h"

class Main_Screen : public eng::Layer {
  public:
    static constexpr const char* kScreenName = "Main_Screen";
    static eng::Scene* createScene();
    static Main_Screen* create();

    Main_Screen();
    bool init() override;
    bool onTouchBegan(const eng::Touch& touch);
    void onKeyReleased(eng::KeyCode key);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    void Tool_Come_Sound(float elapsed);

  protected:
    ~Main_Screen() override;

  private:
    ScreenLayout layout;
    eng::Sprite* background = nullptr;
    eng::Sprite* bottomObject = nullptr;
    eng::Sprite* centreObject = nullptr;
    eng::Sprite* topObject = nullptr;
    eng::Sprite* playButton = nullptr;
    eng::Sprite* moreButton = nullptr;
    eng::ParticleSystem* sparkle = nullptr;
    // 1 once play was pressed: from then on every touch is ignored.
    int playFlag = 0;
    // When a touch began in the top-right corner, in game seconds; negative: it did not.
    double cornerPressAt = -1;
};
