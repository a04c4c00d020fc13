// Each hand-over on its timetable, from the touch that ends a task: the old tool gone off the
// left edge, the next one waiting until its slide starts and in the panel when the touch lock
// lifts, and the swooshes for both.

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "handcare_fixture.h"

using namespace hand;

namespace {

struct HandOver {
    const char* name;
    int task;  // the task it ends, as endTask() numbers them: 8 is the first bandage
    // The task's end is this long before this sound, the last of its kind so far.
    const char* endSound;
    double endSoundDelay;
    const char* leaving;  // nullptr: the tool stays on the hand
    double goneBy;
    const char* next;
    eng::Vec2 nextHome;
    double nextStarts;
    double nextInAndUnlocked;
    std::vector<double> swooshes;
};

void PrintTo(const HandOver& h, std::ostream* os) {
    *os << h.name;
}

// Seconds after the touch that ends the task.
// clang-format off
const HandOver kHandOvers[] = {
    {"shower",   1, "Change_Sound.mp3",  0,   "shower",    1.5, "bud",       kBudHome,         2,   2.5, {1, 2}},
    {"bud",      2, "Change_Sound.mp3",  0,   "bud",       1.5, "injection", kInjectionHome,   2,   2.5, {1, 2}},
    {"syringe",  3, "bubble_pop.mp3",    0,   "injection", 3.1, "cotton",    kCottonHome,      3.4, 3.9, {2.4, 3.4}},
    {"cotton",   4, "Change_Sound.mp3",  0,   "cotton",    1.5, "ice",       kIceHome,         2,   2.5, {1, 2}},
    {"ice",      5, "Change_Sound.mp3",  0,   "ice",       1.5, "spray",     kSprayHome,       2,   2.5, {1, 2}},
    {"spray",    6, "Change_Sound.mp3",  0,   "spray",     1.5, "paste",     kPasteHome,       2,   2.5, {1, 2}},
    {"paste",    7, "squeeze_cream.mp3", 0.5, "paste",     2.5, "bandage1",  kBandage1Home,    3,   3.5, {2, 3}},
    {"bandage1", 8, "bubble_pop.mp3",    0,   nullptr,     0,   "bandage2",  kBandage2Arrival, 0.8, 1.3, {0.8}},
};
// clang-format on

// Scheduled members may run a frame early: they count the frame of the touch that asked.
constexpr double kFrameSlack = 0.025;
constexpr double kAside = 0.05;

class HandOverTest : public HandCareTest, public ::testing::WithParamInterface<HandOver> {
  protected:
    static double now() { return eng::Director::instance().time(); }
    static void advanceTo(double t) { advance(t - now()); }
};

TEST_P(HandOverTest, TheNextToolComesOnTheTimetable) {
    const HandOver& h = GetParam();
    playTasks(h.task - 1);
    endTask(h.task);
    advance(h.endSoundDelay + kAside);  // the sound is out
    ASSERT_FALSE(effectTimes(h.endSound).empty());
    const double end = effectTimes(h.endSound).back() - h.endSoundDelay;

    if (h.leaving) {
        advanceTo(end + h.goneBy + kAside);
        EXPECT_FLOAT_EQ(find(h.leaving)->getPositionX(), -200) << h.leaving;
    }
    advanceTo(end + h.nextStarts - kAside);
    EXPECT_FLOAT_EQ(find(h.next)->getPositionX(), -200) << h.next;
    advanceTo(end + h.nextInAndUnlocked - kAside);
    EXPECT_EQ(field("touchLock"), 1);
    advanceTo(end + h.nextInAndUnlocked + kAside);
    expectAt(h.next, h.nextHome);
    EXPECT_EQ(field("touchLock"), 0);

    std::vector<double> swooshes;
    for (double t : effectTimes("woosh.mp3"))
        if (t > end) swooshes.push_back(t - end);
    ASSERT_EQ(swooshes.size(), h.swooshes.size());
    for (size_t i = 0; i < swooshes.size(); ++i)
        EXPECT_NEAR(swooshes[i], h.swooshes[i], kFrameSlack) << "swoosh " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(EightHandOvers, HandOverTest, ::testing::ValuesIn(kHandOvers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
