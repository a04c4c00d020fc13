// A scenario written in code: each call acts at once, with its frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/director.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine_fixture.h"
#include "script/scenario.h"

namespace {

// A touch as the layer's listener saw it: the point in design units, and the director's frame
// count at the moment it arrived.
struct Recorded {
    eng::TouchPhase phase;
    eng::Vec2 at;
    unsigned long frame;
};

// Stands in for the host and keeps what the scenario asks of it. The banner starts at -1 so that
// an untouched value differs from a height of 0.
class Actions : public eng::script::ScriptActions {
  public:
    void setBannerHeight(int pixels) override { banner = pixels; }
    std::string shot(const std::string& file) override {
        shots.push_back(file);
        return "";
    }
    void quit() override { quitted = true; }
    int banner = -1;
    std::vector<std::string> shots;
    bool quitted = false;
};

class ScenarioTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Frame pixels twice the design units, so a touch goes through the conversion.
        eng::GLView* view = eng::GLView::create("test", {2048, 1536});
        view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);
        eng::Director::instance().setOpenGLView(view);
        // Makes a recorder for one phase. The phase is captured by value, as the inner lambda is
        // kept by the listener long after this call has returned.
        auto note = [this](eng::TouchPhase p) {
            return [this, p](const eng::Touch& t) {
                touches.push_back({p, t.getLocation(), eng::Director::instance().frames()});
            };
        };
        eng::TouchListener l;
        // The began handler has to return a bool, which the recorder does not, so it is wrapped
        // here.
        l.began = [note](const eng::Touch& t) {
            note(eng::TouchPhase::Began)(t);
            return true;
        };
        l.moved = note(eng::TouchPhase::Moved);
        l.ended = note(eng::TouchPhase::Ended);
        eng::Layer* layer = eng::Layer::create();
        layer->addTouchListener(l);
        layer->addKeyListener({[this](eng::KeyCode k) { keys.push_back(k); }});
        scene->addChild(layer);
    }

    Actions actions;
    // Declared after actions, which must already exist when it is passed in. The scenario moves
    // time on by calling the lambda, which runs one director frame of a sixtieth of a second.
    eng::script::Scenario scenario{actions, [] { eng::Director::instance().mainLoop(1.0 / 60); }};
    std::vector<Recorded> touches;
    std::vector<eng::KeyCode> keys;
};

// Half a second is 30 frames; 0.01 s is 0.6 of a frame and rounds to 1, which makes 31.
TEST_F(ScenarioTest, WaitRunsWholeFrames) {
    const unsigned long before = eng::Director::instance().frames();
    scenario.wait(0.5);
    scenario.wait(0.01);  // nearest whole frame: 1
    EXPECT_EQ(eng::Director::instance().frames() - before, 31u);
}

// A quarter of a second is 15 frames, with one move in each. Move i lies i/15 of the way along:
// the fifth is near (133.33, 166.67).
TEST_F(ScenarioTest, DragMovesEveryFrameAlongTheLine) {
    const unsigned long start = eng::Director::instance().frames();
    scenario.drag(100, 100, 200, 300, 0.25);
    // One more frame, so that the final up has a frame to arrive in before the touches are
    // counted.
    scenario.wait(1.0 / 60);
    // An assert, since the lines below index into the list and must not run on a shorter one.
    ASSERT_EQ(touches.size(), 17u);  // down, 15 moves, up
    EXPECT_EQ(touches.front().phase, eng::TouchPhase::Began);
    EXPECT_EQ(touches.front().at, (eng::Vec2{100, 100}));
    for (size_t i = 1; i <= 15; ++i) {
        EXPECT_EQ(touches[i].phase, eng::TouchPhase::Moved);
        EXPECT_EQ(touches[i].frame, start + i) << i;
        EXPECT_NEAR(touches[i].at.x, 100 + 100 * float(i) / 15, 1e-3) << i;
        EXPECT_NEAR(touches[i].at.y, 100 + 200 * float(i) / 15, 1e-3) << i;
    }
    EXPECT_EQ(touches.back().phase, eng::TouchPhase::Ended);
    EXPECT_EQ(touches.back().at, (eng::Vec2{200, 300}));
}

// The down and the up must fall in neighbouring frames, not in the same one, so the game sees the
// finger held for a frame.
TEST_F(ScenarioTest, TapIsDownOneFrameUp) {
    scenario.tap(512, 384);
    scenario.wait(1.0 / 60);
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[1].frame - touches[0].frame, 1u);
    EXPECT_EQ(touches[1].at, (eng::Vec2{512, 384}));
}

TEST_F(ScenarioTest, OtherCommandsReachTheHost) {
    scenario.keyBack();
    // The key is delivered by a running frame, so one is run before the keys are checked.
    scenario.wait(1.0 / 60);
    EXPECT_EQ(keys, std::vector<eng::KeyCode>{eng::KeyCode::Back});
    scenario.banner(90);
    EXPECT_EQ(actions.banner, 90);
    EXPECT_TRUE(scenario.shot("a.png"));
    EXPECT_EQ(actions.shots, std::vector<std::string>{"a.png"});
    scenario.quit();
    EXPECT_TRUE(actions.quitted);
    EXPECT_FALSE(scenario.dump("/dev/null/scene.json"));  // no folder can be made there
}

// A host may take the input itself; the script's points reach it in the frame's pixels.
TEST_F(ScenarioTest, TouchesAndKeysGoToTheHostsInput) {
    // Overriding input keeps the events here. Actions leaves it alone, and in the other tests the
    // events reach the layer through the director.
    class Taking : public Actions {
      public:
        void input(const eng::InputEvent& event) override { taken.push_back(event); }
        std::vector<eng::InputEvent> taken;
    } host;
    // The fixture's view and layer are still in place, so an event that slipped past this host
    // would show up in touches.
    eng::script::Scenario own{host, [] { eng::Director::instance().mainLoop(1.0 / 60); }};
    own.tap(100, 700);
    own.keyBack();
    own.wait(1.0 / 60);
    EXPECT_TRUE(touches.empty());  // nothing went to the director's queue
    ASSERT_EQ(host.taken.size(), 3u);
    // get_if gives null when the event is of another kind; both pointers are asserted before they
    // are read.
    const auto* down = std::get_if<eng::TouchEvent>(&host.taken[0]);
    const auto* up = std::get_if<eng::TouchEvent>(&host.taken[1]);
    ASSERT_TRUE(down && up);
    EXPECT_EQ(down->phase, eng::TouchPhase::Began);
    EXPECT_EQ(up->phase, eng::TouchPhase::Ended);
    for (const eng::TouchEvent* t : {down, up}) {
        EXPECT_FLOAT_EQ(t->x, 200);
        EXPECT_FLOAT_EQ(t->y, 136);  // y down: 1536 - 700 * 2
    }
    EXPECT_TRUE(std::holds_alternative<eng::KeyEvent>(host.taken[2]));
}

}  // namespace
