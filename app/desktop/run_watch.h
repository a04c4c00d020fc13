#pragma once
// Watches a window run from inside its loop, for measurements: told around each frame of game
// time and after each frame shown. It may queue input before a frame, as a script does.

namespace desktop {

class RunWatch {
  public:
    virtual ~RunWatch() = default;
    // Before each frame of game time; false ends the run.
    virtual bool beforeFrame() = 0;
    virtual void afterFrame() {}
    // Right after a frame reached the window.
    virtual void presented() {}
};

}  // namespace desktop
