#pragma once
// The few action shapes every room uses over and over.

#include "engine/actions.h"
#include "engine/easing.h"
#include "shell/screen_layout.h"

// A move with back-in-out easing, the way every tool and pop-up in the room travels.
inline eng::ActionPtr easedMove(float seconds, eng::Vec2 to) {
    return eng::EaseBackInOut(eng::MoveTo::create(seconds, to));
}

// A pop-up coming in: 0.5 s from where it waits to the canvas's origin, growing to scale `s`.
inline eng::ActionPtr growOpen(float s) {
    return eng::Spawn::create(eng::MoveTo::create(0.5f, {0, 0}), eng::ScaleTo::create(0.5f, s));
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
