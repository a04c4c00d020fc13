#pragma once
// A run in a window in real time, one pass of the loop at a time: a desktop loop calls
// frame() until it answers false; a browser calls it once per animation frame.

#include <SDL.h>

#include <memory>

#include "ad_overlay.h"
#include "app/desktop/frame_pacer.h"
#include "app/desktop/game_host.h"
#include "deferred_audio.h"
#include "scene_renderer.h"
#include "script/script_player.h"
#include "sdl_input.h"
#include "sdl_platform.h"
#include "sdl_window.h"

namespace desktop {

// What the surrounding page or desktop adds to the run.
struct WindowHooks {
    // After the first frame is on screen.
    void (*firstFrame)() = nullptr;
    // False while touches must wait (the page still fetching pictures a tap could need).
    bool (*touchesReady)() = nullptr;
    // False while the sound must wait (the page still fetching the music).
    bool (*soundReady)() = nullptr;
    // False where the back key must do nothing (a page has nowhere to go back to).
    bool (*backKeyWanted)() = nullptr;
};

class WindowRun {
  public:
    // Null (after saying why on standard error) when the game or its window cannot start.
    static std::unique_ptr<WindowRun> start(const Session& session, WindowHooks hooks = {});
    ~WindowRun();

    // Handles what came in, runs the game frames real time asks for and shows the result;
    // false once the run is over.
    bool frame();
    // The run's exit status, once frame() has answered false.
    int finish();
    // The game waits while its page is hidden or held the wrong way, as in the background.
    void setPaused(bool paused);

  private:
    explicit WindowRun(const Session& session, WindowHooks hooks);
    bool open();
    bool handle(const SDL_Event& event);
    void present();
    void openSoundWhenReady();
    // Ends the run (a failed one when `failed`); false, for frame() to answer.
    bool stop(bool failed = false) {
        done_ = true;
        failed_ = failed_ || failed;
        return false;
    }

    const Session& session_;
    WindowHooks hooks_;
    GameHost host_;
    eng::Application* app_ = nullptr;
    std::unique_ptr<eng::sdl::SdlWindow> window_;
    eng::sdl::DeferredAudio sound_;
    std::unique_ptr<eng::sdl::SdlPlatform> platform_;
    std::unique_ptr<eng::sdl::SceneRenderer> renderer_;
    std::unique_ptr<eng::sdl::AdOverlay> overlay_;
    std::unique_ptr<SpeakerMark> speaker_;
    std::unique_ptr<LaunchedGame> game_;
    std::unique_ptr<eng::script::ScriptPlayer> player_;
    eng::sdl::InputTranslator input_;
    FramePacer pacer_;
    Uint64 last_ = 0;
    bool scripted_ = false;
    bool shown_ = false;
    bool soundTried_ = false;
    bool paused_ = false;
    bool failed_ = false;
    bool done_ = false;
};

}  // namespace desktop
