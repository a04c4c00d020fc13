// Real time to whole game frames.
#include <gtest/gtest.h>

#include <vector>

#include "app/desktop/frame_pacer.h"
#include "engine/director.h"

namespace {

constexpr double kFrame = eng::kFrameSeconds;

// The two lists are paired by position: frames[i] is what the pacer must return when handed
// elapsed[i].
struct Case {
    const char* what;
    std::vector<double> elapsed;
    std::vector<int> frames;
};

TEST(FramePacer, RunsWholeFramesForTheTimeThatPassed) {
    // Five seconds at once give 4 frames and the next tick just 1, so the rest of the stall is
    // dropped, not owed.
    const Case cases[] = {
        {"steady vsync", {kFrame, kFrame, kFrame}, {1, 1, 1}},
        {"a jittery tick still counts", {kFrame - 0.001, kFrame + 0.001}, {1, 1}},
        {"a fast display waits", {kFrame / 2, kFrame / 2, kFrame / 2, kFrame / 2}, {0, 1, 0, 1}},
        {"a missed tick catches up", {kFrame, 2 * kFrame, kFrame}, {1, 2, 1}},
        {"a stall runs a few frames, then forgets", {5.0, kFrame}, {4, 1}},
        {"time never runs backwards", {-1.0, kFrame}, {0, 1}},
    };
    for (const Case& c : cases) {
        // A new pacer for each case, because unused time carries from call to call.
        desktop::FramePacer pacer;
        std::vector<int> got;
        for (double e : c.elapsed) got.push_back(pacer.frames(e, kFrame));
        EXPECT_EQ(got, c.frames) << c.what;
    }
}

}  // namespace
