#pragma once
// The screen between two rooms: a rectangle banner while the bar fills, then an interstitial and
// the room that Which_Level names. The back key does nothing here.

#include "engine/input.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "shell/screen_layout.h"

class Loading_AD : public eng::Layer {
  public:
    static constexpr const char* kScreenName = "Loading_AD";
    static eng::Scene* createScene();
    static Loading_AD* create();

    Loading_AD() = default;
    bool init() override;
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    void progressbar_fill_start(float elapsed);
    void progress_done(float elapsed);

  protected:
    ~Loading_AD() override;

  private:
    void makeNodes();

    ScreenLayout layout;
    eng::Sprite* background = nullptr;
    eng::Sprite* barFrame = nullptr;
    // Its percentage is the loading state.
    eng::ProgressTimer* progressBar = nullptr;
    eng::Sprite* moreGamesButton = nullptr;
    eng::Sprite* rateUsButton = nullptr;
    eng::Label* percentLabel = nullptr;
    eng::Label* loadingLabel = nullptr;
    // The bar stopped for a room that was not in yet.
    bool waitedForRoom = false;
};
