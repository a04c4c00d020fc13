#pragma once
// Timed member callbacks are scheduled under their own names, so that asking again for one still
// pending restarts it with the new delay. For use inside a screen's member functions.

#define SCHEDULE_ONCE(member, delay) \
    scheduleOnce([this](float elapsed) { member(elapsed); }, (delay), #member)
