/*
 * Reads decimal numbers from text strictly, and finds the shortest decimal that stands for a
 * float.
 */
#include "engine/decimal_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

// Longer words are no numbers any reader of ours expects; refusing them keeps the copy bounded.
constexpr std::size_t kLongestNumber = 64;

// Keeps out forms strtod would accept: leading spaces, a plus sign, hexadecimal, "inf" and "nan".
// "1e+5" is refused as well, for its plus.
bool plainDecimal(std::string_view word) {
    if (word.empty() || word.size() > kLongestNumber) return false;
    for (char c : word) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit && c != '-' && c != '.' && c != 'e' && c != 'E') return false;
    }
    return true;
}

template <typename Number>
bool parse(std::string_view word, Number& out) {
    if (!plainDecimal(word)) return false;
    char text[kLongestNumber + 1];
    word.copy(text, word.size());
    text[word.size()] = '\0';
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // strtod must have used the whole word: "1-2" and "1e" stop early and fail. "1e999" overflows
    // to infinity and fails too.
    if (end != text + word.size() || !std::isfinite(value)) return false;
    const Number narrowed = Number(value);
    // "1e39" fits a double but not a float. On failure out keeps its old value.
    if (!std::isfinite(narrowed)) return false;
    out = narrowed;
    return true;
}

}  // namespace

bool parseDecimal(std::string_view word, float& out) {
    return parse(word, out);
}

bool parseDecimal(std::string_view word, double& out) {
    return parse(word, out);
}

// Tries one digit more each time until the decimal reads back as the same float: the float nearest
// 0.1 gives 0.1 at the first try, while its exact value is about 0.100000001.
double shortestDecimal(float value) {
    if (!std::isfinite(value)) return value;
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        const double decimal = std::strtod(text, nullptr);
        if (float(decimal) == value) return decimal;
    }
    return value;  // nine significant digits always round-trip a float
}

}  // namespace eng
