/*
 * Calls static Java methods from native code and turns the outcome into a HostReply. callStatic()
 * first checks the signature, then gets the calling thread's environment, looks up the class and
 * the method, and makes the call. Failure at one of these lookups gives a default reply.
 * Exceptions are cleared right after the call that may raise them, because most JNI functions must
 * not run while one is pending.
 */
#include "jni_host_bridge.h"

#include <string>
#include <vector>

#include "jni_signature.h"
#include "utf16_to_utf8.h"

namespace eng {
namespace {

// Detaches, when its thread ends, a thread that the bridge attached.
class ThreadAttachment {
  public:
    ThreadAttachment() = default;
    ThreadAttachment(const ThreadAttachment&) = delete;
    ThreadAttachment& operator=(const ThreadAttachment&) = delete;
    // vm_ is set only after a successful attach(), so a thread that was already known to the VM,
    // such as a Java thread, is not detached here.
    ~ThreadAttachment() {
        if (vm_) vm_->DetachCurrentThread();
    }

    JNIEnv* attach(JavaVM* vm) {
        JNIEnv* env = nullptr;
        // Android's jni.h takes JNIEnv**, the JDK's void**.
#if defined(__ANDROID__)
        const jint status = vm->AttachCurrentThread(&env, nullptr);
#else
        const jint status = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
        if (status != JNI_OK) return nullptr;
        vm_ = vm;
        return env;
    }

  private:
    JavaVM* vm_ = nullptr;
};

// One per thread, so the destructor runs on the very thread that must be detached.
thread_local ThreadAttachment attachment;

// Clears a pending exception so that the next JNI call is legal; tells whether there was one.
bool clearedException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

HostReply stringReply(JNIEnv* env, jstring text) {
    if (!text) return {.found = true, .isNull = true, .text = {}};
    std::vector<jchar> units(static_cast<std::size_t>(env->GetStringLength(text)));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    return {.found = true, .isNull = false, .text = utf16ToUtf8(units)};
}

HostReply callMethod(JNIEnv* env, jclass owner, jmethodID method, JniResult result,
                     std::span<const int> args) {
    std::vector<jvalue> values(args.size());
    // Only the int member is filled, which is right because callStatic() lets through int
    // parameters alone.
    for (std::size_t i = 0; i < args.size(); ++i) values[i].i = args[i];

    if (result == JniResult::Void) {
        env->CallStaticVoidMethodA(owner, method, values.data());
        clearedException(env);
        return {.found = true, .isNull = false, .text = {}};
    }
    auto text = static_cast<jstring>(env->CallStaticObjectMethodA(owner, method, values.data()));
    // The exception goes first, as stringReply() makes JNI calls on a real string; a null string
    // makes none.
    if (clearedException(env)) return stringReply(env, nullptr);
    HostReply reply = stringReply(env, text);
    env->DeleteLocalRef(text);
    return reply;
}

}  // namespace

JNIEnv* JniHostBridge::threadEnv() {
    void* env = nullptr;
    const jint status = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status == JNI_EDETACHED) return attachment.attach(vm_);
    return nullptr;
}

HostReply JniHostBridge::callStatic(std::string_view className, std::string_view name,
                                    std::string_view signature, std::span<const int> args) {
    const std::optional<JniResult> result = callableJniShape(signature, args.size());
    if (!result) return {};
    JNIEnv* env = threadEnv();
    if (!env) return {};

    // A string_view need not end in a zero byte, which JNI expects, hence the copies here and
    // below.
    const std::string classPath(className);
    jclass owner = env->FindClass(classPath.c_str());
    if (clearedException(env) || !owner) return {};

    const std::string methodName(name);
    const std::string methodSignature(signature);
    jmethodID method = env->GetStaticMethodID(owner, methodName.c_str(), methodSignature.c_str());
    HostReply reply;
    // The exception check stands first so that it also runs when the lookup failed and left a null
    // method with an exception pending.
    if (!clearedException(env) && method) reply = callMethod(env, owner, method, *result, args);
    env->DeleteLocalRef(owner);
    return reply;
}

}  // namespace eng
