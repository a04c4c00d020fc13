#pragma once
// The test program's one Java VM (a process can create only one), started with checked
// JNI before the first test and shut down after the last.

#include <gtest/gtest.h>
#include <jni.h>

#include <string>

JavaVM* testVm();
// The environment of the main thread, which created the VM and runs the tests.
JNIEnv* mainEnv();
// Everything the VM printed since the last call; checked JNI reports its findings here.
std::string takeVmOutput();

class JvmEnvironment final : public testing::Environment {
  public:
    void SetUp() override;
    void TearDown() override;
};

// Each test starts with a fresh ad-service double and must leave the VM as it found it:
// no pending exception and nothing for checked JNI to warn about.
class JvmTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};
