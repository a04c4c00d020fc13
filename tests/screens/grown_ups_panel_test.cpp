// The grown-ups' panel: a long press on the title's top-right corner, the gate, then sound on and
// off and "Start again".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/settings.h"
#include "game_fixture.h"
#include "gate_steps.h"
#include "rooms/kit/finished_rooms.h"
#include "screens/main_screen.h"
#include "shell/launch_settings.h"

namespace {

// Walks the way a parent takes: hold the title's corner, answer the gate, then use the panel's
// buttons. Each test starts on the title after its slide-ins, with an empty record. Gate, panel
// and buttons are looked up by name in the running scene at the moment of use, so a null result
// means "not open". Touches go to a node's middle on the canvas, wherever it hangs.
class GrownUpsPanelTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        start(Main_Screen::createScene());
        advance(2.5);  // everything has slid in
        clearRecord();
    }

    // Down at `from`, held `seconds`, up at `to`.
    static void hold(eng::Vec2 from, double seconds, eng::Vec2 to) {
        // The whole wait passes with the finger at `from`; `to` matters just for the lift, which
        // is how a slide in or out of the corner is imitated.
        press(from.x, from.y);
        advance(seconds);
        release(to.x, to.y);
    }
    static void tapNode(const eng::Node* n) {
        const eng::Vec2 at = middleOf(n);
        tap(at.x, at.y);
    }
    static void solveGate() {
        Parental_Gate* gate = openGate();
        // A failed ASSERT leaves this helper but not the calling test, so callers check for the
        // panel themselves.
        ASSERT_NE(gate, nullptr);
        // The digits come from the gate's own task, so the answer fits whatever order it asks for.
        for (const int digit : gate->task().order) tapNode(gate->tileOf(digit));
    }
    static eng::Node* panel() { return findInScene("grownUpsPanel"); }
    static std::string words(const std::string& button) {
        // Needs the button to be in the scene: the label is used without a null check.
        return static_cast<eng::Label*>(findNamed(findInScene(button), "words"))->getString();
    }
};

// 44 units from the right edge and 48 from the top of the 1024 by 768 canvas.
constexpr eng::Vec2 kCorner{980, 720};

TEST_F(GrownUpsPanelTest, OnlyALongPressOnTheCornerAsksForAGrownUp) {
    // The first two rows enclose the required time: 1.6 s is enough and 1.0 s is not. The slides
    // last 2.0 s, so they fail because of where they start or end and not for being too short.
    const struct {
        const char* what;
        eng::Vec2 from, to;
        double seconds;
        bool gate;
    } presses[] = {
        {"a long press on the corner", kCorner, kCorner, 1.6, true},
        {"a short press on the corner", kCorner, kCorner, 1.0, false},
        {"a tap on the corner", kCorner, kCorner, 0, false},
        {"a long press elsewhere", {700, 600}, {700, 600}, 2.0, false},
        {"a press that slides out of the corner", kCorner, {700, 600}, 2.0, false},
        {"a press that slides into the corner", {700, 600}, kCorner, 2.0, false},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.what);
        hold(p.from, p.seconds, p.to);
        EXPECT_EQ(openGate() != nullptr, p.gate);
        EXPECT_EQ(panel(), nullptr);
        // All rows share one title screen, so a gate left open would spoil the next row.
        if (openGate()) keyBack();
        EXPECT_EQ(screenName(), "Main_Screen");
    }
}

TEST_F(GrownUpsPanelTest, BehindTheGateTheSoundAndStartAgain) {
    // Two rooms, to show that "Start again" forgets more than a single one.
    rememberFinished(RoomId::Garden);
    rememberFinished(RoomId::Kitchen);
    hold(kCorner, 1.6, kCorner);
    solveGate();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(openGate(), nullptr);
    EXPECT_TRUE(eng::Director::instance().isPaused());  // the title is held
    EXPECT_EQ(count("ad:moreApps"), 0);
    EXPECT_EQ(words("soundButton"), "Sound: on");

    tapNode(findInScene("soundButton"));
    EXPECT_TRUE(eng::AudioEngine::instance().isMuted());
    // The stored setting is checked beside the engine's state, as the two could drift apart.
    EXPECT_TRUE(eng::Settings::instance().flag(eng::kMutedSetting));
    EXPECT_EQ(words("soundButton"), "Sound: off");
    EXPECT_EQ(count("audio:Mute"), 1);
    tapNode(findInScene("soundButton"));
    EXPECT_FALSE(eng::AudioEngine::instance().isMuted());
    EXPECT_FALSE(eng::Settings::instance().flag(eng::kMutedSetting));
    EXPECT_EQ(words("soundButton"), "Sound: on");

    // Still finished after both sound taps, so the change below is due to "Start again" alone.
    EXPECT_TRUE(isFinished(RoomId::Garden));
    tapNode(findInScene("startAgainButton"));
    EXPECT_FALSE(isFinished(RoomId::Garden));
    EXPECT_FALSE(isFinished(RoomId::Kitchen));
    EXPECT_EQ(words("startAgainButton"), "Started again!");

    // The back key closes it, and goes no further: the title stays and plays on.
    keyBack();
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(eng::Director::instance().hasEnded());
    EXPECT_FALSE(eng::Director::instance().isPaused());
    EXPECT_EQ(screenName(), "Main_Screen");
}

TEST_F(GrownUpsPanelTest, TheCloseButtonClosesItAndAHostsOwnGateLeadsStraightToIt) {
    setLaunchSettings({.parentalGate = false});
    // The same hold as before, but with the gate switched off in the launch settings the panel
    // comes up at once.
    hold(kCorner, 1.6, kCorner);
    EXPECT_EQ(openGate(), nullptr);
    ASSERT_NE(panel(), nullptr);
    // Touches on the dimmed title go no further: not even to its play button.
    tap(532.732422f, 126.000206f);
    EXPECT_EQ(field("playFlag"), 0);
    tapNode(findInScene("closeButton"));
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(eng::Director::instance().isPaused());
    tap(532.732422f, 126.000206f);
    // The same tap that did nothing under the panel now starts play, which proves that the point
    // does lie on the button and that the panel held the touch back.
    EXPECT_EQ(field("playFlag"), 1);
}

}  // namespace
