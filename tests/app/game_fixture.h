#pragma once
// A fresh game for each test: empty director over the headless platform, a 1024 x 768 view with
// the design canvas, strict assets, a seeded random source, and one timeline of what the game
// did with sound, ads and the loop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "headless_platform.h"
#include "recording_host_bridge.h"
#include "shell/app_globals.h"

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Time and input; input is handled at the start of the next frame.
    static void advance(double seconds) { eng::HeadlessPlatform::advance(seconds); }
    static void frames(int n) { eng::HeadlessPlatform::advanceFrames(n); }
    static void press(float x, float y);
    static void release(float x, float y);
    // Down and up in one frame.
    static void tap(float x, float y);
    // Down at `from`, `steps` moves to `to`, up there, one frame each.
    static void drag(eng::Vec2 from, eng::Vec2 to, int steps);
    static void keyBack();
    static void key(eng::KeyCode code);

    // An empty director with the 1024 x 768 view and design canvas (as after launch).
    static void freshDirector();
    // Runs `scene` as the first scene; it is running after this.
    static void start(eng::Scene* scene);
    // The running screen layer, nullptr when it is not a `Screen`.
    template <typename Screen>
    static Screen* screen() {
        eng::Scene* scene = eng::Director::instance().getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<Screen*>(scene->getChildren().front());
    }
    static std::string screenName() { return eng::Director::instance().runningScreenName(); }
    // A named child of the running screen layer.
    static eng::Node* node(const std::string& name);
    // A state field of the running screen as the scene dump shows it.
    static int field(const std::string& name);

    // "ad:<method>", "audio:<kind>[ <file>]", "loop:pause", "loop:resume", in order.
    std::vector<std::string> timeline;
    // The ad methods called, in order.
    std::vector<std::string> adCalls() const;
    // The effect files played, in order.
    std::vector<std::string> effects() const;
    // The game times at which `file` was played as an effect.
    std::vector<double> effectTimes(const std::string& file) const;
    int count(const std::string& entry) const;
    void clearRecord() {
        timeline.clear();
        host.calls.clear();
        audioEvents.clear();
    }

    eng::HeadlessPlatform platform;
    RecordingHostBridge host;
    struct TimedAudio {
        double time;
        eng::AudioEvent event;
    };
    std::vector<TimedAudio> audioEvents;
};
