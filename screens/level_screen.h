#pragma once
// The room selection screen: one picture per room, small looping cleaning scenes around them,
// a home button back to the title and a more button.

#include "engine/input.h"
#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "screens/room_registry.h"
#include "shell/screen_layout.h"

class Level_Screen : public eng::Layer {
  public:
    static constexpr const char* kScreenName = "Level_Screen";
    static eng::Scene* createScene();
    static Level_Screen* create();

    Level_Screen();
    bool init() override;
    bool onTouchBegan(const eng::Touch& touch);
    void onKeyReleased(eng::KeyCode key);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    void Garden_View_Action(float elapsed);
    void Dust_Particle_Method(float elapsed);
    void Water_Particle_Method(float elapsed);
    void Kitchen_Dust_Particle_Method(float elapsed);
    void Bathroom_Dust_Particle_Method(float elapsed);

  protected:
    ~Level_Screen() override;

  private:
    void makeNodes();
    // After every node of the screen's own, so each keeps its place among the children.
    void addFinishedStars();
    void startBedroomScene();
    void startKitchenScene();
    void startBathroomScene();
    void startHandScene();
    // The scale of the little scenes' particle effects.
    float vignetteScale() const { return 0.5f * layout.scale(); }
    void openRoom(const RoomEntry& room);
    void enterWhenReady(const RoomEntry& room);

    ScreenLayout layout;
    eng::Sprite* background = nullptr;
    eng::Sprite* homeButton = nullptr;
    eng::Sprite* moreButton = nullptr;
    // By room, as the room registry orders them.
    eng::Sprite* roomPicture[kRoomCount] = {};
    eng::Sprite* dustbinBack = nullptr;
    eng::Sprite* dustbinFront = nullptr;
    eng::Sprite* gardenLitter[5] = {};  // 1 to 4
    eng::Sprite* bedroomDust[3] = {};   // 1 and 2
    eng::Sprite* mop = nullptr;
    eng::Sprite* kitchenDust = nullptr;
    eng::Sprite* towel = nullptr;
    eng::Sprite* tubDust[6] = {};  // 1 to 5
    eng::Sprite* germ[3] = {};     // 1 and 2
    eng::Sprite* brush = nullptr;
    eng::Sprite* iceFinger1 = nullptr;
    eng::Sprite* iceFinger2 = nullptr;
    eng::Sprite* iceCube = nullptr;

    // The newest of each kind; the older ones stay in the scene until it goes.
    eng::ParticleSystem* binPuff = nullptr;
    eng::ParticleSystem* bedroomSparkle = nullptr;
    eng::ParticleSystem* kitchenFlowers = nullptr;
    eng::ParticleSystem* bathroomSparkle = nullptr;
    eng::ParticleSystem* selectionSparkle = nullptr;

    // 1 once a picture was touched: no picture reacts any more.
    int roomFlag = 0;
    // garden 1, bedroom 2, kitchen 3, bathroom 4, hand care 5
    int roomNumber = 0;
};
