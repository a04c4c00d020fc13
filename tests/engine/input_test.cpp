/*
 * Sends touches and back keys through the headless platform and checks who receives them, in which
 * order and with which coordinates. Most tests put layers with recording listeners into the scene
 * at chosen z orders, send one event per frame and compare the collected log with the exact
 * sequence expected. The log therefore proves absences as well: a listener that should have been
 * skipped would add an entry and fail the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/layer.h"
#include "engine_fixture.h"

using namespace eng;

class InputTest : public EngineTest {
  protected:
    // A layer whose listener records "<name>:<phase>" and takes the touch when `take` is set.
    Layer* listening(const std::string& name, int z, bool take, bool swallow) {
        // The layer belongs to the scene once added; the returned pointer is needed only by tests
        // that go on to change the layer.
        Layer* l = Layer::create();
        scene->addChild(l, z);
        TouchListener t;
        t.swallow = swallow;
        // The name and `take` are captured by value because the listener outlives this call;
        // `this` gives access to the shared log.
        t.began = [this, name, take](const Touch&) {
            log.push_back(name + ":began");
            return take;
        };
        t.moved = [this, name](const Touch&) { log.push_back(name + ":moved"); };
        t.ended = [this, name](const Touch&) { log.push_back(name + ":ended"); };
        t.cancelled = [this, name](const Touch&) { log.push_back(name + ":cancelled"); };
        l->addTouchListener(t);
        return l;
    }
    // Sends one phase and runs a frame, so each phase is delivered before the next one is sent.
    // Tests that don't care where the touch lands use the default point.
    static void touch(TouchPhase p, float x = 100, float y = 100) {
        HeadlessPlatform::touch(p, x, y);
        frames(1);
    }
    std::vector<std::string> log;
};

TEST_F(InputTest, FrontMostFirstAndEqualZInOrderOfAdding) {
    listening("back", 0, true, false);
    listening("front", 5, true, false);
    listening("middle", 0, true, false);  // added later than "back": in front of it
    touch(TouchPhase::Began);
    touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    EXPECT_EQ(log, (std::vector<std::string>{"front:began", "middle:began", "back:began",
                                             "front:moved", "middle:moved", "back:moved",
                                             "front:ended", "middle:ended", "back:ended"}));
}

TEST_F(InputTest, SwallowingStopsTheBeganAndARefusedTouchGetsNoMoves) {
    listening("below", 0, true, false);
    listening("refuses", 1, false, true);
    listening("swallows", 2, true, true);
    touch(TouchPhase::Began);
    touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    // The front layer takes and swallows the touch, so neither layer below hears of it, not even
    // its end.
    EXPECT_EQ(log,
              (std::vector<std::string>{"swallows:began", "swallows:moved", "swallows:ended"}));

    log.clear();
    // Removes the first three layers, so their listeners can't take part in the second half.
    scene->removeAllChildren();
    listening("below", 0, true, false);
    listening("refuses", 1, false, true);
    touch(TouchPhase::Began);
    touch(TouchPhase::Ended);
    // Swallowing counts only for a touch that was taken: "refuses" returns false from began, so
    // the touch goes on to "below", and "refuses" gets no end.
    EXPECT_EQ(log, (std::vector<std::string>{"refuses:began", "below:began", "below:ended"}));
}

TEST_F(InputTest, CancelledTouchReachesNoMoveOrEnd) {
    listening("room", 0, true, false);
    touch(TouchPhase::Began);
    touch(TouchPhase::Cancelled);
    touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    // The cancel closes the touch for the listener, so the move and end sent after it find no one
    // to go to.
    EXPECT_EQ(log, (std::vector<std::string>{"room:began", "room:cancelled"}));
}

TEST_F(InputTest, TouchesArriveInDesignUnitsOverAStretchedFrame) {
    // The two axes stretch differently, 1920 / 1024 = 1.875 and 1080 / 768 = 1.40625, so using one
    // factor for both would get a coordinate wrong.
    Director::instance().getOpenGLView()->setFrameSize({1920, 1080});
    Layer* l = Layer::create();
    scene->addChild(l);
    Vec2 got;
    l->addTouchListener({[&](const Touch& t) {
                             got = t.getLocation();
                             return true;
                         },
                         nullptr, nullptr, nullptr, false});
    touch(TouchPhase::Began, 256, 600);
    EXPECT_NEAR(got.x, 256, 1e-3f);
    EXPECT_NEAR(got.y, 600, 1e-3f);
}

// Design points; the frame is the 1024 x 768 canvas, its edges included.
TEST_F(InputTest, ATouchBeginningOffTheFrameIsDroppedAndAMoveOffItHeldAtTheEdge) {
    Layer* l = Layer::create();
    scene->addChild(l);
    std::vector<std::string> seen;
    auto record = [&seen](const char* phase, const Touch& t) {
        // Whole numbers keep the expected strings exact; the cases use points that lose nothing by
        // the cast.
        seen.push_back(std::string(phase) + " " + std::to_string(int(t.getLocation().x)) + "," +
                       std::to_string(int(t.getLocation().y)));
    };
    l->addTouchListener({[&](const Touch& t) {
                             record("began", t);
                             return true;
                         },
                         [&](const Touch& t) { record("moved", t); },
                         [&](const Touch& t) { record("ended", t); }, nullptr, false});
    // One touch from start to end and the log it must leave. An empty log means the beginning was
    // dropped, and the move and end inside the frame that follow must not bring the touch back.
    struct Case {
        Vec2 down, move, up;
        std::vector<std::string> seen;
    };
    // The first four begin just past one edge each. The last leaves the frame after a good start,
    // and each axis is held on its own: (-400, 1000) becomes (0, 768) and (2000, -50) becomes
    // (1024, 0).
    const Case cases[] = {
        {{500, -19}, {500, 100}, {500, 100}, {}},
        {{-1, 300}, {10, 10}, {10, 10}, {}},
        {{1025, 300}, {10, 10}, {10, 10}, {}},
        {{300, 769}, {10, 10}, {10, 10}, {}},
        {{0, 0}, {1024, 768}, {1024, 768}, {"began 0,0", "moved 1024,768", "ended 1024,768"}},
        {{500, 300}, {-400, 1000}, {2000, -50}, {"began 500,300", "moved 0,768", "ended 1024,0"}},
    };
    for (const Case& c : cases) {
        // The same listener serves all the cases, so its record has to be emptied before each.
        seen.clear();
        touch(TouchPhase::Began, c.down.x, c.down.y);
        touch(TouchPhase::Moved, c.move.x, c.move.y);
        touch(TouchPhase::Ended, c.up.x, c.up.y);
        EXPECT_EQ(seen, c.seen) << c.down.x << "," << c.down.y;
    }
}

TEST_F(InputTest, SceneReplacedFromInsideAHandlerIsDestroyedNextFrame) {
    Layer* l = listening("old", 0, true, false);
    bool replaced = false;
    TouchListener swap;
    swap.began = [&](const Touch&) {
        Director::instance().replaceScene(Scene::create());
        replaced = true;
        return true;
    };
    swap.ended = [&](const Touch&) { log.push_back("old:swap-ended"); };
    // This is a second listener on the same layer. Its ended handler would log "old:swap-ended",
    // which the last check shows must not happen.
    l->addTouchListener(swap);
    // Without this extra reference the layer would be gone with its scene, and asking it for its
    // state below would read freed memory.
    l->retain();
    touch(TouchPhase::Began);
    EXPECT_TRUE(replaced);
    EXPECT_EQ(Director::instance().getRunningScene(), scene);  // still there this frame
    // The frame run by this call first completes the replacement, so the end of the touch no
    // longer reaches the old layer.
    touch(TouchPhase::Ended);
    EXPECT_NE(Director::instance().getRunningScene(), scene);
    EXPECT_FALSE(l->isRunning());
    EXPECT_EQ(l->referenceCount(), 1);  // only our own reference is left
    l->release();
    EXPECT_EQ(log, std::vector<std::string>{"old:began"});
}

TEST_F(InputTest, ButtonTakesTouchesBeginningInsideAndReportsTheirCourse) {
    listening("room", 0, true, false);
    Button* b = Button::create("box.png", "dot.png");
    scene->addChild(b, 1);
    b->setPosition(100, 100);  // 40 x 20: x 80..120, y 90..110
    std::vector<Button::TouchEventType> events;
    b->addTouchEventListener([&](Button*, Button::TouchEventType t) { events.push_back(t); });
    // One unit inside the right and top edges, 120 and 110. The pressed picture must show from
    // here until the touch ends.
    touch(TouchPhase::Began, 119, 109);
    EXPECT_EQ(b->imageFile(), "dot.png");
    touch(TouchPhase::Moved, 300, 300);
    touch(TouchPhase::Ended, 300, 300);
    using T = Button::TouchEventType;
    // The button keeps the touch it took even when it moves outside, and an end outside its box is
    // reported as CANCELED, not as a click.
    EXPECT_EQ(events, (std::vector<T>{T::BEGAN, T::MOVED, T::CANCELED}));
    EXPECT_TRUE(log.empty());  // the room below never saw it
    EXPECT_EQ(b->imageFile(), "box.png");

    // x = 130 is ten units past the right edge at 120.
    touch(TouchPhase::Began, 130, 100);  // outside: the room gets it
    touch(TouchPhase::Ended, 130, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"room:began", "room:ended"}));
}

TEST_F(InputTest, KeysAndTouchesStillArriveWhileTheLoopIsPaused) {
    listening("room", 0, true, false);
    std::vector<KeyCode> keys;
    scene->addKeyListener({[&](KeyCode k) { keys.push_back(k); }});
    Director::instance().pause();
    // No frame is run here: the key waits for the one inside the next touch, so a single frame
    // delivers both.
    HeadlessPlatform::keyBack();
    touch(TouchPhase::Began);
    EXPECT_EQ(keys, std::vector<KeyCode>{KeyCode::Back});
    EXPECT_EQ(log, std::vector<std::string>{"room:began"});
}

// A modal layer's swallowing key listener keeps the back key from the screen behind it; keys
// reach every other listener front-most first.
TEST_F(InputTest, ASwallowingKeyListenerStopsTheKeyThere) {
    std::vector<std::string> keys;
    auto listen = [&](const std::string& name, int z, bool swallow) {
        Layer* l = Layer::create();
        scene->addChild(l, z);
        l->addKeyListener({[&keys, name](KeyCode) { keys.push_back(name); }, swallow});
        return l;
    };
    listen("screen", 0, false);
    listen("front", 2, false);
    HeadlessPlatform::keyBack();
    frames(1);
    EXPECT_EQ(keys, (std::vector<std::string>{"front", "screen"}));

    keys.clear();
    // At z 1 the modal layer sits between the other two: "front" at 2 still hears the key first,
    // then the modal layer stops it before "screen" at 0.
    Layer* modal = listen("modal", 1, true);
    HeadlessPlatform::keyBack();
    frames(1);
    EXPECT_EQ(keys, (std::vector<std::string>{"front", "modal"}));

    keys.clear();
    // Taking the layer out of the scene must take its listener out of the key's path too, so
    // "screen" hears the key again.
    modal->removeFromParent();
    HeadlessPlatform::keyBack();
    frames(1);
    EXPECT_EQ(keys, (std::vector<std::string>{"front", "screen"}));
}
