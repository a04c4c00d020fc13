/*
 * Sends the game's ad calls through a JniHostBridge into the test VM and checks what the managed
 * side saw and what came back. The fixture installs the bridge as the global host bridge, so a
 * Pelmora call reaches it without being handed it, while a few tests call the bridge directly to
 * see the whole reply. Each test first sets the replies or exceptions it wants, makes its calls,
 * then takes the recorded ones. The later tests cover failed lookups, exceptions and a thread the
 * VM does not know.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <thread>

#include "ads/pelmora.h"
#include "engine/director.h"
#include "engine/glview.h"
#include "jni_host_bridge.h"
#include "jvm_environment.h"
#include "managed_side.h"

namespace {

// JNI class lookup wants slashes; the same name written with dots is one of the misses tested
// below.
constexpr const char* kStagekit = "com/sdk/pelmora/PelmoraStagekit";

class JniBridgeTest : public JvmTest {
  protected:
    void SetUp() override {
        JvmTest::SetUp();
        eng::setHostBridge(&bridge);
        // The view's 1920 by 1080 pixels are what the icon ad's expected coordinates are worked
        // out for.
        eng::Director::instance().setOpenGLView(eng::GLView::create("ads", {1920, 1080}));
    }
    // The global bridge pointer is cleared first, because the bridge is a member and dies with the
    // fixture.
    void TearDown() override {
        eng::setHostBridge(nullptr);
        eng::Director::instance().reset();
        JvmTest::TearDown();
    }

    // Built with the fixture object, before SetUp() runs, so testVm() must already be usable by
    // then.
    eng::JniHostBridge bridge{testVm()};
};

struct OperationCase {
    std::function<void()> call;
    const char* recorded;  // name, signature and arguments as the managed method saw them
};

// The icon ad numbers fit a scale of 1920/1024 = 1.875 across and 1080/768 = 1.40625 down, with y
// turned to run from the top and the centre turned into a corner. For 512, 384, 100, 50 the width
// is 187.5, cut to 187, and x is 960 - 93.75, cut to 866. Hiding has no method of its own: it
// shows an icon of zero size at y = 1080, the bottom of the view.
TEST_F(JniBridgeTest, EachOperationReachesItsManagedMethod) {
    const OperationCase cases[] = {
        {[] { Pelmora::isIconADLoaded(); }, "isIconLoaded()Ljava/lang/String;[]"},
        {[] { Pelmora::ShowOverlayAD(); }, "ShowAlertAD()V[]"},
        {[] { Pelmora::isOverlayADLoaded(); }, "isAlertLoaded()Ljava/lang/String;[]"},
        {[] { Pelmora::showMoreApps(); }, "moreApps()V[]"},
        {[] { Pelmora::showRewardAds(); }, "RewardVideoAD()V[]"},
        {[] { Pelmora::showBannerAdsTop(); }, "bannerAdTop()V[]"},
        {[] { Pelmora::getBannerHeight(); }, "bannerHeight()Ljava/lang/String;[]"},
        {[] { Pelmora::showBannerAdsBottom(); }, "bannerAdBottom()V[]"},
        {[] { Pelmora::hideBannerAds(); }, "hideBanner()V[]"},
        {[] { Pelmora::showInterstitialAds(); }, "interstitialAd()V[]"},
        {[] { Pelmora::showRectangleBanner(Pelmora::rectangleBannerPostion{4}); },
         "showRectangleBanner(I)V[4]"},
        {[] { Pelmora::hideRectangleBanner(); }, "rectangleBannerHide()V[]"},
        {[] { Pelmora::showIconAd(512, 384, 100, 50); }, "showIconAd(IIII)V[866, 504, 187, 70]"},
        {[] { Pelmora::showIconAd(0, -10, 100, 50); }, "showIconAd(IIII)V[-93, 1058, 187, 70]"},
        {[] { Pelmora::hideIconAd(); }, "showIconAd(IIII)V[0, 1080, 0, 0]"},
    };
    for (const OperationCase& c : cases) {
        c.call();
        // Taking the calls also empties the record, so each case must find exactly its own single
        // entry.
        EXPECT_EQ(managed::takeCalls(), std::vector<std::string>{c.recorded});
    }
}

struct ReplyCase {
    std::optional<std::u16string> reply;  // nullopt: null
    bool loaded;
};

// No trimming and no change of case: even a trailing no-break space makes the answer false.
TEST_F(JniBridgeTest, LoadedQueriesAreTrueOnlyForExactlyYes) {
    const ReplyCase cases[] = {
        {u"YES", true}, {u"yes", false},       {u"YES ", false},      {u" YES", false},
        {u"", false},   {std::nullopt, false}, {u"YES\u00a0", false},
    };
    for (const ReplyCase& c : cases) {
        managed::setReply("isIconLoaded", c.reply);
        managed::setReply("isAlertLoaded", c.reply);
        const std::string shown = c.reply ? managed::toUtf8(*c.reply) : "null";
        EXPECT_EQ(Pelmora::isIconADLoaded(), c.loaded) << shown;
        EXPECT_EQ(Pelmora::isOverlayADLoaded(), c.loaded) << shown;
    }
}

struct HeightCase {
    std::optional<std::u16string> reply;
    int height;
};

// The rules are those of reading an int from a stream: leading spaces are skipped, reading stops
// at the first character that does not fit, so "50.7" gives 50, overflow clamps to the int limits,
// and no number gives 0.
TEST_F(JniBridgeTest, BannerHeightReadsLikeAnIntExtraction) {
    const HeightCase cases[] = {
        {u"  120", 120},
        {u"", 0},
        {std::nullopt, 0},
        {u"banner", 0},
        {u"50.7", 50},
        {u"+7", 7},
        {u"-5", -5},
        {u"90px", 90},
        {u"99999999999", INT_MAX},
        {u"-99999999999", INT_MIN},
    };
    for (const HeightCase& c : cases) {
        managed::setReply("bannerHeight", c.reply);
        EXPECT_EQ(Pelmora::getBannerHeight(), c.height);
    }
}

TEST_F(JniBridgeTest, RepliesArriveAsUtf8AndNullIsMarked) {
    // U+00E9, U+20AC and U+1F600 take two, three and four UTF-8 bytes; JNI's own
    // "modified UTF-8" would give six bytes for the last one.
    managed::setReply("bannerHeight", u"\u00e9\u20ac\U0001F600");
    // Called on the bridge itself, since getBannerHeight() would reduce the text to an int.
    eng::HostReply reply = bridge.callStatic(kStagekit, "bannerHeight", "()Ljava/lang/String;", {});
    EXPECT_TRUE(reply.found);
    EXPECT_FALSE(reply.isNull);
    EXPECT_EQ(reply.text, "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");

    managed::setReply("bannerHeight", std::nullopt);
    reply = bridge.callStatic(kStagekit, "bannerHeight", "()Ljava/lang/String;", {});
    // A null reply still counts as found; isNull alone tells it from an empty string.
    EXPECT_TRUE(reply.found);
    EXPECT_TRUE(reply.isNull);
    EXPECT_EQ(reply.text, "");
}

// A failed JNI lookup leaves an exception pending, and most JNI calls are not allowed until it is
// cleared, so each miss must also clean up after itself.
TEST_F(JniBridgeTest, MissingClassOrMethodCallsNothingAndLeavesNoException) {
    // One argument whose value is 4, not four arguments, which is why it is too short for (IIII)V.
    const std::array<int, 1> four{4};
    const struct {
        const char* className;
        const char* method;
        const char* signature;
        std::span<const int> args;
    } misses[] = {
        {"com/sdk/pelmora/NoSuchService", "moreApps", "()V", {}},
        {"com.sdk.pelmora.PelmoraStagekit", "moreApps", "()V", {}},
        {kStagekit, "noSuchMethod", "()V", {}},
        {kStagekit, "bannerHeight", "()V", {}},
        // Shapes no JNI call could make safely: a boolean, too few arguments.
        {kStagekit, "showRectangleBanner", "(Z)V", four},
        {kStagekit, "showIconAd", "(IIII)V", four},
    };
    for (const auto& miss : misses) {
        const eng::HostReply reply =
            bridge.callStatic(miss.className, miss.method, miss.signature, miss.args);
        EXPECT_FALSE(reply.found) << miss.className << "." << miss.method << miss.signature;
        EXPECT_EQ(reply.text, "");
        EXPECT_FALSE(mainEnv()->ExceptionCheck());
    }
    EXPECT_EQ(managed::takeCalls(), std::vector<std::string>{});
    // A good call after all the misses shows that the bridge still works.
    Pelmora::showMoreApps();
    EXPECT_EQ(managed::takeCalls(), std::vector<std::string>{"moreApps()V[]"});
}

TEST_F(JniBridgeTest, ExceptionFromTheServiceIsClearedAndReadsAsNoReply) {
    // With a usable reply of 90 in place, the 0 below can only come from the exception.
    managed::setReply("bannerHeight", u"90");
    managed::setThrows("bannerHeight");
    managed::setThrows("moreApps");
    EXPECT_EQ(Pelmora::getBannerHeight(), 0);
    EXPECT_FALSE(mainEnv()->ExceptionCheck());
    Pelmora::showMoreApps();
    EXPECT_FALSE(mainEnv()->ExceptionCheck());
    EXPECT_EQ(managed::takeCalls(),
              (std::vector<std::string>{"bannerHeight()Ljava/lang/String;[]", "moreApps()V[]"}));
}

TEST_F(JniBridgeTest, ThreadUnknownToTheVmIsAttachedForTheCallAndDetachedWhenItEnds) {
    managed::setReply("bannerHeight", u"33");
    const int threadsBefore = managed::liveThreadCount();
    // Each variable starts at a value the checks reject, so a thread body that never set them
    // would fail.
    jint statusBefore = JNI_OK;
    jint statusAfter = JNI_EDETACHED;
    int height = 0;
    std::thread([&] {
        void* env = nullptr;
        statusBefore = testVm()->GetEnv(&env, JNI_VERSION_1_6);
        height = Pelmora::getBannerHeight();
        statusAfter = testVm()->GetEnv(&env, JNI_VERSION_1_6);
    }).join();
    EXPECT_EQ(statusBefore, JNI_EDETACHED);
    EXPECT_EQ(height, 33);
    // The thread stays attached after the call, so a second call on it need not attach again.
    EXPECT_EQ(statusAfter, JNI_OK);
    // Counted after the join, when the thread has ended and its detach must be done.
    EXPECT_EQ(managed::liveThreadCount(), threadsBefore);
}

}  // namespace
