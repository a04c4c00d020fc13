/*
 * Writes by the view's length, so the text needs no terminating zero.
 */
#include "app/desktop/say.h"

#include <cstdio>

namespace desktop {

void say(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace desktop
