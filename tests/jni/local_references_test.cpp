#include <gtest/gtest.h>

#include <string>

#include "ads/pelmora.h"
#include "jni_host_bridge.h"
#include "jvm_environment.h"
#include "managed_side.h"

namespace {

// Checked JNI warns as soon as a native frame holds more local references than it planned
// for; the bridge, which holds at most a class and a reply at once, must never get there.
TEST_F(JvmTest, HundredThousandCallsLeaveNoLocalReferenceBehind) {
    constexpr int kCalls = 100'000;
    constexpr jint kPlannedReferences = 4;
    eng::JniHostBridge bridge(testVm());
    eng::setHostBridge(&bridge);
    managed::setReply("bannerHeight", u"90");
    JNIEnv* env = mainEnv();
    ASSERT_EQ(env->PushLocalFrame(kPlannedReferences), JNI_OK);

    long heights = 0;
    for (int i = 0; i < kCalls; ++i) heights += Pelmora::getBannerHeight();

    const std::string printed = takeVmOutput();
    env->PopLocalFrame(nullptr);
    eng::setHostBridge(nullptr);
    EXPECT_EQ(printed.find("JNI local refs"), std::string::npos) << printed.substr(0, 400);
    EXPECT_EQ(heights, 90L * kCalls);
    EXPECT_EQ(managed::takeCalls().size(), static_cast<std::size_t>(kCalls));
}

}  // namespace
