// The window run on a browser's animation frames. The browser owns the loop: the run is started
// here, stepped once per frame, and ended when the game ends; the page (page.js) is told when
// the first frame is on the canvas and asked whether touches may reach the game yet.
#include <emscripten.h>

#include <algorithm>
#include <iostream>

#include "app/desktop/desktop_program.h"
#include "app/desktop/window_run.h"
#include "engine/director.h"

namespace desktop {

namespace {

std::unique_ptr<Program> running;
std::unique_ptr<WindowRun> run;

void firstFrame() {
    EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame(););
}

// The room selection opens rooms; its taps wait until every room's pictures have arrived.
bool touchesReady() {
    if (eng::Director::instance().runningScreenName() != "Level_Screen") return true;
    return EM_ASM_INT(return Module.roomsReady ? (Module.roomsReady() ? 1 : 0) : 1;) != 0;
}

// The cost of the game's frames in this page, for measuring: the mean and the longest pass
// of the last second, on Module.frameCost.
struct FrameCost {
    double total = 0, longest = 0;
    int count = 0;

    void add(double ms) {
        total += ms;
        longest = std::max(longest, ms);
        if (++count < 60) return;
        EM_ASM(Module.frameCost = ({mean : $0, longest : $1}), total / count, longest);
        *this = {};
    }
} cost;

void step() {
    const double start = emscripten_get_now();
    const bool going = run->frame();
    cost.add(emscripten_get_now() - start);
    if (going) return;
    emscripten_cancel_main_loop();
    const int status = finishProgram(*running, run->finish());
    run.reset();
    running.reset();
    std::cout.flush();
    EM_ASM(
        {
            if (Module.onEnd) Module.onEnd($0);
        },
        status);
}

}  // namespace

int runInBrowser(std::unique_ptr<Program> program) {
    running = std::move(program);
    run = WindowRun::start(running->session, {&firstFrame, &touchesReady});
    if (!run) return finishProgram(*running, kExitFailure);
    emscripten_set_main_loop(&step, 0, 0);
    return kExitOk;
}

}  // namespace desktop
