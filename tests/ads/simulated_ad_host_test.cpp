/*
 * Drives the simulated ad host mostly through Pelmora and checks its replies, the calls it reports
 * and the state it keeps. The fixture installs it as the bridge, sets a 1920 x 1080 view for the
 * icon coordinates and collects observed calls in a vector. Some tests call callStatic directly,
 * where the raw reply or a wrong name matters.
 */
#include "simulated_ad_host.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ads/pelmora.h"
#include "engine/director.h"
#include "engine/glview.h"

namespace {

constexpr const char* kStagekit = "com/sdk/pelmora/PelmoraStagekit";

// The simulator as the game meets it: through the bridge.
class SimulatedAdHostTest : public testing::Test {
  protected:
    void SetUp() override {
        eng::setHostBridge(&host);
        eng::Director::instance().setOpenGLView(eng::GLView::create("ads", {1920, 1080}));
        host.setCallObserver([this](const eng::AdCall& call) { calls.push_back(call); });
    }
    // Takes the host out of the global bridge before the fixture destroys it.
    void TearDown() override {
        eng::setHostBridge(nullptr);
        eng::Director::instance().reset();
    }

    eng::SimulatedAdHost host;
    std::vector<eng::AdCall> calls;
};

// The configured 90 is reported only while the top banner is up, so the height falls back to 0
// after hiding.
TEST_F(SimulatedAdHostTest, BannerHeightIsZeroUntilTheTopBannerShows) {
    host.setBannerHeight(90);
    EXPECT_EQ(Pelmora::getBannerHeight(), 0);
    Pelmora::showBannerAdsTop();
    EXPECT_EQ(Pelmora::getBannerHeight(), 90);
    Pelmora::hideBannerAds();
    EXPECT_EQ(Pelmora::getBannerHeight(), 0);
}

TEST_F(SimulatedAdHostTest, NoIconOrOverlayAdIsEverLoaded) {
    // Asking the host directly shows that it really answers NO; through Pelmora alone, a method
    // that was not found would give false as well.
    EXPECT_EQ(host.callStatic(kStagekit, "isIconLoaded", "()Ljava/lang/String;", {}).text, "NO");
    EXPECT_EQ(host.callStatic(kStagekit, "isAlertLoaded", "()Ljava/lang/String;", {}).text, "NO");
    EXPECT_FALSE(Pelmora::isIconADLoaded());
    EXPECT_FALSE(Pelmora::isOverlayADLoaded());
}

TEST_F(SimulatedAdHostTest, ObserverSeesEveryCallWithItsArguments) {
    Pelmora::hideBannerAds();
    Pelmora::showRectangleBanner(Pelmora::rectangleBannerPostion{4});
    Pelmora::getBannerHeight();
    Pelmora::showIconAd(512, 384, 100, 50);
    const std::vector<eng::AdCall> expected{
        {"hideBanner", {}},
        {"showRectangleBanner", {4}},
        {"bannerHeight", {}},
        {"showIconAd", {866, 504, 187, 70}},
    };
    // Compares the whole vector, so order and number of calls count, and queries such as
    // bannerHeight are reported too.
    EXPECT_EQ(calls, expected);
}

TEST_F(SimulatedAdHostTest, TracksWhatIsOnScreen) {
    Pelmora::showBannerAdsTop();
    Pelmora::showIconAd(512, 384, 100, 50);
    EXPECT_TRUE(host.shown().topBanner);
    EXPECT_FALSE(host.shown().rectangleBanner);
    // The rectangle below means something only while an icon is shown, so the test stops here
    // otherwise.
    ASSERT_TRUE(host.shown().iconAd);
    EXPECT_EQ(host.shown().icon, (eng::IconAdRect{866, 504, 187, 70}));

    // What the loading screen and the exit pop-up do.
    Pelmora::hideBannerAds();
    Pelmora::showRectangleBanner(Pelmora::rectangleBannerPostion{4});
    // Reaches the host as showIconAd with zero width and height, which it must take as no icon.
    Pelmora::hideIconAd();
    EXPECT_FALSE(host.shown().topBanner);
    EXPECT_TRUE(host.shown().rectangleBanner);
    EXPECT_EQ(host.shown().rectanglePosition, 4);
    EXPECT_FALSE(host.shown().iconAd);

    Pelmora::hideRectangleBanner();
    Pelmora::showBannerAdsTop();
    EXPECT_TRUE(host.shown().topBanner);
    EXPECT_FALSE(host.shown().rectangleBanner);
}

TEST_F(SimulatedAdHostTest, FindsOnlyTheServicesOwnMethodsAndSignatures) {
    // A named array, because the span in the table does not own its elements and would outlive a
    // temporary.
    const std::array<int, 1> one{4};
    const struct {
        const char* className;
        const char* method;
        const char* signature;
        std::span<const int> args;
    } misses[] = {
        {"com/sdk/pelmora/Other", "moreApps", "()V", {}},
        {"com.sdk.pelmora.PelmoraStagekit", "moreApps", "()V", {}},
        {kStagekit, "noSuchMethod", "()V", {}},
        {kStagekit, "bannerHeight", "()V", {}},
        {kStagekit, "showRectangleBanner", "(J)V", one},
    };
    for (const auto& miss : misses) {
        EXPECT_FALSE(host.callStatic(miss.className, miss.method, miss.signature, miss.args).found)
            << miss.className << "." << miss.method << miss.signature;
    }
    // Calls that were not found must not reach the observer. This is checked before the valid call
    // below, which would be recorded.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(host.callStatic(kStagekit, "moreApps", "()V", {}).found);
}

}  // namespace
