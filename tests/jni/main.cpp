/*
 * Runs every registered test around one Java VM environment, which googletest owns.
 */
#include <gtest/gtest.h>

#include "jvm_environment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new JvmEnvironment);
    return RUN_ALL_TESTS();
}
