// A run without a window or a sound device: the script is the clock.
#include "app/desktop/game_host.h"
#include "engine/director.h"
#include "ttf_headless_platform.h"

namespace desktop {

int runHeadless(const Session& session) {
    GameHost host(session);
    eng::Application* app = host.createApplication();
    if (!app) return kExitFailure;

    eng::sdl::TtfHeadlessPlatform platform(host.fonts());
    platform.setSurfaceSize(
        {float(session.options.frameWidth), float(session.options.frameHeight)});
    LaunchedGame game(host, *app, platform);
    if (!host.checkAssets()) return kExitFailure;

    eng::Director& director = eng::Director::instance();
    eng::script::ScriptPlayer player(session.commands, host, session.scriptName);
    while (!director.hasEnded() && player.beforeFrame()) {
        director.mainLoop(eng::script::kFrameSeconds);
        if (!host.checkAssets()) return kExitFailure;
    }
    return GameHost::finish(player);
}

}  // namespace desktop
