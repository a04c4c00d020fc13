#include "app/desktop/game_host.h"

#include <SDL.h>

#include "ad_overlay.h"
#include "app/desktop/program_options.h"
#include "app/desktop/run_signals.h"
#include "app/desktop/say.h"
#include "app/desktop/settings_place.h"
#include "asset_decoding.h"
#include "engine/application.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "script/event_log.h"

namespace desktop {

namespace {
// The game's one font, also used to label the simulated ads.
constexpr const char* kCaptionFont = "fonts/Marker Felt.ttf";

// A window opens the more-apps page in the player's browser (a new tab on the web); a
// headless run never starts one.
eng::MoreAppsLink::Opener opener(const Session& session) {
    if (session.options.headless) return {};
    return [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0)
            say("sparklenook: cannot open " + url + " (" + SDL_GetError() + ")");
    };
}

// What the window draws over the frame, drawn over a shot too: the simulated ads' marks and
// the speaker mark.
class ShotMarks final : public eng::sdl::FrameOverlay {
  public:
    ShotMarks(SDL_Renderer* renderer, GameHost& host)
        : speaker_(renderer, host.session().assetRoot), host_(host) {
        if (host.simulatedAds())
            ads_ =
                std::make_unique<eng::sdl::AdOverlay>(renderer, host.fonts(), host.captionFont());
    }
    void draw() override {
        if (ads_) ads_->draw(host_.simulatedAds()->shown(), host_.bannerHeight());
        speaker_.draw(host_.soundSwitch(), eng::Director::instance().time());
    }

  private:
    std::unique_ptr<eng::sdl::AdOverlay> ads_;
    SpeakerMark speaker_;
    GameHost& host_;
};

}  // namespace

GameHost::GameHost(const Session& session)
    : session_(session),
      bannerHeight_(session.options.bannerHeight),
      link_(session.options.moreAppsUrl, opener(session)),
      captionFont_(session.assetRoot + "/" + kCaptionFont),
      shots_(fonts_, [this](SDL_Renderer* renderer) -> std::unique_ptr<eng::sdl::FrameOverlay> {
          return std::make_unique<ShotMarks>(renderer, *this);
      }) {
    if (session.options.simulateAds) {
        simulated_ = std::make_unique<eng::SimulatedAdHost>();
        simulated_->setBannerHeight(bannerHeight_);
    }
    if (session.log) {
        session.log->attach();
        if (simulated_)
            simulated_->setCallObserver([log = session.log](const eng::AdCall& call) {
                log->adCall(call.method, call.args);
            });
        session.log->write("start", {{"program", "sparklenook"}, {"version", programVersion()}});
    }
    // Read before the game launches, which takes its remembered sound switch from them.
    settings_ = settingsStorage(session.options);
    eng::Settings::instance().use(settings_.get());
    if (session.options.seed) eng::seedRandom(*session.options.seed);
    eng::FileUtils& files = eng::FileUtils::instance();
    files.clearRecord();
    if (session.options.strictAssets) {
        files.setMissingObserver([this](const std::string& name) { missing_.push_back(name); });
        files.setFoundObserver([this](const std::string& name) { unchecked_.push_back(name); });
    }
}

GameHost::~GameHost() {
    eng::Settings::instance().use(nullptr);
    eng::FileUtils::instance().setMissingObserver(nullptr);
    eng::FileUtils::instance().setFoundObserver(nullptr);
    if (session_.options.seed) eng::unseedRandom();
    if (simulated_) simulated_->setCallObserver(nullptr);
    if (session_.log) session_.log->detach();
}

eng::Application* GameHost::createApplication() {
    if (session_.launch) session_.launch(session_.options);
    session_.entry(nullptr);
    eng::Application* app = eng::Application::getInstance();
    if (!app) {
        say("sparklenook: the native entry made no application");
        return nullptr;
    }
    app->initGLContextAttrs();
    return app;
}

bool GameHost::mayGoOn() {
    eng::Settings::instance().checkSaves();
    if (session_.log && !session_.log->written()) return false;
    bool fine = missing_.empty();
    for (const std::string& name : missing_) say("missing asset: " + name);
    // Each found asset is decoded once, the first time the game asks for it.
    for (const std::string& name : unchecked_) {
        const std::string why = eng::sdl::undecodable(eng::FileUtils::instance().fullPath(name));
        if (why.empty()) continue;
        say("cannot decode asset: " + name + " (" + why + ")");
        fine = false;
    }
    unchecked_.clear();
    return fine;
}

int GameHost::finish(const eng::script::ScriptPlayer& player) {
    if (player.failure().empty()) return kExitOk;
    say(player.failure());
    return kExitFailure;
}

void GameHost::toggleMute() {
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    audio.setMuted(!audio.isMuted());
    eng::Settings::instance().setFlag(eng::kMutedSetting, audio.isMuted());
    soundSwitch_ = {audio.isMuted(), eng::Director::instance().time()};
}

void GameHost::setBannerHeight(int pixels) {
    bannerHeight_ = pixels;
    if (simulated_) simulated_->setBannerHeight(pixels);
}

std::string GameHost::shot(const std::string& file) {
    eng::Director& d = eng::Director::instance();
    return shots_.save(file, d.getRunningScene(), d.getWinSize(), eng::platform().surfaceSize());
}

LaunchedGame::LaunchedGame(GameHost& host, eng::Application& app, eng::Platform& platform)
    : host_(host) {
    eng::setPlatform(&platform);
    eng::FileUtils::instance().setAssetRoot(host.session().assetRoot);
    eng::setHostBridge(&host.adService());
    app.applicationDidFinishLaunching();
}

LaunchedGame::~LaunchedGame() {
    // The last save is on the disk, and a failed one in the log, before the log's last line.
    eng::Settings::instance().settleSaves();
    if (host_.session().log) host_.session().log->end(signalName(StopSignals::caught()));
    // Scenes, textures and voices go while the platform that made them is still in place.
    eng::Director::instance().reset();
    eng::setHostBridge(nullptr);
    eng::setPlatform(nullptr);
}

}  // namespace desktop
