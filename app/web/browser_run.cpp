// The window run on a browser's animation frames. The browser owns the loop: the run is started
// here, stepped once per frame, and ended when the game ends. The page (page.js) fetches the
// pictures and sounds as packages, and is asked here which of them are in; it is told when the
// first frame is on the canvas and when the game has ended.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/desktop/desktop_program.h"
#include "app/desktop/window_run.h"
#include "engine/director.h"
#include "engine/texture_cache.h"
#include "screens/room_packages.h"

namespace desktop {

namespace {

std::unique_ptr<Program> running;
std::unique_ptr<WindowRun> run;

// The page's packages by the names the web build gives them, in room order.
constexpr std::array<const char*, kRoomCount> kRoomPackages{"garden", "bedroom", "kitchen",
                                                            "bathroom", "handcare"};

// The page's answer for a package: 0 in, 1 on its way, 2 failed (tried again by itself).
int packageState(const char* name, bool wanted) {
    return EM_ASM_INT(return Module.packageState ? Module.packageState(UTF8ToString($0), !!$1) : 0;
                      , name, wanted);
}

RoomPackage roomPackageInPage(RoomId room, bool wanted) {
    switch (packageState(kRoomPackages[static_cast<std::size_t>(room)], wanted)) {
        case 0:
            return RoomPackage::Ready;
        case 1:
            return RoomPackage::Fetching;
        default:
            return RoomPackage::Failed;
    }
}

bool onTitle() {
    return eng::Director::instance().runningScreenName() == "Main_Screen";
}

void firstFrame() {
    EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame(););
}

// The title leads only to screens of the second package.
bool touchesReady() {
    return !onTitle() || packageState("screens", true) == 0;
}

bool soundReady() {
    return packageState("sounds", false) == 0;
}

// The page is all there is: on the title, the back key would only leave a blank page.
bool backKeyWanted() {
    return !onTitle();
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
    std::fflush(stdout);
    EM_ASM(
        {
            if (Module.onEnd) Module.onEnd($0);
        },
        status);
}

}  // namespace

int runInBrowser(std::unique_ptr<Program> program) {
    running = std::move(program);
    // The page fetched the pictures made for the screen's density: one or two pixels per unit.
    eng::TextureCache::setImageScale(float(EM_ASM_DOUBLE(return Module.pictureScale || 1;)));
    setRoomPackageSource(&roomPackageInPage);
    run = WindowRun::start(running->session,
                           {&firstFrame, &touchesReady, &soundReady, &backKeyWanted});
    if (!run) return finishProgram(*running, kExitFailure);
    emscripten_set_main_loop(&step, 0, 0);
    return kExitOk;
}

}  // namespace desktop

// The page pauses the game while it is hidden or a phone is held upright.
extern "C" EMSCRIPTEN_KEEPALIVE void sn_set_paused(int paused) {
    if (desktop::run) desktop::run->setPaused(paused != 0);
}
