// The grown-ups' gate in front of every more button: the title, the room selection, the
// loading screen, the five rooms and the exit pop-up's More.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/random.h"
#include "game_fixture.h"
#include "gate_steps.h"
#include "screens/level_screen.h"
#include "screens/loading_ad.h"
#include "screens/main_screen.h"
#include "screens/room_registry.h"
#include "shell/app_globals.h"
#include "shell/gate_task.h"
#include "shell/launch_settings.h"
#include "shell/parental_gate.h"

namespace {

// Where a more button is, and how to get there.
struct Way {
    std::string name;
    std::function<eng::Scene*()> scene;
    double settle;  // seconds until the button has slid in
    eng::Vec2 more;
    bool exitPopup = false;  // the More of the exit pop-up, opened by the room's level button
};

std::vector<Way> everyWay() {
    std::vector<Way> ways = {
        {"title", [] { return Main_Screen::createScene(); }, 2.5, {92.844894f, 87.600197f}},
        {"room selection", [] { return Level_Screen::createScene(); }, 0.1, {500.281677f, 96}},
        {"loading", [] { return Loading_AD::createScene(); }, 1.0, {879, 480}},
    };
    const ScreenLayout canvas{{1024, 768}, 1, 1};
    for (const RoomEntry& room : registeredRooms()) {
        const RoomHeaderRow& header = headerRow(room.room);
        ways.push_back({room.screen, room.createScene, 1.6, header.more.on(canvas)});
        ways.push_back({std::string(room.screen) + " exit pop-up", room.createScene, 1.6,
                        header.level.on(canvas), true});
    }
    return ways;
}

class ParentalGateTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::setLogObserver([this](eng::LogPriority, std::string_view tag, std::string_view text) {
            if (tag == "gate") said.emplace_back(text);
        });
    }
    void TearDown() override {
        eng::setLogObserver(nullptr);
        GameTest::TearDown();
    }

    static Parental_Gate* gate() { return openGate(); }
    static void tapNode(const eng::Node* n) {
        const eng::Vec2 at = middleOf(n);
        tap(at.x, at.y);
    }
    // The screen of `way`, with its more button (or the exit pop-up's More) just tapped.
    void openAt(const Way& way) {
        freshDirector();
        Which_Level = 2;
        open_check = 0;
        start(way.scene());
        advance(way.settle);
        tap(way.more.x, way.more.y);
        if (way.exitPopup) tap(900, 300);
    }

    std::vector<std::string> said;
};

TEST_F(ParentalGateTest, EveryMoreButtonMeetsTheGateAndOnlyTheSolvedTaskCallsOnce) {
    enum class Answer { Solve, WrongDigit, Close, BackKey };
    const struct {
        Answer answer;
        const char* log;
        int calls;
    } answers[] = {
        {Answer::Solve, "solved", 1},
        {Answer::WrongDigit, "closed", 0},
        {Answer::Close, "closed", 0},
        {Answer::BackKey, "closed", 0},
    };
    for (const Way& way : everyWay()) {
        for (const auto& a : answers) {
            SCOPED_TRACE(way.name + ", answer " + a.log + " " + std::to_string(int(a.answer)));
            said.clear();
            openAt(way);
            Parental_Gate* g = gate();
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(count("ad:moreApps"), 0);
            EXPECT_EQ(said, std::vector<std::string>{"shown"});
            EXPECT_TRUE(eng::Director::instance().isPaused());
            const std::string screen = screenName();
            const GateTask task = g->task();
            switch (a.answer) {
                case Answer::Solve:
                    for (const int digit : task.order) tapNode(g->tileOf(digit));
                    break;
                case Answer::WrongDigit:
                    tapNode(g->tileOf(task.order[0]));
                    for (int d = 1; d <= 9; ++d) {
                        if (d == task.order[1] || d == task.order[0]) continue;
                        tapNode(g->tileOf(d));
                        break;
                    }
                    break;
                case Answer::Close:
                    tapNode(g->closeButton());
                    break;
                case Answer::BackKey:
                    keyBack();
                    break;
            }
            EXPECT_EQ(gate(), nullptr);
            EXPECT_EQ(count("ad:moreApps"), a.calls);
            EXPECT_EQ(said, (std::vector<std::string>{"shown", a.log}));
            // The screen behind is as it was: the exit pop-up still holds the room, every other
            // screen plays on; the back key went no further than the gate.
            EXPECT_EQ(screenName(), screen);
            EXPECT_EQ(eng::Director::instance().isPaused(), way.exitPopup);
            EXPECT_EQ(open_check, way.exitPopup ? 1 : 0);
            EXPECT_FALSE(eng::Director::instance().hasEnded());
            advance(0.5);
            EXPECT_EQ(count("ad:moreApps"), a.calls);
            clearRecord();
        }
    }
}

