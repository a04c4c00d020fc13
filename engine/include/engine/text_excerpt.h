#pragma once
// Outside text quoted in a message: short and printable, whatever it held.

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// The most characters a message spends on a piece of outside text.
constexpr std::size_t kExcerptLength = 40;

// `text` in single quotes, every byte outside printable ASCII written as \xNN and a quote or
// backslash escaped; cut (marked "...") where the quoted part would pass `limit` characters.
std::string excerpt(std::string_view text, std::size_t limit = kExcerptLength);

}  // namespace eng
