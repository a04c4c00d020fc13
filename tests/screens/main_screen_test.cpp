// The title screen: slide-ins, play, more, the woosh sounds and the key that quits.

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/particle_system.h"
#include "game_fixture.h"
#include "screens/main_screen.h"
#include "shell/launch_settings.h"

namespace {

// Every test begins on a title screen that is already running, with nothing recorded yet, so the
// counts a test reads come only from what it does itself.
class MainScreenTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Director::instance().onSceneChange = [this](const std::string& name) {
            sceneChanges.push_back(name);
        };
        start(Main_Screen::createScene());
        // Starting the scene leaves entries of its own. The exact lists compared below, such as
        // the three banner calls, hold only because both records are emptied here.
        clearRecord();
        sceneChanges.clear();
    }

    // Seconds since the screen was set up (its first frame is already behind it).
    static double elapsed() { return eng::Director::instance().time(); }
    // Takes a moment on the screen's clock, not a duration: at 0.5, advanceTo(1.0) runs another
    // 0.5 s. Calls must therefore go forward in time.
    static void advanceTo(double t) { advance(t - elapsed()); }
    // Looks at the direct children of the screen only; particles deeper in the tree are not
    // counted.
    static int sparkles() {
        int n = 0;
        for (eng::Node* child : screen<Main_Screen>()->getChildren())
            if (child->kind() == eng::NodeKind::Particles) ++n;
        return n;
    }

    std::vector<std::string> sceneChanges;
};

// The movement begins 0.5 s before endTime; until then the node has to stay exactly at start.
struct SlideIn {
    const char* node;
    eng::Vec2 start, end;
    double endTime;
};

TEST_F(MainScreenTest, DecorationsAndButtonsSlideInToTheirPlacesOnTime) {
    const SlideIn table[] = {
        {"bottomObject", {1200, 176.400208f}, {861.746582f, 176.400208f}, 1.0},
        // Its bounce is started in the frame it lands in and first moves it in the next one.
        {"centreObject", {1200, 205.200272f}, {863.549438f, 205.200272f}, 1.0},
        {"topObject", {1200, 176.400208f}, {861.746582f, 176.400208f}, 1.0},
        {"playButton", {532.732422f, -200}, {532.732422f, 126.000206f}, 2.0},
        {"moreButton", {-200, 87.600197f}, {92.844894f, 87.600197f}, 2.0},
    };
    // Each waits its delay where it was placed, then moves for 0.5 s and lands on its mark.
    for (const double t : {1.0 / 60, 0.5 - 1.0 / 60, 1.0, 1.5 - 1.0 / 60, 2.0}) {
        advanceTo(t);
        for (const SlideIn& row : table) {
            SCOPED_TRACE(std::string(row.node) + " at " + std::to_string(t));
            const eng::Vec2 at = node(row.node)->getPosition();
            // For a row ending at 2.0 this holds at the first three times and at 1.5 - 1/60, the
            // last frame before it moves.
            if (t < row.endTime - 0.5) {
                EXPECT_EQ(at, row.start);
            }
            // Exact comparison works because both sides are the same literals. Rows ending at 1.0
            // are not checked at 2.0, when centreObject is already bouncing.
            if (t == row.endTime) {
                EXPECT_EQ(at, row.end);
            }
        }
    }
}

TEST_F(MainScreenTest, CentreObjectBouncesForEverFromOneSecond) {
    eng::Node* centre = node("centreObject");
    const eng::Vec2 top{863.549438f, 205.200272f}, bottom{860.845276f, 144.000214f};
    for (int cycle = 0; cycle < 5; ++cycle) {
        // One bounce takes a second: cycle 0 is lowest at 1.5 and back on top at 2.0, cycle 4 at
        // 5.5 and 6.0. The height differs by about 61 over 30 frames, roughly 2 a frame, so 2.5
        // allows for the one frame the bounce starts late.
        advanceTo(1.5 + cycle);
        EXPECT_NEAR(centre->getPositionY(), bottom.y, 2.5) << "cycle " << cycle;
        EXPECT_NEAR(centre->getPositionX(), bottom.x, 0.2);
        advanceTo(2.0 + cycle);
        EXPECT_NEAR(centre->getPositionY(), top.y, 2.5) << "cycle " << cycle;
    }
}

TEST_F(MainScreenTest, WooshSoundsWithTheTwoSlideIns) {
    // Runs far past the second slide-in, so that a third woosh would show up in the count.
    advance(10.0);
    const std::vector<double> times = effectTimes("woosh.mp3");
    ASSERT_EQ(times.size(), 2u);
    // The sounds belong to the start of each movement: 1.0 - 0.5 and 1.5 = 2.0 - 0.5.
    EXPECT_NEAR(times[0], 0.5, 1.0 / 60);
    EXPECT_NEAR(times[1], 1.5, 1.0 / 60);
}

