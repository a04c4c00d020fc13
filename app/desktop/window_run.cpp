// A run in a window in real time, with sound; a script plays along if there is one.
#include <SDL.h>

#include <iostream>

#include "ad_overlay.h"
#include "app/desktop/frame_pacer.h"
#include "app/desktop/game_host.h"
#include "deferred_audio.h"
#include "engine/application.h"
#include "engine/director.h"
#include "scene_renderer.h"
#include "sdl_input.h"
#include "sdl_platform.h"
#include "sdl_window.h"

namespace desktop {

namespace {

// Applies one window event; false when the window was closed.
bool handle(const eng::sdl::HostEvent& e, eng::Application& app, eng::sdl::SdlWindow& w,
            eng::sdl::DeferredAudio& sound) {
    using Kind = eng::sdl::HostEvent::Kind;
    eng::Director& director = eng::Director::instance();
    switch (e.kind) {
        case Kind::Input:
            director.queueEvent(e.input);
            break;
        case Kind::Background:
            app.applicationDidEnterBackground();
            break;
        case Kind::Foreground:
            app.applicationWillEnterForeground();
            break;
        case Kind::Resized:
            if (eng::GLView* view = director.getOpenGLView()) view->setFrameSize(w.frameSize());
            break;
        case Kind::ToggleFullscreen:
            w.toggleFullscreen();
            break;
        case Kind::ToggleMute:
            sound.setMuted(!sound.isMuted());
            break;
        case Kind::Quit:
            return false;
        case Kind::None:
            break;
    }
    return true;
}

}  // namespace

int runWindow(const Session& session) {
    GameHost host(session);
    eng::sdl::FontCache& fonts = host.fonts();
    eng::Application* app = host.createApplication();
    if (!app) return kExitFailure;

    std::string why;
    auto window = eng::sdl::SdlWindow::open("sparklenook", session.options.frameWidth,
                                            session.options.frameHeight, why);
    if (!window) {
        std::cerr << "sparklenook: cannot open a window (" << why << "); try --headless\n";
        return kExitFailure;
    }
    eng::sdl::DeferredAudio sound;
    eng::sdl::SdlPlatform platform(*window, sound, fonts);
    eng::sdl::SceneRenderer renderer(window->renderer(), fonts);
    eng::sdl::AdOverlay overlay(window->renderer(), fonts, host.captionFont());

    LaunchedGame game(host, *app, platform);
    if (!host.checkAssets()) return kExitFailure;

    eng::Director& director = eng::Director::instance();
    eng::script::ScriptPlayer player(session.commands, host, session.scriptName);
    eng::sdl::InputTranslator input;
    FramePacer pacer;
    bool open = true, scripted = !session.commands.empty(), shown = false;
    // The first frame is due at once: nothing is on screen yet.
    const Uint64 ticks = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter() - Uint64(double(ticks) * FramePacer::kFrame);
    while (open && !director.hasEnded() && !host.quitRequested()) {
        SDL_Event event;
        while (open && SDL_PollEvent(&event))
            open = handle(input.translate(event, window->geometry()), *app, *window, sound);
        const Uint64 now = SDL_GetPerformanceCounter();
        const int frames = pacer.frames(double(now - last) / double(ticks));
        last = now;
        for (int i = 0; i < frames && !director.hasEnded() && !host.quitRequested(); ++i) {
            if (scripted) scripted = player.beforeFrame();
            director.mainLoop(FramePacer::kFrame);
            if (!host.checkAssets()) return kExitFailure;
        }
        if (eng::Scene* scene = platform.takeFrame()) {
            const SDL_Rect frame = window->frameRect();
            SDL_RenderSetViewport(window->renderer(), &frame);
            renderer.draw(scene, director.getWinSize());
            overlay.draw(host.ads().shown(), host.bannerHeight());
            SDL_RenderPresent(window->renderer());
            if (!shown) {
                shown = true;
                if (session.options.quitAfterFirstFrame) {
                    std::cerr << "sparklenook: first frame shown\n";
                    break;
                }
                if (!sound.open()) std::cerr << "sparklenook: no sound device, playing silently\n";
            }
        } else {
            SDL_Delay(1);  // nothing new to show (minimised, or a fast display): do not spin
        }
    }
    return GameHost::finish(player);
}

}  // namespace desktop
