#pragma once
// Native methods of com.sdk.pelmora.PelmoraRewardedAdmob. The managed side finds them by
// name, so nothing in the game calls them; each forwards to pelmoraRewardListener, if any.

#include <jni.h>

extern "C" {
JNIEXPORT void JNICALL Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnRewardADLoaded(JNIEnv*,
                                                                                         jobject);
JNIEXPORT void JNICALL
Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnRewardAdFailedToLoad(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_sdk_pelmora_PelmoraRewardedAdmob_PelmoraOnUserEarnedReward(JNIEnv*,
                                                                                           jobject);
}
