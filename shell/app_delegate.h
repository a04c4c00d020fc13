#pragma once
// The application object: launch settings, the first screen, and the frame loop around the
// background.

#include "engine/application.h"
#include "engine/layer.h"

class AppDelegate : public eng::Application {
  public:
    ~AppDelegate() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    // Keeps the music going and squeezes `layer` once below the top banner as soon as the
    // banner reports a height.
    static void GetBannerHeight(eng::Layer* layer);
};
