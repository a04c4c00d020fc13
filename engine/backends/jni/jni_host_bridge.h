#pragma once
// The host bridge into a Java VM: each call runs on the calling thread's JNI environment,
// attaching the thread first when it is not yet known to the VM (and detaching it again
// when the thread ends).

#include <jni.h>

#include "engine/host_bridge.h"

namespace eng {

class JniHostBridge final : public HostBridge {
  public:
    explicit JniHostBridge(JavaVM* vm) : vm_(vm) {}

    // Every local reference made here is released before returning; a missing class or
    // method, and an exception thrown by the method, are cleared. A method that throws
    // counts as found and, for a String method, as a null reply.
    HostReply callStatic(std::string_view className, std::string_view name,
                         std::string_view signature, std::span<const int> args) override;

  private:
    JNIEnv* threadEnv();

    JavaVM* vm_;
};

}  // namespace eng
