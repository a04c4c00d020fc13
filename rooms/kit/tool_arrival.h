#pragma once
// A tool sliding in to its place while the arrival swoosh plays on its own schedule (the swoosh
// usually sounds twice: the old tool going out, the new one coming in).

#include "engine/geometry.h"
#include "rooms/kit/scheduled_member.h"

enum class ToolGlide { BackInOut, BackOut };

struct ToolArrival {
    eng::Vec2 to;  // design units
    float wait = 0;
    float seconds = 0.5f;
    ToolGlide glide = ToolGlide::BackInOut;
    Repeats swoosh{};
};

// The swoosh at `first` and again at `second` seconds from now.
constexpr Repeats twice(float first, float second) {
    return {.after = first, .times = 2, .apart = second - first};
}
