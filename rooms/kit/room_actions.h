#pragma once
// The few action shapes every room uses over and over.

#include "engine/actions.h"
#include "engine/easing.h"
#include "shell/screen_layout.h"

// A move with back-in-out easing, the way every tool and pop-up in the room travels.
inline eng::ActionPtr easedMove(float seconds, eng::Vec2 to) {
    return eng::EaseBackInOut(eng::MoveTo::create(seconds, to));
}

// How a pop-up's move to the canvas's origin is eased while it grows in.
enum class PopupGlide { Straight, BackInOut };

struct PopupOpening {
    float scale;
    PopupGlide glide = PopupGlide::Straight;
};

// A pop-up coming in: 0.5 s from where it waits to the canvas's origin, growing to its scale.
inline eng::ActionPtr growOpen(PopupOpening opening) {
    constexpr float kSeconds = 0.5f;
    constexpr eng::Vec2 kOrigin{0, 0};
    eng::ActionPtr move;
    if (opening.glide == PopupGlide::BackInOut)
        move = eng::EaseBackInOut(eng::MoveTo::create(kSeconds, kOrigin));
    else
        move = eng::MoveTo::create(kSeconds, kOrigin);
    return eng::Spawn::create(std::move(move), eng::ScaleTo::create(kSeconds, opening.scale));
}

// `action` after a wait of `seconds`.
inline eng::ActionPtr after(float seconds, eng::ActionPtr action) {
    return eng::Sequence::create(eng::DelayTime::create(seconds), std::move(action));
}

inline eng::ActionPtr showAfter(float seconds) {
    return after(seconds, eng::Show::create());
}

inline eng::ActionPtr hideAfter(float seconds) {
    return after(seconds, eng::Hide::create());
}

// A finished tool's hand-over: after `wait`, 0.5 s to the left of the canvas at its own height.
inline eng::ActionPtr leaveLeft(const eng::Node* tool, const ScreenLayout& layout,
                                float wait = 0.5f) {
    constexpr float kOffLeftX = -200;
    return after(wait, easedMove(0.5f, {kOffLeftX * layout.ratioX, tool->getPositionY()}));
}
