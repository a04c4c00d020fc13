// A run in a window in real time, with sound; a script plays along if there is one.
#include "app/desktop/window_run.h"

#include <cmath>
#include <ctime>
#include <variant>

#include "app/desktop/run_signals.h"
#include "app/desktop/run_watch.h"
#include "app/desktop/say.h"
#include "engine/application.h"
#include "engine/director.h"

namespace desktop {

std::unique_ptr<WindowRun> WindowRun::start(const Session& session, WindowHooks hooks) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<WindowRun> run(new WindowRun(session, hooks));
    if (!run->open()) return nullptr;
    return run;
}

// The session is held by reference and must outlive the run.
WindowRun::WindowRun(const Session& session, WindowHooks hooks)
    : session_(session), hooks_(hooks), host_(session) {}

// Members go in reverse order of declaration: game_ before platform_, and the speaker's textures
// before the window_ whose renderer made them.
WindowRun::~WindowRun() = default;

bool WindowRun::open() {
    app_ = host_.createApplication();
    if (!app_) return false;
    std::string why;
    window_ = eng::sdl::SdlWindow::open("sparklenook", session_.options.frameWidth,
                                        session_.options.frameHeight, why);
    if (!window_) {
        say("sparklenook: cannot open a window (" + why + "); try --headless");
        return false;
    }
    eng::sdl::FontCache& fonts = host_.fonts();
    platform_ = std::make_unique<eng::sdl::SdlPlatform>(*window_, sound_, fonts);
    renderer_ = std::make_unique<eng::sdl::SceneRenderer>(window_->renderer(), fonts);
    if (host_.simulatedAds())
        overlay_ =
            std::make_unique<eng::sdl::AdOverlay>(window_->renderer(), fonts, host_.captionFont());
    speaker_ = std::make_unique<SpeakerMark>(window_->renderer(), session_.assetRoot);
    if (eng::Settings::instance().flag(eng::kFullscreenSetting)) window_->toggleFullscreen();
    game_ = std::make_unique<LaunchedGame>(host_, *app_, *platform_);
    if (!host_.mayGoOn()) return false;
    player_ =
        std::make_unique<eng::script::ScriptPlayer>(session_.commands, host_, session_.scriptName);
    scripted_ = !session_.commands.empty();
    // The first frame is due at once: nothing is on screen yet.
    const Uint64 ticks = SDL_GetPerformanceFrequency();
    // With a billion ticks a second and an interval of 1/60 s, last_ lies 16,666,666 ticks back,
    // so the first frame() measures at least about one whole interval.
    last_ = SDL_GetPerformanceCounter() -
            Uint64(double(ticks) * eng::Director::instance().getAnimationInterval());
    return true;
}

// Applies one window event; false when the window was closed.
bool WindowRun::handle(const SDL_Event& event) {
    using Kind = eng::sdl::HostEvent::Kind;
    eng::Director& director = eng::Director::instance();
    const eng::sdl::HostEvent e = input_.translate(event, window_->geometry());
    switch (e.kind) {
        case Kind::Input:
            // Only key events can be dropped here, and only when the hook is set and answers
            // false; touches still reach the game.
            if (std::holds_alternative<eng::KeyEvent>(e.input) && hooks_.backKeyWanted &&
                !hooks_.backKeyWanted())
                break;
            host_.input(e.input);
            break;
        case Kind::Background:
            app_->applicationDidEnterBackground();
            break;
        case Kind::Foreground:
            app_->applicationWillEnterForeground();
            break;
        case Kind::Resized:
            if (eng::GLView* view = director.getOpenGLView())
                view->setFrameSize(window_->frameSize());
            break;
        case Kind::ToggleFullscreen:
            window_->toggleFullscreen();
            // Stores the state the window reports after the toggle, not the opposite of the old
            // setting.
            eng::Settings::instance().setFlag(eng::kFullscreenSetting, window_->isFullscreen());
            break;
        case Kind::ToggleMute:
            host_.toggleMute();
            break;
        case Kind::Quit:
            return false;
        case Kind::None:
            break;
    }
    return true;
}

