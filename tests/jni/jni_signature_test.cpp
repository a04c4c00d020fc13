/*
 * Checks which JNI signatures callableJniShape() accepts for a given number of arguments: int
 * parameters only, as many as there are arguments, and a void or String result with nothing after
 * it.
 */
#include "jni_signature.h"

#include <gtest/gtest.h>

namespace {

using eng::JniResult;

struct Case {
    const char* signature;
    std::size_t argCount;
    // Empty means the signature is refused; comparing optionals tests the refusal and the result
    // kind in one step.
    std::optional<JniResult> shape;
};

TEST(CallableJniShape, AcceptsOnlyIntParametersMatchingTheArgumentsAndKnownResults) {
    const Case cases[] = {
        {"()V", 0, JniResult::Void},
        {"()Ljava/lang/String;", 0, JniResult::String},
        {"(I)V", 1, JniResult::Void},
        {"(IIII)V", 4, JniResult::Void},
        {"(IIII)V", 3, std::nullopt},
        {"()V", 1, std::nullopt},
        {"(J)V", 1, std::nullopt},
        {"(Ljava/lang/String;)V", 1, std::nullopt},
        {"()I", 0, std::nullopt},
        {"()Ljava/lang/Object;", 0, std::nullopt},
        {"()Ljava/lang/String;V", 0, std::nullopt},
        {"()", 0, std::nullopt},
        {"V", 0, std::nullopt},
        {"(V", 0, std::nullopt},
        {"", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::callableJniShape(c.signature, c.argCount), c.shape)
            << c.signature << " with " << c.argCount;
    }
}

}  // namespace
