#pragma once
// The tests' hands on the managed side: the ad-service double and jnitest.ManagedSide.
// Each helper releases the local references it makes, and fails the test on an exception.

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

namespace managed {

enum class RewardEvent { AdLoaded = 0, AdFailedToLoad = 1, UserEarnedReward = 2 };

void resetAdService();
// nullopt makes the method answer null.
void setReply(const std::string& method, std::optional<std::u16string> reply);
void setThrows(const std::string& method);
// Calls since the last take, each as name, JNI signature and arguments:
// "showIconAd(IIII)V[866, 504, 187, 70]".
std::vector<std::string> takeCalls();

void loadNatives(const std::string& libraryName);
// Fires the event from a new Java thread and waits for it.
void fireOnWorkerThread(RewardEvent event);
int liveThreadCount();

std::string toUtf8(const std::u16string& text);

// Describes and clears the pending exception; empty when there is none.
std::string takeException(JNIEnv* env);

}  // namespace managed
