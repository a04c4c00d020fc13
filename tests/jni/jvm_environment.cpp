#include "jvm_environment.h"

#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <utility>

#include "managed_side.h"

namespace {

JavaVM* vm = nullptr;
JNIEnv* env = nullptr;

std::mutex outputMutex;
std::string output;

// The VM prints through this hook instead of to standard output, from any of its threads.
jint JNICALL captureVmOutput(FILE*, const char* format, va_list args) {
    char line[4096];
    const int length = std::vsnprintf(line, sizeof line, format, args);
    const std::lock_guard lock(outputMutex);
    output += line;
    return length;
}

}  // namespace

// The reward natives live in this program; the VM finds them once a library of this name
// is loaded, which, being built in, is only this symbol.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_sparklenook_jni_test(JavaVM*, void*) {
    return JNI_VERSION_1_8;
}

JavaVM* testVm() {
    return vm;
}

JNIEnv* mainEnv() {
    return env;
}

std::string takeVmOutput() {
    const std::lock_guard lock(outputMutex);
    return std::exchange(output, {});
}

void JvmEnvironment::SetUp() {
    std::string classPath = "-Djava.class.path=" SN_TEST_DOUBLE_JAR;
    JavaVMOption options[] = {
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {classPath.data(), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureVmOutput)},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = std::size(options);
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    const jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    ASSERT_EQ(status, JNI_OK) << "no Java VM: " << takeVmOutput();
    managed::loadNatives("sparklenook_jni_test");
}

void JvmEnvironment::TearDown() {
    if (vm) vm->DestroyJavaVM();
}

void JvmTest::SetUp() {
    ASSERT_NE(env, nullptr) << "the Java VM did not start";
    managed::resetAdService();
    takeVmOutput();
}

void JvmTest::TearDown() {
    EXPECT_EQ(managed::takeException(env), "");
    const std::string printed = takeVmOutput();
    EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed.substr(0, 2000);
}
