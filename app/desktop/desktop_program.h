#pragma once
// The desktop host of the game: reads the command line and the script, then runs the
// application that `entry` makes, in a window or headless. Returns the exit status: 0 fine,
// 1 the run failed (a missing or undecodable asset under --strict-assets, a dump, shot or log
// not written, no window), 2 a bad command line or script.

#include <span>
#include <string>

#include "app/desktop/session.h"

namespace desktop {

// `args` without the program name.
int runProgram(std::span<const std::string> args, NativeEntry entry);

// The asset directory to use when none is given: "assets" next to the program, else the
// build tree's.
std::string defaultAssetRoot();

}  // namespace desktop
