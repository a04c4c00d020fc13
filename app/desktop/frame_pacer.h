#pragma once
// Real time to game frames: the loop measures how long it took and runs as many whole frames
// as that covers. A long stall (a dragged window, a debugger) is clamped and at most a
// few catch-up frames run, so the game slows down instead of racing.

namespace desktop {

class FramePacer {
  public:
    static constexpr double kLongestStall = 0.25;
    static constexpr int kMaxCatchUp = 4;
    // Vsync ticks jitter around the frame; this much early still counts as a whole frame.
    static constexpr double kSlack = 0.002;

    // Frames of `frame` seconds to run for `elapsed` real seconds since the last call.
    int frames(double elapsed, double frame);

  private:
    double owed_ = 0;
};

}  // namespace desktop
