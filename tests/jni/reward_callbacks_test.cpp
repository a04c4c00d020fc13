/*
 * Checks that the three native reward callbacks can be looked up by their JNI names and that
 * events fired from the managed side reach the listener registered with Pelmora. RecordingListener
 * counts what arrives and keeps the id of the delivering thread. The tests read those counts
 * straight after fireOnWorkerThread, so they rely on the event having been delivered when that
 * call returns. The registration is shared state, which the fixture clears after each test.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ads/pelmora.h"
#include "ads/reward_callbacks.h"
#include "jvm_environment.h"
#include "managed_side.h"

namespace {

using managed::RewardEvent;

TEST(RewardCallbackSymbols, AreExportedUnderTheirJniNames) {
    const struct {
        const char* name;
        void (*function)(JNIEnv*, jobject);
    } callbacks[] = {
        {"Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnRewardADLoaded",
         &Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnRewardADLoaded},
        {"Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnRewardAdFailedToLoad",
         &Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnRewardAdFailedToLoad},
        {"Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnUserEarnedReward",
         &Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnUserEarnedReward},
    };
    for (const auto& callback : callbacks) {
        // Comparing addresses proves more than a non-null lookup: the name must resolve to the
        // very function linked into this binary. A mangled or hidden symbol gives null here.
        EXPECT_EQ(dlsym(RTLD_DEFAULT, callback.name), reinterpret_cast<void*>(callback.function))
            << callback.name;
    }
}

// Counts the events and notes the thread of the last one.
struct RecordingListener final : PelmoraRewardListener {
    void onRewardADLoaded() override { note(loaded); }
    void onRewardAdFailedToLoad() override { note(failed); }
    void onUserEarnedReward() override { note(earned); }

    void note(std::atomic<int>& count) {
        ++count;
        // Unlike the counters, the id is a plain field, so a test reads it after the firing call
        // has returned, not while one runs.
        thread = std::this_thread::get_id();
    }
    int total() const { return loaded + failed + earned; }

    std::atomic<int> loaded = 0;
    std::atomic<int> failed = 0;
    std::atomic<int> earned = 0;
    std::thread::id thread;
};

void fireAllFromTheService() {
    managed::fireOnWorkerThread(RewardEvent::AdLoaded);
    managed::fireOnWorkerThread(RewardEvent::AdFailedToLoad);
    managed::fireOnWorkerThread(RewardEvent::UserEarnedReward);
}

class RewardCallbacksFromJava : public JvmTest {
  protected:
    void TearDown() override {
        // The listeners are locals of the test bodies, so the registration must not carry over
        // into the next test.
        Pelmora::removePelmoraRewardListener();
        JvmTest::TearDown();
    }
};

TEST_F(RewardCallbacksFromJava, WithoutListenerAreDroppedNotHeldBack) {
    fireAllFromTheService();
    // Created after three events have already fired. Had they been queued for the next listener,
    // total() would be 4 instead of 1.
    RecordingListener late;
    Pelmora::setPelmoraRewardListener(&late);
    managed::fireOnWorkerThread(RewardEvent::AdLoaded);
    EXPECT_EQ(late.loaded, 1);
    EXPECT_EQ(late.total(), 1);  // only what came once it listened
}

TEST_F(RewardCallbacksFromJava, ReachTheListenerOnTheServicesThread) {
    RecordingListener listener;
    Pelmora::setPelmoraRewardListener(&listener);
    managed::fireOnWorkerThread(RewardEvent::AdLoaded);
    managed::fireOnWorkerThread(RewardEvent::UserEarnedReward);
    managed::fireOnWorkerThread(RewardEvent::UserEarnedReward);
    managed::fireOnWorkerThread(RewardEvent::AdFailedToLoad);
    EXPECT_EQ(listener.loaded, 1);
    EXPECT_EQ(listener.failed, 1);
    EXPECT_EQ(listener.earned, 2);
    // A default id would mean that note() did not run.
    EXPECT_NE(listener.thread, std::thread::id{});
    EXPECT_NE(listener.thread, std::this_thread::get_id());
}

TEST_F(RewardCallbacksFromJava, ReplacedListenerHearsNothingMoreAndIsNotDeleted) {
    RecordingListener first;
    RecordingListener second;
    Pelmora::setPelmoraRewardListener(&first);
    managed::fireOnWorkerThread(RewardEvent::AdLoaded);
    Pelmora::setPelmoraRewardListener(&second);
    fireAllFromTheService();
    EXPECT_EQ(first.total(), 1);
    EXPECT_EQ(second.total(), 3);
    // Called directly, not through Pelmora: the replaced object must still be usable. Its earned
    // count goes from 0 to 1, since the one event it got before was AdLoaded.
    first.onUserEarnedReward();
    EXPECT_EQ(first.earned, 1);
}

}  // namespace
