// A run without a window or a sound device: the script is the clock.
#include <iostream>

#include "app/desktop/game_host.h"
#include "engine/director.h"
#include "font_cache.h"
#include "script/script_player.h"
#include "sdl_libraries.h"
#include "ttf_headless_platform.h"

namespace desktop {

namespace {

int reportFailures(const eng::script::ScriptPlayer& player) {
    for (const std::string& f : player.failures()) std::cerr << f << '\n';
    return player.failures().empty() ? kExitOk : kExitFailure;
}

}  // namespace

int runHeadless(const Session& session) {
    eng::sdl::SdlLibraries libraries;
    eng::sdl::FontCache fonts;
    GameHost host(session, fonts);
    eng::Application* app = host.createApplication();
    if (!app) return kExitFailure;

    eng::sdl::TtfHeadlessPlatform platform(fonts);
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
    return reportFailures(player);
}

}  // namespace desktop
