#pragma once
// Random touches, keys and trips to the background, fed to the game through the script's
// commands. Aimed mostly at what the scene shows as touchable: shown pointer hints and what
// lies near them, tools and pieces where they wait, buttons; sometimes anywhere, off the
// canvas too. Every gesture ends with the finger up.

#include <cstdint>
#include <random>

#include "engine/geometry.h"
#include "script/scenario.h"

namespace soak {

class GesturePlayer {
  public:
    GesturePlayer(std::uint64_t seed, eng::script::Scenario& scenario);

    // One gesture of any kind: a drag, a rub, a tap, a long press, a blind touch, the back
    // key, the background and back, or a pause.
    void anyGesture();
    // One that should leave the game where it stands: on empty floor or off the canvas, the
    // back key answered with No, the background and back.
    void harmlessGesture();

    // Touch, key and background events sent so far.
    long events() const { return events_; }

  private:
    // Presses at `from`, then takes what it picked up to where the scene then points.
    void drag(eng::Vec2 from, int steps, bool rub);
    // Moves to `to` in `steps` frames (pressing first when `press`), rubs there if `rub`.
    void drag(eng::Vec2 from, eng::Vec2 to, int steps, bool rub, bool press);
    void tap(eng::Vec2 at);
    void longPress(eng::Vec2 at);
    void backAndNo();
    void awayAndBack();
    void frames(int n);

    // A point worth touching now, most likely near a shown pointer hint; anywhere when the
    // scene offers nothing. `held`: where the finger is, and what it holds is no aim.
    eng::Vec2 aim(const eng::Vec2* held = nullptr);
    // A point on the canvas in no node's box; false when none was found.
    bool emptyPoint(eng::Vec2& out);
    eng::Vec2 anywhere(float margin);
    eng::Vec2 offCanvas();
    eng::Vec2 inside(const eng::Rect& box);
    int between(int least, int most);
    bool chance(double p);

    std::mt19937_64 rng_;
    eng::script::Scenario& scenario_;
    long events_ = 0;
};

// Taps and keys its way from wherever the game stands to the room selection screen (Yes on
// an exit pop-up, the back key in a room, play on the title, waiting out the loading screen).
// False when it is not there after `steps` tries.
bool leaveToRoomSelection(eng::script::Scenario& scenario, int steps = 40);

}  // namespace soak
