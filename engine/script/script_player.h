#pragma once
// Plays commands frame by frame. The caller runs the frames: a headless run as fast as it can,
// a window in real time. Input is queued and handled at the start of the next frame, so
// `tap` is down, one frame, up (the up is handled by whatever frame comes next).

#include <string>
#include <vector>

#include "script/script_actions.h"
#include "script/script_command.h"

namespace eng::script {

class ScriptPlayer {
  public:
    // `source` names the script in failure messages.
    ScriptPlayer(std::vector<Command> commands, ScriptActions& actions, std::string source = "");

    // Does everything due before the next frame; true when a frame should run now, false once
    // the script is over (or has quit, or a dump or shot failed).
    bool beforeFrame();
    bool finished() const { return finished_; }
    // The dump or shot that could not be written, as "SOURCE:LINE: what (why)"; the script
    // ends with it. Empty while none has failed.
    const std::string& failure() const { return failure_; }

  private:
    void begin(const Command& c);
    void during(const Command& c, int frame, int frames);
    void end(const Command& c);
    // A touch at a design point, to the host's input.
    void touch(TouchPhase phase, float x, float y);
    void fail(const Command& c, const std::string& what);

    std::vector<Command> commands_;
    ScriptActions& actions_;
    std::string source_;
    size_t next_ = 0;
    int frame_ = -1;  // frames of the current command already prepared; -1 before it began
    bool finished_ = false;
    std::string failure_;
};

}  // namespace eng::script
