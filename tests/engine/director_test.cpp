/*
 * Checks the order in which the director does things: what runs within one frame, when a replaced
 * scene goes away, what a stopped loop leaves undone, and what a dump of the running scene
 * contains. Time passes only through `frames(n)`, which advances the loop by n steps of 1/60 s, so
 * the tests count frames to land just before or after an event.
 */
#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine/layer.h"
#include "engine/scene_dump.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

using namespace eng;

namespace {
// A layer that counts its living instances, so a test can tell the frame in which its scene was
// destroyed without touching a freed pointer.
struct Probe : Layer {
    static inline int alive = 0;
    Probe() {
        ++alive;
        setScreenName("Probe_Screen");
        exposeField("touchLock", touchLock);
        // Exposes three values of a four-element array: the dump shows 1, 2, 3, leaving out the 9
        // in element 0.
        exposeArray("itemState", itemState, 3);
    }
    ~Probe() override { --alive; }
    int touchLock = 1;
    int itemState[4] = {9, 1, 2, 3};
};
}  // namespace

class DirectorTest : public EngineTest {};

TEST_F(DirectorTest, FrameRunsInputThenActionsThenCallbacks) {
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<std::string> order;
    scene->addTouchListener({[&](const Touch&) {
                                 // The action and the callback are both added from inside the
                                 // touch handler, so they can follow it in the same frame only if
                                 // input is handled before the two of them.
                                 order.push_back("touch");
                                 n->runAction(CallFunc::create([&] { order.push_back("action"); }));
                                 n->scheduleOnce([&](float) { order.push_back("callback"); }, 0,
                                                 "Cb");
                                 return true;
                             },
                             nullptr, nullptr, nullptr, false});
    HeadlessPlatform::touch(TouchPhase::Began, 1, 1);
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"touch", "action", "callback"}));
}

TEST_F(DirectorTest, ReplacedSceneIsDestroyedAtTheStartOfTheNextFrame) {
    Probe* probe = makeNode<Probe>();
    scene->addChild(probe);
    probe->scheduleOnce([](float) { Director::instance().replaceScene(Scene::create()); }, 0.1f,
                        "Leave");
    // Six frames of 1/60 s make up the 0.1 s delay, so the callback replaces the scene in the last
    // of them.
    frames(6);
    EXPECT_EQ(Probe::alive, 1);  // still on its own callback's stack this frame
    frames(1);
    EXPECT_EQ(Probe::alive, 0);
}

TEST_F(DirectorTest, StopAnimationHaltsTheWholeLoop) {
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(MoveTo::create(1.0f, {60, 0}));
    frames(30);
    Director::instance().stopAnimation();
    frames(300);
    // Thirty of the sixty frames of the move give x = 30; the 300 frames run while stopped add
    // nothing.
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3f);
    Director::instance().startAnimation();
    frames(30);
    EXPECT_EQ(n->getPositionX(), 60);
}

TEST_F(DirectorTest, DumpShowsScreenFieldsAndNodes) {
    Probe* probe = makeNode<Probe>();
    Scene* s = Scene::create();
    s->addChild(probe);
    Sprite* mop = Sprite::create("box.png");
    mop->setName("mop");
    mop->setPosition(10, 20);
    probe->addChild(mop);
    Director::instance().replaceScene(s);
    frames(1);
    const nlohmann::json d = dumpRunningScene();
    EXPECT_EQ(d["screen"], "Probe_Screen");
    EXPECT_EQ(d["fields"]["touchLock"], 1);
    EXPECT_EQ(d["fields"]["itemState"], (nlohmann::json{1, 2, 3}));
    const auto& node = d["root"]["children"][0]["children"][0];
    EXPECT_EQ(node["name"], "mop");
    EXPECT_EQ(node["kind"], "sprite");
    EXPECT_EQ(node["image"], "box.png");
    // The box is x, y, width, height: a 40 x 20 picture centred on (10, 20) begins at 10 - 20 =
    // -10 and 20 - 10 = 10.
    EXPECT_EQ(node["box"], (nlohmann::json{-10, 10, 40, 20}));
}
