#pragma once
// The desktop host of the game: reads the command line and the script, then runs the
// application that `entry` makes, in a window or headless. Returns the exit status: 0 fine,
// 1 the run failed (a missing or undecodable asset under --strict-assets, a dump, shot, log,
// recording or the help not written, no window), 2 a bad command line or a script that
// cannot be read, 128 + its number when SIGTERM, SIGINT or SIGHUP stopped the run.

#include <memory>
#include <span>
#include <string>

#include "app/desktop/asset_lookup.h"
#include "app/desktop/session.h"
#include "script/event_log.h"

namespace desktop {

// One run of the program: what it was asked and where its log goes.
struct Program {
    Program() = default;
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Session session;
    int logFile = -1;  // the log's file, when it is not standard output
    std::unique_ptr<eng::script::EventLog> log;
};

// `args` without the program name.
int runProgram(std::span<const std::string> args, NativeEntry entry, LaunchHook launch = nullptr);

// The exit status of a run that ended with `status`: a failure when its log was not written.
int finishProgram(const Program& program, int status);

#if defined(__EMSCRIPTEN__)
// Starts the window run on the browser's animation frames and returns at once; the run keeps
// `program` and ends it when the game ends.
int runInBrowser(std::unique_ptr<Program> program);
#endif

// The asset folder to use when none is given (see asset_lookup.h); its error when none fits.
AssetLookup defaultAssets();

}  // namespace desktop
