#include "ads/pelmora.h"
#include "ads/reward_callbacks.h"

std::atomic<PelmoraRewardListener*> pelmoraRewardListener{nullptr};

void Pelmora::setPelmoraRewardListener(PelmoraRewardListener* listener) {
    pelmoraRewardListener.store(listener);
}

void Pelmora::removePelmoraRewardListener() {
    pelmoraRewardListener.store(nullptr);
}

namespace {

template <void (PelmoraRewardListener::*event)()>
void forwardToListener() {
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
