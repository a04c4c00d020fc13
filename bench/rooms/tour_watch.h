#pragma once
// Plays a tour of the rooms in a running window as a player would (tap a room on the room
// selection screen, play a while, back key, Yes, the next room) and measures each visit: the
// time from the tap to the room's first frame on screen and the peak resident memory while
// the room ran.

#include <chrono>
#include <string>
#include <vector>

#include "app/desktop/run_watch.h"
#include "engine/geometry.h"

namespace eng {
class Scene;
}

struct RoomStop {
    std::string picture;  // the room's picture node on the room selection screen
    std::string screen;   // the room's screen class
};

struct VisitFigures {
    std::string screen;
    int tour = 0;         // 1 for the first visit of every room, 2 for the second
    double entryMs = -1;  // tap to first frame shown; -1 when it never came
    double peakMb = 0;    // resident memory, highest while the room ran
};

class TourWatch final : public desktop::RunWatch {
  public:
    // `playSeconds` spent in each room before leaving it.
    TourWatch(const std::vector<RoomStop>& rooms, int tours, double playSeconds);

    bool beforeFrame() override;
    void presented() override;

    const std::vector<VisitFigures>& visits() const { return visits_; }
    // Highest resident memory over the whole run.
    double wholePeakMb() const;
    // Why the tour stopped early; empty when it went through.
    const std::string& failure() const { return failure_; }

  private:
    using Clock = std::chrono::steady_clock;
    struct Step {
        enum class Kind { TapNode, TapPopupButton, BackKey } kind;
        std::string screen;  // must be running, for `settle` seconds, before the step
        double settle;
        std::string node;
        int opens = -1;   // the visit this tap starts
        int closes = -1;  // the visit this step ends
    };

    bool run(const Step& step);
    void notePeak();
    double secondsSince(Clock::time_point t) const;

    std::vector<Step> steps_;
    std::vector<VisitFigures> visits_;
    size_t next_ = 0;
    std::string shownScreen_;
    Clock::time_point shownSince_ = Clock::now(), lastStep_ = Clock::now();
    bool liftPending_ = false;
    eng::Vec2 lift_;
    int entering_ = -1;  // the visit whose first frame is awaited
    eng::Scene* sceneAtTap_ = nullptr;
    Clock::time_point tapAt_;
    double peakSoFar_ = 0;
    std::string failure_;
};
