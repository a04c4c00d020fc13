#pragma once
// Outside text quoted in a message: short and printable, whatever it held.

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// The most characters of outside text a message repeats.
constexpr std::size_t kExcerptLength = 40;

// `text` in single quotes, cut after `limit` bytes (marked "..."), with every byte outside
// printable ASCII written as \xNN and a quote or backslash escaped.
std::string excerpt(std::string_view text, std::size_t limit = kExcerptLength);

}  // namespace eng
