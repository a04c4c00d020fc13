// A run without a window or a sound device: the script is the clock.
#include <cstdio>
#include <filesystem>

#include "app/desktop/game_host.h"
#include "app/desktop/run_signals.h"
#include "app/desktop/say.h"
#include "engine/director.h"
#include "ttf_headless_platform.h"

namespace desktop {

namespace {

constexpr unsigned long kRecordEvery = 6;  // frames: ten pictures a second

// Under --record, the picture of this frame if it is one to keep; false when it cannot be
// written (said on standard error).
bool record(GameHost& host, const std::string& folder, unsigned long frame) {
    if (folder.empty() || frame % kRecordEvery != 0) return true;
    char name[32];
    std::snprintf(name, sizeof name, "/%05lu.png", frame / kRecordEvery);
    const std::string why = host.shot(folder + name);
    if (why.empty()) return true;
    say("sparklenook: cannot write the recording " + folder + name + " (" + why + ")");
    return false;
}

// The recording's folder, made when it is not there; false (said why) when it cannot be.
bool makeFolder(const std::string& folder) {
    if (folder.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (std::filesystem::is_directory(folder, ec)) return true;
    say("sparklenook: cannot make the folder " + folder);
    return false;
}

}  // namespace

int runHeadless(const Session& session) {
    if (!makeFolder(session.options.record)) return kExitFailure;
    GameHost host(session);
    eng::Application* app = host.createApplication();
    if (!app) return kExitFailure;

    eng::sdl::TtfHeadlessPlatform platform(host.fonts());
    platform.setSurfaceSize(
        {float(session.options.frameWidth), float(session.options.frameHeight)});
    LaunchedGame game(host, *app, platform);
    if (!host.mayGoOn()) return kExitFailure;

    eng::Director& director = eng::Director::instance();
    eng::script::ScriptPlayer player(session.commands, host, session.scriptName);
    // A stop signal is seen between frames, so the frame it came in is played out.
    while (!director.hasEnded() && !StopSignals::caught() && player.beforeFrame()) {
        director.mainLoop(director.getAnimationInterval());
        if (!host.mayGoOn()) return kExitFailure;
        if (!record(host, session.options.record, director.frames())) return kExitFailure;
    }
    return GameHost::finish(player);
}

}  // namespace desktop
