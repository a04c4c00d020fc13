// The desktop program over the tiny application, for tests that need a process of its own:
// its standard input and output, its signals, its exit status.
#include <string>
#include <vector>

#include "app/desktop/desktop_program.h"
#include "tiny_app.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return desktop::runProgram(args, &tinyAppEntry);
}
