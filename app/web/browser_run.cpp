// The window run on a browser's animation frames. The browser owns the loop: the run is started
// here, stepped once per frame, and ended when the game ends; the page (page.js) is told when
// the first frame is on the canvas and asked whether touches may reach the game yet.
#include <emscripten.h>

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

void step() {
    if (run->frame()) return;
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
