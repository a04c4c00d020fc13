/*
 * Runs timed callbacks, each known by its target and key. schedule() adds or renews a timer, and
 * update() counts the timers down once per frame and calls those that are due. Cancelling only
 * marks a timer dead; compact() erases it, and never in the middle of update(), whose loop goes by
 * index.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/action.h"

namespace eng {

namespace {
constexpr unsigned kRunsForever = 0xffffffffu;
}

// Skips dead timers, so a key cancelled during a pass can be scheduled afresh in the same pass.
Scheduler::Timer* Scheduler::find(const Node* target, std::string_view key) const {
    for (const auto& t : timers_)
        if (!t->dead && t->target == target && t->key == key) return t.get();
    return nullptr;
}

void Scheduler::schedule(Node* target, std::string_view key, TimedCallback fn, double interval,
                         unsigned repeat, double delay) {
    if (!target || !fn) return;
    interval = decimalSeconds(interval);
    delay = decimalSeconds(delay);
    // repeat counts the runs after the first: 2 means three runs.
    const unsigned runs = repeat >= Node::kRepeatForever ? kRunsForever : repeat + 1;
    if (Timer* t = find(target, key)) {
        // A pending member is asked for again: the new timing replaces the old.
        t->fn = std::move(fn);
        t->interval = interval;
        t->untilNext = delay;
        t->runsLeft = runs;
        // A new number tells update() that the callback rescheduled its own timer.
        t->generation = nextGeneration_++;
        return;
    }
    timers_.push_back(std::make_unique<Timer>(Timer{
        target, std::string(key), std::move(fn), interval, delay, runs, nextGeneration_++, false}));
}

void Scheduler::unschedule(Node* target, std::string_view key) {
    if (Timer* t = find(target, key)) t->dead = true;
    if (!updating_) compact();
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto& t : timers_)
        if (t->target == target) t->dead = true;
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const Node* target, std::string_view key) const {
    return find(target, key) != nullptr;
}

void Scheduler::update(double dt) {
    updating_ = true;
    // Callbacks asked for during this pass wait for the next frame.
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        // The pointer stays good even if a callback adds timers and the vector grows, as each
        // Timer has its own allocation.
        Timer* t = timers_[i].get();
        // The countdown stands still while the target is paused or not running.
        if (t->dead || !t->target->isRunning() || t->target->isPaused()) continue;
        t->untilNext -= dt;
        // A late timer catches up: with an interval of 1, 1 left to wait and a dt of 2.5, it runs
        // twice and has 0.5 left.
        while (!t->dead && t->untilNext <= kTimeEpsilon) {
            const std::uint64_t generation = t->generation;
            {
                // Keeps the target alive if the callback drops its last other reference.
                RefGuard keep(t->target);
                TimedCallback fn = t->fn;  // the callback may replace or cancel itself
                fn(float(t->interval > 0 ? t->interval : dt));
            }
            // A renewed timer already has its new delay and run count, which the steps below would
            // spoil.
            if (t->dead || t->generation != generation) break;
            if (t->runsLeft != kRunsForever && --t->runsLeft == 0) {
                t->dead = true;
                break;
            }
            // Without this break, a zero interval would never leave the loop.
            if (t->interval <= 0) {
                t->untilNext = 0;  // every frame
                break;
            }
            t->untilNext += t->interval;
        }
    }
    updating_ = false;
    compact();
}

void Scheduler::compact() {
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->dead; });
}

}  // namespace eng
