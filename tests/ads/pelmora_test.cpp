/*
 * Checks the calls Pelmora makes through the host bridge and how it reads the replies. The fixture
 * installs a recording bridge and a 1920 x 1080 view, which the icon coordinates depend on. Tests
 * put replies in the bridge's table, call a Pelmora operation, then compare either the recorded
 * call or the returned value. The last test goes without the fixture and so meets the default
 * bridge.
 */
#include "ads/pelmora.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>

#include "engine/director.h"
#include "engine/glview.h"
#include "fake_host_bridge.h"

namespace {

constexpr const char* kStagekit = "com/sdk/pelmora/PelmoraStagekit";

class PelmoraTest : public testing::Test {
  protected:
    void SetUp() override {
        eng::setHostBridge(&host);
        eng::Director::instance().setOpenGLView(eng::GLView::create("ads", {1920, 1080}));
    }
    // Runs before the fixture's members are destroyed, so the global bridge pointer is cleared
    // while host still exists.
    void TearDown() override {
        eng::setHostBridge(nullptr);
        eng::Director::instance().reset();
    }

    // Sets the answer for a method name, whatever class or signature is asked for. A nullopt
    // becomes a method that was found but returned null, which differs from a method that was not
    // found.
    void reply(const std::string& method, std::optional<std::string> text) {
        host.replies[method] = {.found = true, .isNull = !text, .text = text.value_or("")};
    }

