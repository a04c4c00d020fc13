// sparklenook on the desktop: starts the game through its native entry, as a phone's host
// would, and runs it in a window or headless.
#include <string>
#include <vector>

#include "app/desktop/desktop_program.h"
#include "app/native_entry.h"
#include "shell/launch_settings.h"

namespace {
void passLaunchSettings(const desktop::ProgramOptions& options) {
    setLaunchSettings({.parentalGate = options.parentalGate});
}
}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return desktop::runProgram(args, &sparklenook_app_init, &passLaunchSettings);
}
