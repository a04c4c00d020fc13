#pragma once
// Touches and keys as plain data, so a script, a recording and a test all feed the same path.

#include <functional>
#include <variant>

#include "engine/geometry.h"

namespace eng {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A touch as the platform reports it: view pixels, origin top-left, y down.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    float x = 0;
    float y = 0;
};

enum class KeyCode { Back, Escape, Backspace, Menu, Other };

struct KeyEvent {
    KeyCode key = KeyCode::Back;
};

using InputEvent = std::variant<TouchEvent, KeyEvent>;

// The one touch as handlers see it.
struct Touch {
    Vec2 locationInView;  // pixels, y down
    Vec2 location;        // design units, y up
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 getLocation() const { return location; }
    Vec2 getLocationInView() const { return locationInView; }
    Vec2 getPreviousLocation() const { return previousLocation; }
    Vec2 getStartLocation() const { return startLocation; }
};

struct TouchListener {
    std::function<bool(const Touch&)> began;  // true takes the touch
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallow = false;  // a taken touch goes no further
};

struct KeyListener {
    std::function<void(KeyCode)> released;
    bool swallow = false;  // the key goes no further back (a modal pop-up's own back key)
};

}  // namespace eng
