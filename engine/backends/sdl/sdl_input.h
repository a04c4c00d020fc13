#pragma once
// SDL events as the engine sees them: the mouse and the first finger of a touch screen are
// the single touch (in frame pixels); a second finger is ignored while the first is down;
// Escape, Backspace and the Android back key are key releases; minimising and restoring the
// window send the app to the background and back. F11 and Alt+Enter (full screen) and M
// (mute) are the window's own keys and never reach the game.

#include <SDL.h>

#include "engine/geometry.h"
#include "engine/input.h"

namespace eng::sdl {

// Where the game's frame is: the window in its own units (mouse coordinates), its drawable
// in pixels, and the frame within the drawable in pixels (origin top-left).
struct WindowGeometry {
    Size window;
    Size drawable;
    Rect frame;
};

struct HostEvent {
    enum class Kind {
        None,
        Input,
        Background,
        Foreground,
        Resized,
        ToggleFullscreen,
        ToggleMute,
        Quit
    };
    Kind kind = Kind::None;
    InputEvent input;  // for Input: a touch in frame pixels (origin top-left) or a key
};

class InputTranslator {
  public:
    // A touch begins only inside the frame; while held it follows the pointer to the frame's
    // edge and no further, as a finger stops at the edge of a phone's screen.
    HostEvent translate(const SDL_Event& event, const WindowGeometry& geometry);

  private:
    enum class Owner { None, Mouse, Finger };
    HostEvent touch(TouchPhase phase, Vec2 drawable, const Rect& frame);
    static HostEvent keyDown(const SDL_KeyboardEvent& key);
    HostEvent goBackground(bool background);

    Owner owner_ = Owner::None;
    SDL_FingerID finger_ = 0;
    bool background_ = false;
};

}  // namespace eng::sdl
