#pragma once
// A tiny application for runs of the desktop host. Its one screen shows a picture and a
// label; a touch counts and plays a sound (a touch in the lower-right corner asks for a
// picture that does not exist, one in the upper-right corner the more-apps page); the first back
// key pauses the loop, the second ends it.

#include "engine/application.h"
#include "engine/layer.h"

class Tiny_Screen : public eng::Layer {
  public:
    bool init() override;
    int taps = 0;
    int backs = 0;
};

class TinyApp : public eng::Application {
  public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The native entry of the tiny application.
void tinyAppEntry(void* env);
// How often the entry ran.
int tinyAppLaunches();

inline constexpr const char* kTinyFont =
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf";
