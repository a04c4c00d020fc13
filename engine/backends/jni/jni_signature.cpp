/*
 * Checks a JNI method signature against the argument count by plain text comparison, without
 * asking the VM.
 */
#include "jni_signature.h"

namespace eng {

std::optional<JniResult> callableJniShape(std::string_view signature, std::size_t argCount) {
    const std::size_t close = signature.find(')');
    if (!signature.starts_with('(') || close == std::string_view::npos) return std::nullopt;
    const std::string_view params = signature.substr(1, close - 1);
    // For "(II)V" the parameters are "II", which fits 2 arguments; "(J)V" fails on its letter.
    if (params.size() != argCount || params.find_first_not_of('I') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view result = signature.substr(close + 1);
    if (result == "V") return JniResult::Void;
    if (result == "Ljava/lang/String;") return JniResult::String;
    return std::nullopt;
}

}  // namespace eng
