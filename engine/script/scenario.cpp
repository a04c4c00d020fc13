/*
 * Runs script commands from C++ code through the same ScriptPlayer that takes a list of commands.
 * Each method packs its arguments into a Command with make() and hands it to run(), which returns
 * once the player has finished with that command.
 */
#include "script/scenario.h"

#include "script/script_player.h"

namespace eng::script {

namespace {
// Arguments not given stay zero, as does line, which marks a command made in code.
Command make(CommandKind kind, std::array<float, 5> args = {}, std::string file = "",
             int pixels = 0) {
    Command c;
    c.kind = kind;
    c.args = args;
    c.file = std::move(file);
    c.pixels = pixels;
    return c;
}
}  // namespace

// Only a reference to actions is kept, so it must outlive the scenario.
Scenario::Scenario(ScriptActions& actions, std::function<void()> runFrame)
    : actions_(actions), runFrame_(std::move(runFrame)) {}

// A fresh player holds just this command. Frames run for as long as beforeFrame() asks for them,
// and no player state carries over to the next call.
bool Scenario::run(const Command& command) {
    ScriptPlayer player({command}, actions_);
    while (player.beforeFrame()) runFrame_();
    return player.failure().empty();
}

void Scenario::wait(double seconds) {
    run(make(CommandKind::Wait, {float(seconds)}));
}
void Scenario::down(float x, float y) {
    run(make(CommandKind::Down, {x, y}));
}
void Scenario::move(float x, float y) {
    run(make(CommandKind::Move, {x, y}));
}
void Scenario::up(float x, float y) {
    run(make(CommandKind::Up, {x, y}));
}
void Scenario::drag(float x1, float y1, float x2, float y2, double seconds) {
    run(make(CommandKind::Drag, {x1, y1, x2, y2, float(seconds)}));
}
void Scenario::tap(float x, float y) {
    run(make(CommandKind::Tap, {x, y}));
}
void Scenario::keyBack() {
    run(make(CommandKind::KeyBack));
}
void Scenario::background() {
    run(make(CommandKind::Background));
}
void Scenario::foreground() {
    run(make(CommandKind::Foreground));
}
void Scenario::banner(int pixels) {
    run(make(CommandKind::Banner, {}, "", pixels));
}
bool Scenario::dump(const std::string& file) {
    return run(make(CommandKind::Dump, {}, file));
}
bool Scenario::shot(const std::string& file) {
    return run(make(CommandKind::Shot, {}, file));
}
void Scenario::quit() {
    run(make(CommandKind::Quit));
}

}  // namespace eng::script
