#pragma once
// The few JNI method shapes the host bridge can call: int parameters only, and a void or
// String result.

#include <cstddef>
#include <optional>
#include <string_view>

namespace eng {

enum class JniResult { Void, String };

// The result kind of `signature` when it takes exactly `argCount` ints; nothing otherwise,
// as calling a method with arguments it does not take is undefined in JNI.
std::optional<JniResult> callableJniShape(std::string_view signature, std::size_t argCount);

}  // namespace eng
