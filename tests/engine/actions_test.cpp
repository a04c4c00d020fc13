/*
 * Checks timed and instant actions by running them on nodes of a live scene and stepping the clock
 * by hand. A test hands an action to runAction, calls frames(n) and then reads the node's state or
 * its count of running actions. A frame is 1/60 s and the durations are whole numbers of frames,
 * so 0.5 s is 30. Nothing advances between calls to frames().
 */
#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine/easing.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

using namespace eng;

class ActionsTest : public EngineTest {
  protected:
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
};

// 40 steps of 30 frames make 1200. After 1199 the last move must still be running, so time lost or
// gained at the step boundaries would show here.
TEST_F(ActionsTest, ChainOfMovesEndsExactlyAtTheSumOfDurations) {
    Node* n = addNode();
    std::vector<ActionPtr> steps;
    for (int i = 1; i <= 40; ++i) steps.push_back(MoveTo::create(0.5f, {float(i * 10), 0}));
    n->runAction(Sequence::create(std::move(steps)));
    frames(40 * 30 - 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    EXPECT_LT(n->getPositionX(), 400.0f);
    frames(1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
    EXPECT_EQ(n->getPositionX(), 400.0f);
}

// If each instant step took an advance of its own, Hide would come only in frame 8.
TEST_F(ActionsTest, InstantStepRunsInTheAdvanceThatEndsTheStepBeforeIt) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }),
                                  Hide::create()));
    frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(n->isVisible());
    frames(1);  // 6 frames = 0.1 s
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(n->isVisible());
}

TEST_F(ActionsTest, StartedActionActsAtNextAdvanceWhileSettingActsAtOnce) {
    Node* n = addNode();
    n->setVisible(false);
    n->runAction(Show::create());
    EXPECT_FALSE(n->isVisible());
    n->setOpacity(10);
    EXPECT_EQ(n->getOpacity(), 10);
    frames(1);
    EXPECT_TRUE(n->isVisible());
}

// The 0.5 s scale sets the length, 30 frames, though the move is done after 12. The CallFunc must
// see frame start + 30, not start + 31.
TEST_F(ActionsTest, SpawnEndsWithItsLongestPartAndHandsOnTheRest) {
    Node* n = addNode();
    int after = 0;
    n->runAction(
        Sequence::create(Spawn::create(MoveTo::create(0.2f, {100, 0}), ScaleTo::create(0.5f, 2.0f)),
                         CallFunc::create([&] { after = int(Director::instance().frames()); })));
    const auto start = Director::instance().frames();
    frames(12);
    EXPECT_EQ(n->getPositionX(), 100.0f);
    EXPECT_LT(n->getScale(), 2.0f);
    frames(18);
    EXPECT_EQ(n->getScale(), 2.0f);
    EXPECT_EQ(after, int(start + 30));
}

// One cycle is 3.8 × 60 = 228 frames. A remainder dropped at each restart would add up 158 times.
// The last 57 frames are 0.95 s, half of the outward leg, hence 190 / 2 = 95.
TEST_F(ActionsTest, ForeverLoopStaysInPhaseAfterTenMinutes) {
    Node* n = addNode();
    // A 3.8 s cycle, as the room selection vignettes use.
    n->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(1.9f, {190, 0}), MoveTo::create(1.9f, {0, 0}))));
    const int cycles = 158;  // 600.4 s
    frames(cycles * 228);
    EXPECT_NEAR(n->getPositionX(), 0.0f, 1e-3f);
    frames(57);  // a quarter cycle further: halfway out
    EXPECT_NEAR(n->getPositionX(), 95.0f, 0.05f);
}

