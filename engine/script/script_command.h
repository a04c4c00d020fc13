#pragma once
// One line of a script: what to do to the running game, in design units and seconds.

#include <array>
#include <string>

namespace eng::script {

enum class CommandKind {
    Wait,        // args[0] seconds
    Down,        // args[0..1] x, y
    Move,        // args[0..1]
    Up,          // args[0..1]
    Drag,        // args[0..3] from x, y to x, y; args[4] seconds
    Tap,         // args[0..1]
    KeyBack,     // the back key released
    Background,  // the app goes to the background
    Foreground,  // and comes back
    Banner,      // pixels: the simulated banner height from now on
    Dump,        // file: the running scene as JSON
    Shot,        // file: a PNG of the current frame
    Quit,
};

struct Command {
    CommandKind kind = CommandKind::Wait;
    std::array<float, 5> args{};
    int pixels = 0;    // Banner
    std::string file;  // Dump, Shot
    int line = 0;      // where it stood in its script, 0 when made in code
};

// Seconds of time a command takes, in whole frames (kFrameSeconds).
int framesOf(const Command& command);

}  // namespace eng::script
