#pragma once
// Java strings are UTF-16; the game reads UTF-8. (JNI's own "UTF" is a modified form that
// differs for U+0000 and for characters beyond U+FFFF.)

#include <cstdint>
#include <span>
#include <string>

namespace eng {

// An unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::span<const std::uint16_t> units);

}  // namespace eng