// Two hops share 60 frames, so each takes 30 and peaks after 15: y = 50 + 80 = 130, x = 100 + 200
// / 4 = 150.
TEST_F(ActionsTest, JumpArcsPeakMidHopAndLandOnTarget) {
    Node* n = addNode();
    n->setPosition(100, 50);
    n->runAction(JumpTo::create(1.0f, {300, 50}, 80, 2));
    frames(15);  // quarter: top of the first hop
    EXPECT_NEAR(n->getPositionY(), 130.0f, 0.01f);
    EXPECT_NEAR(n->getPositionX(), 150.0f, 0.01f);
    frames(15);  // half: between hops, on the ground
    EXPECT_NEAR(n->getPositionY(), 50.0f, 0.01f);
    frames(30);
    EXPECT_EQ(n->getPosition(), (Vec2{300, 50}));

    n->runAction(JumpBy::create(0.5f, {-100, 0}, 40, 1));
    frames(30);
    EXPECT_EQ(n->getPosition(), (Vec2{200, 50}));
}

// From 350 to 10 is 20 degrees forwards or 340 back. RotateTo ends on the angle as given, 10,
// while RotateBy keeps the plain sum, 350 + 20 = 370, without wrapping.
TEST_F(ActionsTest, RotateToTakesTheShortWayAndRotateByAddsTheAngle) {
    Node* a = addNode();
    Node* b = addNode();
    a->setRotation(350);
    b->setRotation(350);
    a->runAction(RotateTo::create(0.5f, 10));
    b->runAction(RotateBy::create(0.5f, 20));
    frames(15);
    EXPECT_NEAR(a->getRotation(), 360.0f, 0.01f);  // through 360, not back through 180
    frames(15);
    EXPECT_EQ(a->getRotation(), 10.0f);
    EXPECT_EQ(b->getRotation(), 370.0f);

    a->runAction(RotateTo::create(0.3f, Vec3{0, 180, 0}));
    frames(18);
    EXPECT_EQ(a->getRotation3D(), (Vec3{0, 180, 0}));
}

// Landing is compared with ==, because start + (target - start) can miss the target by a rounding
// step in floats. The starting scale 0.37 and opacity 200 are no case's target, so a check cannot
// pass unless its action worked.
TEST_F(ActionsTest, IntervalActionsLandExactlyOnTheirTargets) {
    struct Case {
        const char* what;
        std::function<ActionPtr()> make;
        std::function<bool(Node*)> landed;
    };
    const Case cases[] = {
        {"eased scale to 1", [] { return EaseBackInOut(ScaleTo::create(0.5f, 1.0f)); },
         [](Node* n) { return n->getScaleX() == 1.0f && n->getScaleY() == 1.0f; }},
        {"elastic scale", [] { return EaseElasticInOut(ScaleTo::create(0.7f, 1.1f), 0.4f); },
         [](Node* n) { return n->getScale() == 1.1f; }},
        {"back-out move",
         [] {
             return EaseBackOut(MoveTo::create(0.3f, {512.7f, 384.3f}));
         },
         [](Node* n) {
             return n->getPosition() == Vec2{512.7f, 384.3f};
         }},
        {"fade of 0 s", [] { return FadeTo::create(0, 254); },
         [](Node* n) { return n->getOpacity() == 254; }},
        {"fade out", [] { return FadeOut(0.4f); }, [](Node* n) { return n->getOpacity() == 0; }},
        {"per-axis scale", [] { return ScaleTo::create(0.2f, 0.3f, 1.7f); },
         [](Node* n) { return n->getScaleX() == 0.3f && n->getScaleY() == 1.7f; }},
    };
    for (const Case& c : cases) {
        Node* n = addNode();
        n->setScale(0.37f);
        n->setOpacity(200);
        n->runAction(c.make());
        // Outlasts the longest case, 0.7 s or 42 frames.
        frames(60);
        EXPECT_TRUE(c.landed(n)) << c.what;
        EXPECT_EQ(n->getNumberOfRunningActions(), 0) << c.what;
    }
}

TEST_F(ActionsTest, LatestStartedActionOnAPropertyWins) {
    Node* n = addNode();
    n->runAction(MoveTo::create(1.0f, {100, 0}));
    n->runAction(MoveTo::create(1.0f, {-100, 0}));
    frames(60);
    EXPECT_EQ(n->getPositionX(), -100.0f);
}