TEST_F(MainScreenTest, PlayCannotBeReachedBeforeItHasRisen) {
    // The button starts to rise at 1.5, so it is still at y = -200 and neither tap can meet it.
    advanceTo(1.4);
    tap(532.732422f, 126.000206f);  // where it will end
    tap(532.732422f, 10.0f);        // just above the bottom edge
    EXPECT_EQ(count("audio:Effect coloring_selected.mp3"), 0);
    EXPECT_EQ(field("playFlag"), 0);
    EXPECT_EQ(sparkles(), 0);
}

TEST_F(MainScreenTest, PlayOnItsPathOpensTheRoomSelectionOneSecondLater) {
    advanceTo(1.8);
    const eng::Vec2 onItsWay = node("playButton")->getPosition();
    // Makes sure the tap lands on a button that is on the screen but still short of its mark.
    ASSERT_GT(onItsWay.y, 0.0f);
    ASSERT_LT(onItsWay.y, 126.0f);
    tap(onItsWay.x, onItsWay.y);

    EXPECT_EQ(count("audio:Effect coloring_selected.mp3"), 1);
    EXPECT_EQ(field("playFlag"), 1);
    ASSERT_EQ(sparkles(), 1);
    auto* sparkle = static_cast<eng::ParticleSystem*>(node("sparkle"));
    EXPECT_EQ(sparkle->file(), "cleanParticles.plist");
    // The sparkle belongs where the button was when tapped, not where its slide would have ended.
    EXPECT_EQ(sparkle->getPosition(), onItsWay);
    EXPECT_EQ(sparkle->getScale(), 1.0f);

    // One second, give or take the frame in which the new scene comes in.
    advance(1.0 - 2.0 / 60);
    EXPECT_EQ(screenName(), "Main_Screen");
    advance(2.0 / 60);
    EXPECT_EQ(screenName(), "Level_Screen");
}

TEST_F(MainScreenTest, ASecondTouchOnPlayDoesNothing) {
    advanceTo(2.5);
    tap(532.732422f, 126.000206f);
    // Still inside the one second before the room selection comes in, so the second tap reaches
    // the same title screen.
    advance(0.3);
    tap(532.732422f, 126.000206f);
    EXPECT_EQ(count("audio:Effect coloring_selected.mp3"), 1);
    EXPECT_EQ(sparkles(), 1);
    // Long enough for a second, delayed scene change to appear in the list as well.
    advance(2.0);
    EXPECT_EQ(sceneChanges, (std::vector<std::string>{"Level_Screen"}));
}

TEST_F(MainScreenTest, MoreWorksWhileSlidingInAndAfterButNotOncePlayWasPressed) {
    // With the gate on, a tap would open it and the moreApps call would wait for the solved task.
    setLaunchSettings({.parentalGate = false});  // a host with a gate of its own
    advanceTo(1.8);
    const eng::Vec2 sliding = node("moreButton")->getPosition();
    ASSERT_LT(sliding.x, 92.0f);
    ASSERT_GT(sliding.x, 0.0f);
    tap(sliding.x, sliding.y);
    advanceTo(3.0);
    tap(92.844894f, 87.600197f);
    EXPECT_EQ(count("ad:moreApps"), 2);
    EXPECT_EQ(count("audio:Effect button_touch.mp3"), 2);

    // Play's delay keeps the title screen up, so the next tap does hit the more button; both
    // counts staying at 2 shows it is ignored.
    tap(532.732422f, 126.000206f);
    tap(92.844894f, 87.600197f);
    EXPECT_EQ(count("ad:moreApps"), 2);
    EXPECT_EQ(count("audio:Effect button_touch.mp3"), 2);
}

TEST_F(MainScreenTest, AnyKeyEndsTheApplication) {
    for (eng::KeyCode code : {eng::KeyCode::Back, eng::KeyCode::Escape, eng::KeyCode::Backspace,
                              eng::KeyCode::Menu, eng::KeyCode::Other}) {
        SCOPED_TRACE(int(code));
        // An end left over from the previous key would let the next one pass without doing
        // anything.
        freshDirector();
        start(Main_Screen::createScene());
        key(code);
        EXPECT_TRUE(eng::Director::instance().hasEnded());
    }
}

TEST_F(MainScreenTest, SetUpSwapsTheRectangleBannerForTheTopBanner) {
    // Creating the screen is enough to make the banner calls; it is never started as a scene here.
    Main_Screen::create();
    EXPECT_EQ(adCalls(),
              (std::vector<std::string>{"bannerHeight", "rectangleBannerHide", "bannerAdTop"}));
}

}  // namespace
