/*
 * Drives the Java test doubles through JNI from the main thread, so the VM must be up before a
 * helper that calls Java is used. Such a helper opens a LocalFrame, builds its Java arguments and
 * goes through callStatic, which finds the class and method by name, calls it and turns a failed
 * lookup or a thrown exception into a test failure. Results are copied into C++ values before the
 * frame closes, since its references die with it.
 */
#include "managed_side.h"

#include <gtest/gtest.h>

#include "jvm_environment.h"
#include "utf16_to_utf8.h"

namespace managed {
namespace {

constexpr const char* kAdService = "com/sdk/pelmora/PelmoraStagekit";
constexpr const char* kManagedSide = "jnitest/ManagedSide";

// Local references made inside live only as long as this object.
class LocalFrame {
  public:
    // The 16 is the capacity asked for up front; popping with nullptr frees the frame's references
    // and carries none out.
    LocalFrame() { mainEnv()->PushLocalFrame(16); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { mainEnv()->PopLocalFrame(nullptr); }
};

std::string javaString(JNIEnv* env, jstring text) {
    // The length counts UTF-16 units, so a surrogate pair takes two. Converting here rather than
    // through JNI's own UTF-8 calls avoids modified UTF-8, which writes NUL as two bytes and a
    // pair as six.
    std::vector<jchar> units(static_cast<std::size_t>(env->GetStringLength(text)));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    return eng::utf16ToUtf8(units);
}

jstring newJavaString(JNIEnv* env, const std::u16string& text) {
    static_assert(sizeof(char16_t) == sizeof(jchar));
    std::vector<jchar> units(text.begin(), text.end());
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

// Calls a static method of `className`; `call` does the typed call and returns its result.
template <typename Call>
auto callStatic(const char* className, const char* name, const char* signature, Call call) {
    JNIEnv* env = mainEnv();
    // The class reference is not deleted here; the calling helper's LocalFrame releases it.
    jclass owner = env->FindClass(className);
    // The message is evaluated only on failure, and taking the exception there also clears it, so
    // the JNI calls that follow are allowed again.
    EXPECT_NE(owner, nullptr) << className << ": " << takeException(env);
    jmethodID method = owner ? env->GetStaticMethodID(owner, name, signature) : nullptr;
    EXPECT_NE(method, nullptr) << name << signature << ": " << takeException(env);
    using Result = decltype(call(env, owner, method));
    // Gives 0 for a jint and nullptr for a reference, so callers must accept those after a
    // failure.
    if (!method) return Result{};
    Result result = call(env, owner, method);
    const std::string exception = takeException(env);
    EXPECT_EQ(exception, "") << "thrown by " << name;
    // What a JNI call returns while an exception is pending has no meaning, so it is dropped.
    return exception.empty() ? result : Result{};
}

jint callStaticVoid(const char* className, const char* name, const char* signature,
                    std::initializer_list<jvalue> args) {
    return callStatic(className, name, signature, [&](JNIEnv* env, jclass owner, jmethodID m) {
        env->CallStaticVoidMethodA(owner, m, std::data(args));
        // callStatic keeps the result in a variable, which void cannot be, hence the dummy zero.
        return jint{0};
    });
}

}  // namespace

std::string toUtf8(const std::u16string& text) {
    return eng::utf16ToUtf8(std::vector<std::uint16_t>(text.begin(), text.end()));
}

std::string takeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return {};
    // The reference must be fetched before clearing, and the clearing must come before the lookups
    // below, which JNI forbids while an exception is pending.
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string description;
    {
        const LocalFrame frame;
        jclass throwable = env->FindClass("java/lang/Throwable");
        jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
        auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        // toString can throw as well; the fixed text keeps the result non-empty, so callers still
        // see that something was thrown.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            description = "an exception that cannot describe itself";
        } else {
            description = javaString(env, text);
        }
    }
    // Made before the inner frame was pushed, so popping that frame does not release it.
    env->DeleteLocalRef(thrown);
    return description;
}

void resetAdService() {
    const LocalFrame frame;
    callStaticVoid(kAdService, "reset", "()V", {});
}

void setReply(const std::string& method, std::optional<std::u16string> reply) {
    const LocalFrame frame;
    JNIEnv* env = mainEnv();
    jvalue args[2];
    args[0].l = env->NewStringUTF(method.c_str());
    // A missing reply becomes Java null, which differs from an empty string.
    args[1].l = reply ? newJavaString(env, *reply) : nullptr;
    callStaticVoid(kAdService, "setReply", "(Ljava/lang/String;Ljava/lang/String;)V",
                   {args[0], args[1]});
}

void setThrows(const std::string& method) {
    const LocalFrame frame;
    jvalue name;
    name.l = mainEnv()->NewStringUTF(method.c_str());
    callStaticVoid(kAdService, "setThrows", "(Ljava/lang/String;)V", {name});
}

std::vector<std::string> takeCalls() {
    const LocalFrame frame;
    auto taken =
        callStatic(kAdService, "takeCalls", "()[Ljava/lang/String;",
                   [](JNIEnv* env, jclass owner, jmethodID m) {
                       return static_cast<jobjectArray>(env->CallStaticObjectMethod(owner, m));
                   });
    std::vector<std::string> calls;
    // Null comes back when the call failed, which callStatic has already reported.
    if (!taken) return calls;
    JNIEnv* env = mainEnv();
    const jsize count = env->GetArrayLength(taken);
    calls.reserve(static_cast<std::size_t>(count));
    for (jsize i = 0; i < count; ++i) {
        auto call = static_cast<jstring>(env->GetObjectArrayElement(taken, i));
        calls.push_back(javaString(env, call));
        // Released on each pass, so a log of 100,000 calls needs no more references at once than a
        // log of one.
        env->DeleteLocalRef(call);
    }
    return calls;
}

void loadNatives(const std::string& libraryName) {
    const LocalFrame frame;
    jvalue name;
    name.l = mainEnv()->NewStringUTF(libraryName.c_str());
    callStaticVoid(kManagedSide, "loadNatives", "(Ljava/lang/String;)V", {name});
}

void fireOnWorkerThread(RewardEvent event) {
    const LocalFrame frame;
    jvalue which;
    // The enum's numbers are the contract with the Java side: AdLoaded is sent as 0,
    // UserEarnedReward as 2.
    which.i = static_cast<jint>(event);
    callStaticVoid(kManagedSide, "fireOnWorkerThread", "(I)V", {which});
}

int liveThreadCount() {
    const LocalFrame frame;
    return callStatic(
        kManagedSide, "liveThreadCount", "()I",
        [](JNIEnv* env, jclass owner, jmethodID m) { return env->CallStaticIntMethod(owner, m); });
}

}  // namespace managed
