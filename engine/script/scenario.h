#pragma once
// The script's commands as a C++ API, so a test can write a scenario in code. Each call runs
// at once, with as many frames as it takes, through the given frame function.

#include <functional>
#include <string>

#include "script/script_actions.h"
#include "script/script_command.h"

namespace eng::script {

class Scenario {
  public:
    // `runFrame` runs one frame of 1/60 s.
    Scenario(ScriptActions& actions, std::function<void()> runFrame);

    void wait(double seconds);
    void down(float x, float y);
    void move(float x, float y);
    void up(float x, float y);
    void drag(float x1, float y1, float x2, float y2, double seconds);
    void tap(float x, float y);
    void keyBack();
    void background();
    void foreground();
    void banner(int pixels);
    bool dump(const std::string& file);
    bool shot(const std::string& file);
    void quit();

    // False when the command failed (a dump or shot not written).
    bool run(const Command& command);

  private:
    ScriptActions& actions_;
    std::function<void()> runFrame_;
};

}  // namespace eng::script
