#pragma once
// Member callbacks on nodes, once after a delay or at an interval. One entry per (node, key):
// asking again for a pending member replaces its timing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace eng {

class Scheduler {
  public:
    // Runs repeat + 1 times (Node::kRepeatForever for ever), the first after `delay`.
    void schedule(Node* target, std::string_view key, TimedCallback fn, double interval,
                  unsigned repeat, double delay);
    void unschedule(Node* target, std::string_view key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, std::string_view key) const;
    // Due callbacks of running, unpaused nodes, in the order they were first asked for.
    void update(double dt);
    size_t size() const { return timers_.size(); }

  private:
    struct Timer {
        Node* target;
        std::string key;
        TimedCallback fn;
        double interval;
        double untilNext;
        unsigned runsLeft;  // kRunsForever: endless
        std::uint64_t generation;
        bool dead;
    };
    Timer* find(const Node* target, std::string_view key) const;
    void compact();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::uint64_t nextGeneration_ = 1;
    bool updating_ = false;
};

}  // namespace eng
