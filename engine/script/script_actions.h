#pragma once
// What a script asks of the program that hosts the game, beyond time.

#include <string>

#include "engine/input.h"

namespace eng::script {

class ScriptActions {
  public:
    virtual ~ScriptActions() = default;
    // Where the script's touches and keys go, in view pixels as a platform reports them: the
    // director's queue, as a window's input.
    virtual void input(const InputEvent& event);
    // The application's background and foreground hooks.
    virtual void background();
    virtual void foreground();
    // What the simulated ad service answers to the banner-height query from now on.
    virtual void setBannerHeight(int pixels) = 0;
    // A PNG of the current frame; "" when written, else why not.
    virtual std::string shot(const std::string& file) = 0;
    // The run should stop after this frame.
    virtual void quit() = 0;
};

}  // namespace eng::script
