#pragma once
// The loading label's text.

#include <string>

// The value as a whole number right-aligned in three characters and a percent sign:
// "  2%", " 10%", "100%".
std::string percentText(float percent);
