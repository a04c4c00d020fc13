/*
 * Sets up and tears down a game for each test around process-wide engine singletons, and offers
 * helpers that feed it input and read back what happened. Hooks installed in SetUp() record sound,
 * ad and loop events, which the query helpers then search. The input helpers queue their events
 * and step frames, so the effects can be checked as soon as they return. TearDown() detaches the
 * audio observer, the ad host and the platform, which refer to the fixture object and must not
 * outlive it.
 */
#include "game_fixture.h"

#include <algorithm>

#include "engine/file_utils.h"
#include "engine/glview.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/scene_dump.h"
#include "screens/screen_navigation.h"
#include "shell/launch_settings.h"

namespace {

const char* kindName(eng::AudioEvent::Kind kind) {
    using K = eng::AudioEvent::Kind;
    switch (kind) {
        case K::Effect:
            return "Effect";
        case K::Pause:
            return "Pause";
        case K::Resume:
            return "Resume";
        case K::Stop:
            return "Stop";
        case K::PauseAll:
            return "PauseAll";
        case K::ResumeAll:
            return "ResumeAll";
        case K::StopAll:
            return "StopAll";
        case K::Music:
            return "Music";
        case K::MusicStop:
            return "MusicStop";
        case K::MusicVolume:
            return "MusicVolume";
        case K::MusicPause:
            return "MusicPause";
        case K::MusicResume:
            return "MusicResume";
        case K::Mute:
            return "Mute";
    }
    // Reached only by a value outside the kinds listed above.
    return "?";
}

}  // namespace

void GameTest::SetUp() {
    setLaunchSettings({});
    eng::Settings::instance().use(nullptr);  // nothing remembered from an earlier test
    eng::setPlatform(&platform);
    freshDirector();
    // As launch does, for the tests that run a room without it.
    connectRoomsToScreens();
    eng::Director::instance().onLoopPause = [this](bool paused) {
        timeline.push_back(paused ? "loop:pause" : "loop:resume");
    };

    eng::FileUtils& files = eng::FileUtils::instance();
    files.setAssetRoot(SN_ASSET_DIR);
    files.clearRecord();
    // An asset the game asks for and cannot find fails the running test.
    files.setMissingObserver(
        [](const std::string& name) { ADD_FAILURE() << "missing asset: " << name; });

    // The fixed seed makes draws from the game's random source, such as the gate's task, repeat
    // from run to run.
    eng::seedRandom(20240601);
    eng::AudioEngine::instance().setObserver([this](const eng::AudioEvent& e) {
        // Each sound event is kept twice: with its game time for effectTimes(), and as text such
        // as "audio:Effect button_touch.mp3" for count().
        audioEvents.push_back({eng::Director::instance().time(), e});
        std::string entry = std::string("audio:") + kindName(e.kind);
        if (!e.file.empty()) entry += " " + e.file;
        timeline.push_back(entry);
    });
    host.onCall = [this](const RecordingHostBridge::Call& c) {
        timeline.push_back("ad:" + c.method);
    };
    eng::setHostBridge(&host);

    // The globals live for the whole process; each test starts from load-time values.
    Which_Level = 0;
    open_check = 0;
    ResolutionSize = {};
    Device_Resosultion_Height = 0;
}

void GameTest::TearDown() {
    // The reset comes first, while the host, the platform and the audio observer are still
    // installed, so whatever a screen does on leaving still finds them.
    eng::Director::instance().reset();
    eng::AudioEngine::instance().setObserver(nullptr);
    eng::FileUtils::instance().setMissingObserver(nullptr);
    eng::setHostBridge(nullptr);
    eng::unseedRandom();
    eng::setPlatform(nullptr);
}

void GameTest::freshDirector() {
    eng::Director& d = eng::Director::instance();
    d.reset();
    eng::GLView* view = eng::GLView::create("test", {1024, 768});
    // The design canvas equals the view, so both layout ratios are 1 and a test can pass design
    // points as touch positions.
    view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);
    d.setOpenGLView(view);
}

void GameTest::press(float x, float y) {
    eng::HeadlessPlatform::touch(eng::TouchPhase::Began, x, y);
    frames(1);
}

void GameTest::release(float x, float y) {
    eng::HeadlessPlatform::touch(eng::TouchPhase::Ended, x, y);
    frames(1);
}

void GameTest::tap(float x, float y) {
    eng::HeadlessPlatform::touch(eng::TouchPhase::Began, x, y);
    eng::HeadlessPlatform::touch(eng::TouchPhase::Ended, x, y);
    frames(1);
}

void GameTest::drag(eng::Vec2 from, eng::Vec2 to, int steps) {
    press(from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
        // Move i lies i / steps of the way: from x = 100 to 300 in 4 steps the moves fall on 150,
        // 200, 250 and 300. With zero steps the loop is skipped, so the division never runs.
        const float t = float(i) / float(steps);
        eng::HeadlessPlatform::touch(eng::TouchPhase::Moved, from.x + (to.x - from.x) * t,
                                     from.y + (to.y - from.y) * t);
        frames(1);
    }
    release(to.x, to.y);
}

void GameTest::keyBack() {
    eng::HeadlessPlatform::keyBack();
    frames(1);
}

void GameTest::key(eng::KeyCode code) {
    eng::Director::instance().queueEvent(eng::KeyEvent{code});
    frames(1);
}

void GameTest::start(eng::Scene* scene) {
    eng::Director::instance().runWithScene(scene);
    frames(1);
}

eng::Node* GameTest::node(const std::string& name) {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    // Null when no scene runs or the scene is empty; otherwise the scene's first child is taken as
    // the screen.
    if (!scene || scene->getChildren().empty()) return nullptr;
    return scene->getChildren().front()->getChildByName(name);
}

int GameTest::field(const std::string& name) {
    const nlohmann::json fields = eng::dumpRunningScene()["fields"];
    // A missing field marks the test as failed but lets it run on, with -1 as the value.
    EXPECT_TRUE(fields.contains(name)) << "no field " << name;
    return fields.value(name, -1);
}

std::vector<std::string> GameTest::adCalls() const {
    std::vector<std::string> methods;
    for (const auto& c : host.calls) methods.push_back(c.method);
    return methods;
}

std::vector<std::string> GameTest::effects() const {
    std::vector<std::string> files;
    for (const auto& a : audioEvents)
        if (a.event.kind == eng::AudioEvent::Kind::Effect) files.push_back(a.event.file);
    return files;
}

std::vector<double> GameTest::effectTimes(const std::string& file) const {
    std::vector<double> times;
    for (const auto& a : audioEvents)
        if (a.event.kind == eng::AudioEvent::Kind::Effect && a.event.file == file)
            times.push_back(a.time);
    return times;
}

int GameTest::count(const std::string& entry) const {
    // Entries must match in full, so "audio:Effect" alone does not count an effect that carries a
    // file name.
    return int(std::count(timeline.begin(), timeline.end(), entry));
}
