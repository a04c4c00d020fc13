/*
 * Pins down on which frame scheduled callbacks run. Each test schedules callbacks on a node in the
 * running scene, steps whole frames of 1/60 s and compares the recorded frame numbers exactly, so
 * 0.5 s must mean frame 30. Requests are identified by node and key: asking again replaces the
 * pending one, and destroying the node drops them all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"

using namespace eng;

class SchedulerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    // Frames (counted from now) at which `key` ran.
    TimedCallback recorder(std::vector<int>& at) {
        // Counting starts when the recorder is made, not when it is scheduled. The list is held by
        // reference and must outlive every frame that can run the callback.
        const auto start = Director::instance().frames();
        return [&at, start](float) { at.push_back(int(Director::instance().frames() - start)); };
    }
    Node* node = nullptr;
};

TEST_F(SchedulerTest, OnceAfterADelayAndZeroDelayOnTheNextFrame) {
    std::vector<int> once, zero;
    node->scheduleOnce(recorder(once), 0.5f, "Once");
    node->scheduleOnce(recorder(zero), 0.0f, "Zero");
    frames(40);
    EXPECT_EQ(once, std::vector<int>{30});
    // Zero delay does not run inside the call but on the next frame.
    EXPECT_EQ(zero, std::vector<int>{1});
}

TEST_F(SchedulerTest, IntervalWithRepeatRunsRepeatPlusOneTimes) {
    std::vector<int> at;
    // First after 0.5 s, then every 1.0 s, one repeat: 0.5 s and 1.5 s.
    node->schedule(recorder(at), "Tool_Come_Sound", 1.0f, 1, 0.5f);
    frames(300);
    EXPECT_EQ(at, (std::vector<int>{30, 90}));

    std::vector<int> forever;
    node->schedule(recorder(forever), "Tick", 0.25f);
    frames(60);
    EXPECT_EQ(forever, (std::vector<int>{15, 30, 45, 60}));
}

TEST_F(SchedulerTest, AskingAgainForAPendingMemberReplacesItsTiming) {
    std::vector<int> at;
    auto rec = recorder(at);
    node->scheduleOnce(rec, 1.0f, "Touch_Method");
    frames(6);
    // Asked at frame 6 for 12 frames on, so it runs at 18. Had the first request survived, 60
    // would be recorded too.
    node->scheduleOnce(rec, 0.2f, "Touch_Method");  // earlier than the first request
    frames(120);
    EXPECT_EQ(at, std::vector<int>{18});  // once: 0.1 s + 0.2 s

    std::vector<int> later;
    rec = recorder(later);
    node->scheduleOnce(rec, 0.2f, "Appreciation_Sound");
    frames(6);
    node->scheduleOnce(rec, 0.5f, "Appreciation_Sound");  // later
    frames(120);
    // 6 + 30 frames; the replaced request would have run at 12.
    EXPECT_EQ(later, std::vector<int>{36});
}

TEST_F(SchedulerTest, LoopPauseIsNeverCreditedAndCancelStops) {
    std::vector<int> at, cancelled;
    node->scheduleOnce(recorder(at), 0.5f, "A");
    node->scheduleOnce(recorder(cancelled), 0.5f, "B");
    frames(15);
    Director::instance().pause();
    frames(600);
    Director::instance().resume();
    node->unschedule("B");
    frames(14);
    EXPECT_TRUE(at.empty());
    frames(1);
    // The Director counts frames while paused, but the delay does not: 15 before, 600 paused, 15
    // after.
    EXPECT_EQ(at, std::vector<int>{630});
    EXPECT_TRUE(cancelled.empty());
}

TEST_F(SchedulerTest, CallbacksOfADestroyedNodeNeverRun) {
    int runs = 0;
    node->scheduleOnce([&](float) { ++runs; }, 0.1f, "X");
    node->removeFromParent();
    frames(30);
    EXPECT_EQ(runs, 0);
}

TEST_F(SchedulerTest, CallbackMayRescheduleItselfAndDestroyItsNode) {
    std::vector<int> at;
    auto rec = recorder(at);
    // Captures itself by reference so that it can pass itself on; each run asks for the next 6
    // frames later until three are recorded.
    std::function<void(float)> again = [&, rec](float dt) {
        rec(dt);
        if (at.size() < 3) node->scheduleOnce(again, 0.1f, "Again");
    };
    node->scheduleOnce(again, 0.1f, "Again");
    frames(60);
    EXPECT_EQ(at, (std::vector<int>{6, 12, 18}));

    node->scheduleOnce([&](float) { node->removeFromParent(); }, 0, "Gone");
    // 0.02 s is longer than one frame, so the node is gone before this falls due.
    node->scheduleOnce([&](float) { ADD_FAILURE() << "ran after its node was destroyed"; }, 0.02f,
                       "Late");
    frames(5);
}

TEST_F(SchedulerTest, DecimalIntervalsFallOnWholeFramesOverAMinute) {
    std::vector<int> at;
    node->schedule(recorder(at), "Cycle", 4.3f);
    frames(60 * 60);
    ASSERT_EQ(at.size(), 13u);
    // 4.3 s is 258 frames, and 3600 frames hold 13 of them, the last at 3354. A rounding error
    // carried from run to run would shift the later ones.
    for (size_t k = 0; k < at.size(); ++k) EXPECT_EQ(at[k], int(258 * (k + 1))) << k;
}
