#pragma once
// A line for whoever runs the program, on standard error. Through the C library's stream, not
// std::cerr: C++ streams would bring their locales into the browser's program.

#include <string_view>

namespace desktop {

// `line` and a newline.
void say(std::string_view line);

}  // namespace desktop
