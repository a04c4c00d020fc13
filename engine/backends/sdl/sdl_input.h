#pragma once
// SDL events as the engine sees them: the mouse and the first finger of a touch screen are
// the single touch (in frame pixels); a second finger is ignored while the first is down;
// Escape, Backspace and the Android back key are key releases; minimising and restoring the
// window send the app to the background and back.

#include <SDL.h>

#include "engine/geometry.h"
#include "engine/input.h"

namespace eng::sdl {

struct HostEvent {
    enum class Kind { None, Input, Background, Foreground, Resized, Quit };
    Kind kind = Kind::None;
    InputEvent input;  // for Input: a touch in frame pixels (origin top-left) or a key
};

class InputTranslator {
  public:
    // `window` in the window's own units (mouse coordinates), `frame` in drawable pixels.
    HostEvent translate(const SDL_Event& event, Size window, Size frame);

  private:
    enum class Owner { None, Mouse, Finger };
    HostEvent touch(TouchPhase phase, float x, float y);
    HostEvent goBackground(bool background);

    Owner owner_ = Owner::None;
    SDL_FingerID finger_ = 0;
    bool background_ = false;
};

}  // namespace eng::sdl