// One pass: check for an end, take the events, run the game frames that are due, then show the
// newest picture. stop() also sets done_, so a later call ends at the first test.
bool WindowRun::frame() {
    eng::Director& director = eng::Director::instance();
    if (done_ || director.hasEnded() || host_.quitRequested() || StopSignals::caught())
        return stop();
    // Touches that must wait stay in SDL's queue until the page is ready for them.
    if (!hooks_.touchesReady || hooks_.touchesReady()) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (!handle(event)) return stop();
    } else {
        // Pumping collects events without taking them out, so a resize or a quit waits along with
        // the touches.
        SDL_PumpEvents();
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double frame = director.getAnimationInterval();
    // Speed multiplies the number of frames, not their length: 2 frames due at speed 4 become 8
    // passes of the main loop, each with the same interval.
    const int frames =
        pacer_.frames(double(now - last_) / double(SDL_GetPerformanceFrequency()), frame) *
        session_.options.speed;
    last_ = now;
    // The end conditions are tested again before each game frame, as one pass may run several and
    // the first can end the game.
    for (int i = 0;
         i < frames && !director.hasEnded() && !host_.quitRequested() && !StopSignals::caught();
         ++i) {
        if (scripted_) scripted_ = player_->beforeFrame();
        if (!player_->failure().empty()) return stop();  // finish() reports it
        // Setting done_ instead of returning lets this game frame still run; frame() answers false
        // at its end.
        if (session_.watch && !session_.watch->beforeFrame()) done_ = true;
        director.mainLoop(frame);
        if (session_.watch) session_.watch->afterFrame();
        // Marks the run as failed, so finish() answers kExitFailure without asking the player.
        if (!host_.mayGoOn()) return stop(true);
    }
    present();
    return !done_;
}

// Draws in layers: scene, simulated ad, speaker mark. The viewport is set first because the
// speaker mark reads it back to find its corner.
void WindowRun::present() {
    eng::Scene* scene = platform_->takeFrame();
    if (!scene) {
        SDL_Delay(1);  // nothing new to show (minimised, or a fast display): do not spin
        return;
    }
    const SDL_Rect frame = window_->frameRect();
    SDL_RenderSetViewport(window_->renderer(), &frame);
    renderer_->setSoftwareTarget(window_->softwareFrame());
    renderer_->draw(scene, eng::Director::instance().getWinSize());
    if (overlay_) overlay_->draw(host_.simulatedAds()->shown(), host_.bannerHeight());
    speaker_->draw(host_.soundSwitch(), eng::Director::instance().time());
    SDL_RenderPresent(window_->renderer());
    if (session_.watch) session_.watch->presented();
    if (!shown_) {
        shown_ = true;
        if (session_.options.quitAfterFirstFrame) {
            // Processor time as well: the wall time a bench sees depends on what else runs.
            say("sparklenook: first frame shown after " +
                std::to_string(std::lround(double(std::clock()) * 1000 / CLOCKS_PER_SEC)) +
                " ms of processor time");
            // Returns before the firstFrame hook and the sound, neither of which such a run needs;
            // frame() then answers false through done_.
            done_ = true;
            return;
        }
        if (hooks_.firstFrame) hooks_.firstFrame();
    }
    openSoundWhenReady();
}

void WindowRun::openSoundWhenReady() {
    // Called after each frame shown. While the hook answers false soundTried_ stays unset, so the
    // next frame asks again; once the sound may open there is a single attempt, whether or not it
    // succeeds.
    if (soundTried_ || (hooks_.soundReady && !hooks_.soundReady())) return;
    soundTried_ = true;
    if (!sound_.open()) say("sparklenook: no sound device, playing silently");
}

void WindowRun::setPaused(bool paused) {
    // A repeated call with the same value does nothing, so the game gets one background call for
    // each foreground call made from here.
    if (paused == paused_) return;
    paused_ = paused;
    if (paused)
        app_->applicationDidEnterBackground();
    else
        app_->applicationWillEnterForeground();
}

// A failure noted by stop(true) comes before the script's result. player_ is null only when open()
// did not get as far as making it.
int WindowRun::finish() {
    if (failed_) return kExitFailure;
    return player_ ? GameHost::finish(*player_) : kExitFailure;
}

// Passes no hooks, so touches, keys and sound are never held back. The loop body is empty because
// frame() does all the work.
int runWindow(const Session& session) {
    std::unique_ptr<WindowRun> run = WindowRun::start(session);
    if (!run) return kExitFailure;
    while (run->frame()) {
    }
    return run->finish();
}

}  // namespace desktop