    FakeHostBridge host;
};

// One Pelmora operation and the exact bridge call it must cause. Results of the queries are
// dropped here; other tests check them.
struct OperationCase {
    const char* operation;
    std::function<void()> call;
    RecordedCall expected;
};

// The signatures are in JNI form: s takes nothing and returns a String, while (IIII)V takes four
// ints and returns nothing. Hiding the icon has no method of its own: it shows an empty rectangle
// at the design origin, which is pixel row 1080.
TEST_F(PelmoraTest, EachOperationCallsItsManagedMethodOnce) {
    const std::string s = "()Ljava/lang/String;";
    const OperationCase cases[] = {
        {"isIconADLoaded", [] { Pelmora::isIconADLoaded(); }, {kStagekit, "isIconLoaded", s, {}}},
        {"ShowOverlayAD", [] { Pelmora::ShowOverlayAD(); }, {kStagekit, "ShowAlertAD", "()V", {}}},
        {"isOverlayADLoaded",
         [] { Pelmora::isOverlayADLoaded(); },
         {kStagekit, "isAlertLoaded", s, {}}},
        {"showMoreApps", [] { Pelmora::showMoreApps(); }, {kStagekit, "moreApps", "()V", {}}},
        {"showRewardAds",
         [] { Pelmora::showRewardAds(); },
         {kStagekit, "RewardVideoAD", "()V", {}}},
        {"showBannerAdsTop",
         [] { Pelmora::showBannerAdsTop(); },
         {kStagekit, "bannerAdTop", "()V", {}}},
        {"getBannerHeight", [] { Pelmora::getBannerHeight(); }, {kStagekit, "bannerHeight", s, {}}},
        {"showBannerAdsBottom",
         [] { Pelmora::showBannerAdsBottom(); },
         {kStagekit, "bannerAdBottom", "()V", {}}},
        {"hideBannerAds", [] { Pelmora::hideBannerAds(); }, {kStagekit, "hideBanner", "()V", {}}},
        {"showInterstitialAds",
         [] { Pelmora::showInterstitialAds(); },
         {kStagekit, "interstitialAd", "()V", {}}},
        {"showRectangleBanner",
         [] { Pelmora::showRectangleBanner(Pelmora::rectangleBannerPostion{4}); },
         {kStagekit, "showRectangleBanner", "(I)V", {4}}},
        {"hideRectangleBanner",
         [] { Pelmora::hideRectangleBanner(); },
         {kStagekit, "rectangleBannerHide", "()V", {}}},
        // 1920 x 1080 frame: 1.875 and 1.40625 pixels per design unit.
        {"showIconAd",
         [] { Pelmora::showIconAd(512, 384, 100, 50); },
         {kStagekit, "showIconAd", "(IIII)V", {866, 504, 187, 70}}},
        {"hideIconAd",
         [] { Pelmora::hideIconAd(); },
         {kStagekit, "showIconAd", "(IIII)V", {0, 1080, 0, 0}}},
    };
    for (const OperationCase& c : cases) {
        host.calls.clear();
        c.call();
        // Has to be an ASSERT, since the next line reads the first element and there may be none.
        ASSERT_EQ(host.calls.size(), 1u) << c.operation;
        EXPECT_EQ(host.calls[0], c.expected) << c.operation;
    }
}

struct ReplyCase {
    std::optional<std::string> reply;  // nullopt: the managed method answered null
    bool loaded;
};

// The comparison is exact: case, surrounding spaces and a line break all matter, and null counts
// as not loaded.
TEST_F(PelmoraTest, LoadedQueriesAreTrueOnlyForExactlyYes) {
    const ReplyCase cases[] = {
        {"YES", true},    {"yes", false},  {"Yes", false}, {"YES ", false},       {" YES", false},
        {"YES\n", false}, {"YESS", false}, {"", false},    {std::nullopt, false},
    };
    for (const ReplyCase& c : cases) {
        reply("isIconLoaded", c.reply);
        reply("isAlertLoaded", c.reply);
        // The quotes make blanks in a failing reply visible.
        const std::string shown = c.reply ? '"' + *c.reply + '"' : "null";
        EXPECT_EQ(Pelmora::isIconADLoaded(), c.loaded) << shown;
        EXPECT_EQ(Pelmora::isOverlayADLoaded(), c.loaded) << shown;
    }
}

struct HeightCase {
    std::optional<std::string> reply;
    int height;
};

// Leading white space is skipped and reading stops at the first character that cannot continue the
// number, so 50.7 gives 50 and 0x1A gives 0. Without any digits the result is 0, and values
// outside the int range stop at its nearest limit.
TEST_F(PelmoraTest, BannerHeightReadsLikeAnIntExtraction) {
    const HeightCase cases[] = {
        {"90", 90},
        {"  120", 120},
        {"\t\n 7", 7},
        {"", 0},
        {"   ", 0},
        {std::nullopt, 0},
        {"banner", 0},
        {"120px", 120},
        {"50.7", 50},
        {"+7", 7},
        {"-5", -5},
        {"-", 0},
        {"0x1A", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999", INT_MIN},
    };
    for (const HeightCase& c : cases) {
        reply("bannerHeight", c.reply);
        EXPECT_EQ(Pelmora::getBannerHeight(), c.height) << (c.reply ? *c.reply : "null");
    }
}

TEST_F(PelmoraTest, MissingServiceGivesDefaults) {
    host.present = false;
    EXPECT_FALSE(Pelmora::isIconADLoaded());
    EXPECT_FALSE(Pelmora::isOverlayADLoaded());
    EXPECT_EQ(Pelmora::getBannerHeight(), 0);
    Pelmora::showBannerAdsTop();
    Pelmora::hideIconAd();
    // Two loaded queries, one height query and two show or hide calls: a failed lookup does not
    // keep later calls from being tried.
    EXPECT_EQ(host.calls.size(), 5u);
}

// A plain TEST, so no fake is installed. The fixture's TearDown passes nullptr, which keeps this
// independent of the order the tests run in.
TEST(PelmoraWithoutHost, DefaultBridgeFindsNothing) {
    EXPECT_FALSE(Pelmora::isIconADLoaded());
    EXPECT_EQ(Pelmora::getBannerHeight(), 0);
    EXPECT_FALSE(eng::hostBridge().callStatic(kStagekit, "moreApps", "()V", {}).found);
}

}  // namespace
