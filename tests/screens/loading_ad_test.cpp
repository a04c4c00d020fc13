// The loading screen: the bar and its label, the ads around it and the room it opens.

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "game_fixture.h"
#include "screens/loading_ad.h"
#include "screens/percent_text.h"
#include "shell/app_globals.h"
#include "shell/launch_settings.h"

namespace {

// Follows the loading screen frame by frame, from its set-up to the room it opens. `Which_Level`
// picks that room and must be set before the scene is built; with 0 the screen stays once the bar
// is full, which lets tests look at the end state. The bar begins after 2.0 s, shows 2% at 2.1 s
// and 100% at 7.0 s, and one step later the closing ad calls and the room switch follow. Times are
// counted at 60 frames a second, and the frame run by `start` is the first of them.
class LoadingTest : public GameTest {
  protected:
    void open(int level) {
        Which_Level = level;
        clearRecord();
        start(Loading_AD::createScene());
    }
    static eng::Label* label(const char* name) { return static_cast<eng::Label*>(node(name)); }
    static float percent() {
        return static_cast<eng::ProgressTimer*>(node("progressBar"))->getPercentage();
    }
};

// Padding keeps each of these results four characters long: 2 gets two spaces, 10 gets one and 100
// none.
TEST(PercentText, IsAWholeNumberRightAlignedInThreeCharactersAndAPercentSign) {
    EXPECT_EQ(percentText(2), "  2%");
    EXPECT_EQ(percentText(10), " 10%");
    EXPECT_EQ(percentText(100), "100%");
}

TEST_F(LoadingTest, LabelCountsUpInStepsOfTwoEveryTenthOfASecondFromTwoPointOne) {
    open(0);  // no room: the screen stays when the bar is full
    std::vector<std::string> shown;
    std::vector<unsigned long> changedAt;
    // Starts at 2 because opening the screen has already run frame 1.
    for (int frame = 2; frame <= 8 * 60; ++frame) {
        frames(1);
        eng::Label* percentLabel = label("percentLabel");
        const double t = eng::Director::instance().time();
        // The small margins leave out the frames that fall on 2.0 s and 7.1 s, where rounding
        // could put the time on either side.
        if (t < 2.0 - 1e-9) {
            EXPECT_FALSE(label("loadingLabel")->isVisible()) << t;
            EXPECT_EQ(percent(), 0.0f);
        }
        if (t > 2.0 + 1e-9 && t < 7.1 - 1e-9) {
            EXPECT_TRUE(label("loadingLabel")->isVisible()) << t;
        }
        // Hidden frames are skipped, so `shown` lists each text once, in the order in which a
        // child would see them.
        if (!percentLabel->isVisible()) continue;
        if (shown.empty() || shown.back() != percentLabel->getString()) {
            shown.push_back(percentLabel->getString());
            changedAt.push_back(eng::Director::instance().frames());
        }
    }
    std::vector<std::string> expected;
    for (int p = 2; p <= 100; p += 2) expected.push_back(percentText(float(p)));
    EXPECT_EQ(shown, expected);
    ASSERT_FALSE(changedAt.empty());
    EXPECT_EQ(changedAt.front(), 126u);  // 2.1 s
    // Six frames are a tenth of a second. With 50 texts the last change comes at frame 126 + 49 *
    // 6 = 420, which is 7.0 s.
    for (size_t i = 1; i < changedAt.size(); ++i) EXPECT_EQ(changedAt[i] - changedAt[i - 1], 6u);

    // One step after 100: both labels hidden, the bar full, the screen still here.
    EXPECT_FALSE(label("percentLabel")->isVisible());
    EXPECT_FALSE(label("loadingLabel")->isVisible());
    EXPECT_EQ(percent(), 100.0f);
    EXPECT_EQ(screenName(), "Loading_AD");
}

TEST_F(LoadingTest, AdsAreSwitchedAtSetUpAndOnceWhenTheBarIsFull) {
    open(0);
    EXPECT_EQ(adCalls(), (std::vector<std::string>{"hideBanner", "showRectangleBanner"}));
    EXPECT_EQ(host.calls[1].args, (std::vector<int>{4}));
    // Far beyond the 7.1 s at which the bar is done, so a closing call that repeated itself would
    // show up in the list.
    advance(20.0);
    EXPECT_EQ(adCalls(),
              (std::vector<std::string>{"hideBanner", "showRectangleBanner", "rectangleBannerHide",
                                        "bannerAdTop", "interstitialAd"}));
}

TEST_F(LoadingTest, OpensTheRoomOfWhichLevelOneStepAfterTheHundred) {
    const struct {
        int level;
        const char* room;
    } table[] = {{2, "Bedroom_Cleaning_View"},
                 {3, "Kitchen_Cleaning_View"},
                 {4, "BathRoom_Cleaning_View"},
                 {5, "Hand_View"}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.room);
        freshDirector();
        open(row.level);
        // One frame less than 7.0 s, as `open` has used one already. This ends on frame 420, where
        // the label has just reached 100% and no interstitial has been asked for.
        advance(7.0 - 1.0 / 60);  // 7.0 s after set-up
        EXPECT_EQ(label("percentLabel")->getString(), "100%");
        EXPECT_EQ(count("ad:interstitialAd"), 0);
        // Six more frames make the one step after 100%; the interstitial comes now, a frame before
        // the room is on screen.
        advance(0.1);
        EXPECT_EQ(count("ad:interstitialAd"), 1);
        frames(1);
        EXPECT_EQ(screenName(), row.room);
        EXPECT_EQ(count("ad:interstitialAd"), 1);
    }
}

