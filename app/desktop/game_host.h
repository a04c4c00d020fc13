#pragma once
// What both runs share: SDL's image and font libraries, the ad service's stand-in (the
// simulated service under --simulate-ads, else the more-apps link alone), the event log's
// observers, the strict asset check and the script's requests (banner height, screenshots,
// quit).

#include <memory>
#include <string>
#include <vector>

#include "app/desktop/session.h"
#include "app/desktop/speaker_mark.h"
#include "engine/settings.h"
#include "font_cache.h"
#include "more_apps_link.h"
#include "script/script_actions.h"
#include "script/script_player.h"
#include "sdl_libraries.h"
#include "shot_renderer.h"
#include "simulated_ad_host.h"

namespace eng {
class Application;
class Platform;
}  // namespace eng

namespace desktop {

class GameHost final : public eng::script::ScriptActions {
  public:
    explicit GameHost(const Session& session);
    ~GameHost() override;
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Calls the native entry as a phone's host would, then the context-attributes hook.
    eng::Application* createApplication();
    // After launch and after every frame: false when the run must stop, because an asset is
    // missing or cannot be decoded under --strict-assets (reported here on standard error) or
    // a line of the log could not be written (reported when the program ends). Reports a
    // settings save that failed since.
    bool mayGoOn();
    // Reports the script's failure on standard error; the run's exit status.
    static int finish(const eng::script::ScriptPlayer& player);

    // The M key: sound off or on again, remembered, and the speaker mark shown.
    void toggleMute();
    const SoundSwitchMoment& soundSwitch() const { return soundSwitch_; }

    void setBannerHeight(int pixels) override;
    std::string shot(const std::string& file) override;
    void quit() override { quit_ = true; }
    bool quitRequested() const { return quit_; }

    eng::sdl::FontCache& fonts() { return fonts_; }
    // The simulated ad service; null in a player's run, which has none.
    eng::SimulatedAdHost* simulatedAds() { return simulated_.get(); }
    // What answers the game's ad bridge in this run.
    eng::HostBridge& adService() {
        return simulated_ ? static_cast<eng::HostBridge&>(*simulated_) : link_;
    }
    int bannerHeight() const { return bannerHeight_; }
    // The font that labels the ad strips.
    const std::string& captionFont() const { return captionFont_; }
    const Session& session() const { return session_; }

  private:
    const Session& session_;
    eng::sdl::SdlLibraries libraries_;  // outlives the fonts and renderers below
    eng::sdl::FontCache fonts_;
    std::unique_ptr<eng::SimulatedAdHost> simulated_;
    int bannerHeight_ = 0;
    eng::MoreAppsLink link_;
    std::string captionFont_;
    std::unique_ptr<eng::SettingsStorage> settings_;  // none: nothing is remembered
    SoundSwitchMoment soundSwitch_;
    eng::sdl::ShotRenderer shots_;
    std::vector<std::string> missing_;
    std::vector<std::string> unchecked_;  // found since the last check
    bool quit_ = false;
};

// The launched game over an installed platform, for as long as it lives: installs the
// platform, the asset root and the ad service, runs the launch hook; at the end writes the
// log's last line and takes everything down again.
class LaunchedGame {
  public:
    LaunchedGame(GameHost& host, eng::Application& app, eng::Platform& platform);
    ~LaunchedGame();
    LaunchedGame(const LaunchedGame&) = delete;
    LaunchedGame& operator=(const LaunchedGame&) = delete;

  private:
    GameHost& host_;
};

}  // namespace desktop