TEST_F(ActionsTest, StopByTagPauseAndRepeatCount) {
    Node* n = addNode();
    auto wobble = RepeatForever::create(
        Sequence::create(RotateTo::create(0.3f, 3), RotateTo::create(0.3f, -3)));
    // Tagged before std::move below gives the pointer away.
    wobble->setTag(1);
    n->runAction(std::move(wobble));
    int beats = 0;
    n->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++beats; })), 3));
    // Three rounds of 0.1 s take 18 frames, so by now only the endless wobble is still counted.
    frames(60);
    EXPECT_EQ(beats, 3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    n->stopActionByTag(1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);

    n->setPosition(0, 0);
    n->runAction(MoveTo::create(0.5f, {50, 0}));
    n->pause();
    Director::instance().pause();
    Director::instance().resume();
    frames(60);
    EXPECT_EQ(n->getPositionX(), 0.0f);  // a paused node stays paused through a loop pause
    n->resume();
    frames(30);
    EXPECT_EQ(n->getPositionX(), 50.0f);
}

// Both sequences are cut short while being stepped: n leaves the tree with a step still to come,
// and m drops its MoveTo before it begins. The checks read the scene and m, not n, which may be
// gone.
TEST_F(ActionsTest, ActionMayRemoveOrStopItsOwnNode) {
    Node* n = addNode();
    n->runAction(
        Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([] {})));
    Node* m = addNode();
    m->runAction(Sequence::create(CallFunc::create([m] { m->stopAllActions(); }),
                                  MoveTo::create(1, {9, 9})));
    frames(10);
    EXPECT_TRUE(scene->getChildren().size() == 1);
    EXPECT_EQ(m->getPosition(), (Vec2{0, 0}));
}

// The sprite starts as box.png, so dot.png after one frame proves that the first image was set. At
// 6 frames per image, frame 7 falls in the second and frame 13 in the third.
TEST_F(ActionsTest, FrameAnimationShowsEachImageForItsDelay) {
    Sprite* s = Sprite::create("box.png");
    scene->addChild(s);
    s->runAction(Animate::create({"dot.png", "box.png", "dot.png"}, 0.1f));
    frames(1);
    EXPECT_EQ(s->imageFile(), "dot.png");
    frames(6);
    EXPECT_EQ(s->imageFile(), "box.png");
    EXPECT_EQ(s->getContentSize(), (Size{40, 20}));
    frames(6);
    EXPECT_EQ(s->imageFile(), "dot.png");
    EXPECT_EQ(s->getContentSize(), (Size{4, 4}));
}

// The callback adds the move while `later` is still to be stepped in the same frame, yet the move
// must sit that frame out. It then covers 30 units in 30 frames, 1 per frame.
TEST_F(ActionsTest, ActionStartedDuringAnAdvanceWaitsForTheNextOne) {
    Node* first = addNode();
    Node* later = addNode();
    later->runAction(DelayTime::create(10));  // `later` is stepped after `first`
    first->runAction(CallFunc::create([later] {
        later->runAction(MoveTo::create(0.5f, {30, 0}));
    }));
    frames(1);
    EXPECT_EQ(later->getPositionX(), 0.0f);
    frames(1);
    EXPECT_NEAR(later->getPositionX(), 1.0f, 1e-4f);
}

// 4.3 s is 258 frames: 13 × 258 = 3354 fits into 3600, 14 × 258 = 3612 does not. The float 4.3f is
// slightly above 4.3, so timing by its raw value could put a beat one frame late.
TEST_F(ActionsTest, DecimalDurationsFallOnWholeFramesOverLongLoops) {
    Node* n = addNode();
    std::vector<unsigned long> beats;
    n->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(4.3f),
        CallFunc::create([&] { beats.push_back(Director::instance().frames()); }))));
    const auto start = Director::instance().frames();
    frames(60 * 60);
    ASSERT_EQ(beats.size(), 13u);
    for (size_t k = 0; k < beats.size(); ++k) EXPECT_EQ(beats[k] - start, 258 * (k + 1)) << k;
}