TEST_F(LoadingTest, TheBackKeyDoesNothing) {
    open(2);
    advance(1.0);
    clearRecord();
    keyBack();
    key(eng::KeyCode::Escape);
    EXPECT_FALSE(eng::Director::instance().hasEnded());
    EXPECT_TRUE(timeline.empty());
    // A screen change would need a frame to show, so one is run before the name is checked.
    frames(1);
    EXPECT_EQ(screenName(), "Loading_AD");
}

TEST_F(LoadingTest, BarFrameAndMoreGamesButtonComeInOnTime) {
    open(0);
    eng::Node* frame = node("barFrame");
    eng::Node* more = node("moreGamesButton");
    EXPECT_EQ(frame->getPosition(), (eng::Vec2{-512, 149}));
    // Ends just short of 1.0 s: the button has already arrived while the bar's frame still waits
    // outside the canvas.
    advance(1.0 - 2.0 / 60);
    EXPECT_EQ(frame->getPosition(), (eng::Vec2{-512, 149}));
    EXPECT_EQ(more->getPosition(), (eng::Vec2{879, 480}));
    // Now at 1.5 s, so the frame has covered its 1024 units, from -512 to 512, within half a
    // second.
    advance(0.5 + 1.0 / 60);
    EXPECT_EQ(frame->getPosition(), (eng::Vec2{512, 149}));
    EXPECT_EQ(node("progressBar")->getPosition(), (eng::Vec2{512, 150}));
}

TEST_F(LoadingTest, MoreGamesWorksWhileItIsStillSlidingIn) {
    setLaunchSettings({.parentalGate = false});  // a host with a gate of its own
    open(0);
    frames(5);
    const eng::Vec2 sliding = node("moreGamesButton")->getPosition();
    // These two checks make sure that the tap hits a moving button: it is neither at its resting
    // place, 879, nor still as far out as 1200.
    ASSERT_NE(sliding.x, 879.0f);  // it overshoots on its way in
    ASSERT_LT(sliding.x, 1200.0f);
    clearRecord();
    tap(sliding.x, sliding.y);
    EXPECT_EQ(timeline, (std::vector<std::string>{"audio:Effect button_sound.mp3", "ad:moreApps"}));
}

}  // namespace
