#pragma once
// Decimal numbers read from and written to text the same way on every standard library: the
// floating-point forms of <charconv> are missing from some (the web build's among them).

#include <string_view>

namespace eng {

// A whole word in plain decimal notation ("12", "-0.5", "1e3"): no sign '+', no spaces, no hex,
// and finite. False, with `out` untouched, for anything else.
bool parseDecimal(std::string_view word, float& out);
bool parseDecimal(std::string_view word, double& out);

// The shortest decimal text that reads back as exactly `value`, as a double.
double shortestDecimal(float value);

}  // namespace eng
