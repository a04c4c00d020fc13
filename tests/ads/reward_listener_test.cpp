/*
 * Checks the path from the Java reward callbacks through the global listener pointer to the C++
 * listener. The tests call the exported JNI functions directly, as Java would, and count what
 * arrives. Listeners are locals of each test, so the bridge must only borrow them.
 */
#include <gtest/gtest.h>

#include "ads/pelmora.h"
#include "ads/reward_callbacks.h"

namespace {

struct CountingListener final : PelmoraRewardListener {
    void onRewardADLoaded() override { ++loaded; }
    void onRewardAdFailedToLoad() override { ++failed; }
    void onUserEarnedReward() override { ++earned; }

    int loaded = 0;
    int failed = 0;
    int earned = 0;
};

// Passes null for the JNI environment and class, so the callbacks must work without using either.
void fireAllCallbacks() {
    Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnRewardADLoaded(nullptr, nullptr);
    Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnRewardAdFailedToLoad(nullptr, nullptr);
    Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnUserEarnedReward(nullptr, nullptr);
}

class RewardCallbacks : public testing::Test {
  protected:
    // The test's listener is already destroyed by now; leaving its address in the global pointer
    // would let a later callback reach a dead object.
    void TearDown() override { Pelmora::removePelmoraRewardListener(); }
};

TEST_F(RewardCallbacks, DoNothingWithoutListener) {
    // Without this, a listener left registered would make the test pass for the wrong reason.
    ASSERT_EQ(pelmoraRewardListener.load(), nullptr);
    fireAllCallbacks();
}

TEST_F(RewardCallbacks, EachReachesItsOwnListenerOperation) {
    CountingListener listener;
    Pelmora::setPelmoraRewardListener(&listener);
    Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnRewardADLoaded(nullptr, nullptr);
    Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnUserEarnedReward(nullptr, nullptr);
    Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnUserEarnedReward(nullptr, nullptr);
    // The unequal counts 1, 0 and 2 would expose a callback wired to the wrong operation.
    EXPECT_EQ(listener.loaded, 1);
    EXPECT_EQ(listener.failed, 0);
    EXPECT_EQ(listener.earned, 2);
}

TEST_F(RewardCallbacks, SecondListenerReplacesFirstWhichStaysUsable) {
    CountingListener first;
    CountingListener second;
    Pelmora::setPelmoraRewardListener(&first);
    Pelmora::setPelmoraRewardListener(&second);
    fireAllCallbacks();
    EXPECT_EQ(first.loaded + first.failed + first.earned, 0);
    EXPECT_EQ(second.loaded + second.failed + second.earned, 3);
    first.onUserEarnedReward();  // untouched by the bridge, not deleted
    EXPECT_EQ(first.earned, 1);
}

TEST_F(RewardCallbacks, RemovedListenerHearsNothing) {
    CountingListener listener;
    Pelmora::setPelmoraRewardListener(&listener);
    Pelmora::removePelmoraRewardListener();
    fireAllCallbacks();
    EXPECT_EQ(listener.loaded + listener.failed + listener.earned, 0);
}

}  // namespace
