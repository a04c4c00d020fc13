#pragma once
// Timed member callbacks are scheduled under their own names, so that asking again for one still
// pending restarts it with the new delay. For use inside a screen's member functions.

#include <string_view>
#include <utility>

#include "engine/node.h"

#define SCHEDULE_ONCE(member, delay) \
    scheduleOnce([this](float elapsed) { member(elapsed); }, (delay), #member)

// A member run more than once: first `after` seconds from now, `times` runs in all, `apart`
// seconds between them.
struct Repeats {
    float after = 0;
    unsigned times = 1;
    float apart = 0;
};

inline void scheduleRepeated(eng::Node& node, eng::TimedCallback fn, std::string_view key,
                             Repeats r) {
    node.schedule(std::move(fn), key, r.apart, r.times - 1, r.after);  // repeat counts the rest
}

// SCHEDULE_REPEATED(Tool_Come_Sound, {.after = 1.5f, .times = 2, .apart = 1})
#define SCHEDULE_REPEATED(member, ...) \
    scheduleRepeated(                  \
        *this, [this](float elapsed) { member(elapsed); }, #member, Repeats __VA_ARGS__)
