#pragma once
// Times every change of scene in a window run that a script plays: from the start of the
// frame that asked for the new scene (a tap, the loading screen's full bar) to the new scene's
// first frame on screen.

#include <chrono>
#include <string>
#include <vector>

#include "app/desktop/run_watch.h"

namespace eng {
class Scene;
}

struct SceneEntry {
    std::string screen;
    double ms;
};

class SceneEntryWatch final : public desktop::RunWatch {
  public:
    bool beforeFrame() override;
    void afterFrame() override;
    void presented() override;
    const std::vector<SceneEntry>& entries() const { return entries_; }

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point thisFrame_ = Clock::now(), lastFrame_ = Clock::now();
    eng::Scene* running_ = nullptr;
    bool entering_ = false;
    Clock::time_point askedAt_;
    std::vector<SceneEntry> entries_;
};