TEST_F(ParentalGateTest, TheScreenBehindIsHeldWhileTheGateIsOpen) {
    start(Level_Screen::createScene());
    advance(1.0);
    eng::Node* litter = node("gardenLitter1");
    ASSERT_NE(litter, nullptr);
    tap(500.281677f, 96);
    ASSERT_NE(gate(), nullptr);
    EXPECT_EQ(count("loop:pause"), 1);
    EXPECT_EQ(count("audio:PauseAll"), 1);
    EXPECT_EQ(count("audio:MusicPause"), 1);
    EXPECT_EQ(count("audio:Effect ask_grown_up.mp3"), 1);

    // Nothing moves behind it and no touch reaches the screen: not its more button, not a room.
    const eng::Vec2 before = litter->getPosition();
    advance(2.0);
    EXPECT_EQ(litter->getPosition(), before);
    tap(500.281677f, 96);
    tap(174.873093f, 560);  // the garden's picture, behind the panel
    advance(0.5);
    EXPECT_EQ(screenName(), "Level_Screen");
    EXPECT_EQ(field("roomFlag"), 0);
    EXPECT_EQ(said, std::vector<std::string>{"shown"});
    EXPECT_EQ(count("ad:moreApps"), 0);

    tapNode(gate()->closeButton());
    EXPECT_EQ(count("audio:ResumeAll"), 1);
    EXPECT_EQ(count("audio:MusicResume"), 1);
    EXPECT_EQ(timeline.back(), "loop:resume");
    advance(2.0);
    EXPECT_NE(litter->getPosition(), before);
}

// Three different digits among the nine shuffled ones, asked for in words; drawn afresh for
// every gate, so neither the order nor the tiles' places repeat in a way a child could learn.
TEST_F(ParentalGateTest, TheTaskIsDifferentEveryTime) {
    std::set<std::array<int, 3>> orders;
    std::set<std::array<int, 9>> layouts;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        eng::seedRandom(seed);
        const GateTask task = drawGateTask();
        orders.insert(task.order);
        layouts.insert(task.tiles);
        std::array<int, 9> sorted = task.tiles;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_TRUE(task.order[0] != task.order[1] && task.order[1] != task.order[2] &&
                    task.order[0] != task.order[2]);
        for (const int d : task.order) EXPECT_TRUE(d >= 1 && d <= 9) << d;
    }
    // 504 orders: a few of 40 draws meet by chance, as in any fair draw.
    EXPECT_GE(orders.size(), 34u);
    EXPECT_EQ(layouts.size(), 40u);

    GateTask task;
    task.order = {7, 2, 9};
    EXPECT_EQ(task.prompt(), "Tap seven, then two, then nine");

    // Within one run, the second gate asks something new.
    start(Main_Screen::createScene());
    advance(2.5);
    tap(92.844894f, 87.600197f);
    const GateTask first = gate()->task();
    keyBack();
    tap(92.844894f, 87.600197f);
    EXPECT_TRUE(gate()->task().order != first.order || gate()->task().tiles != first.tiles);
}

TEST_F(ParentalGateTest, AHostWithAGateOfItsOwnGetsTheCallAtOnce) {
    setLaunchSettings({.parentalGate = false});
    for (const Way& way : everyWay()) {
        SCOPED_TRACE(way.name);
        openAt(way);
        EXPECT_EQ(gate(), nullptr);
        EXPECT_EQ(count("ad:moreApps"), 1);
        EXPECT_TRUE(said.empty());
        clearRecord();
    }
}

}  // namespace
