// The managed side's reward events, forwarded to the listener the game set, if any.

#include "ads/reward_callbacks.h"

#include "ads/pelmora.h"

namespace {

// The event is a template argument, so each native method below gets its own forwarder.
template <void (PelmoraRewardListener::*event)()>
void forwardToListener() {
    // Loaded once, so the test and the call see the same listener even when another thread
    // replaces it in between. A listener must therefore stay alive until a call already under way
    // has returned.
    if (PelmoraRewardListener* listener = pelmoraRewardListener.load()) (listener->*event)();
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnRewardADLoaded(JNIEnv*,
                                                                                         jobject) {
    forwardToListener<&PelmoraRewardListener::onRewardADLoaded>();
}

JNIEXPORT void JNICALL
Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnRewardAdFailedToLoad(JNIEnv*, jobject) {
    forwardToListener<&PelmoraRewardListener::onRewardAdFailedToLoad>();
}

JNIEXPORT void JNICALL
Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnUserEarnedReward(JNIEnv*, jobject) {
    forwardToListener<&PelmoraRewardListener::onUserEarnedReward>();
}

}  // extern "C"
