#pragma once
// What one run of the program was asked to do, after the command line and script were read.

#include <string>
#include <vector>

#include "app/desktop/program_options.h"
#include "script/script_command.h"

namespace eng::script {
class EventLog;
}

namespace desktop {

class RunWatch;

// The host's door into the game library: makes the one application object.
using NativeEntry = void (*)(void* env);
// Passes what the command line changes of the game's launch settings, before the entry runs.
using LaunchHook = void (*)(const ProgramOptions& options);

enum ExitStatus { kExitOk = 0, kExitFailure = 1, kExitUsage = 2 };

struct Session {
    ProgramOptions options;
    std::string assetRoot;
    NativeEntry entry = nullptr;
    LaunchHook launch = nullptr;  // none: the game's own defaults
    std::vector<eng::script::Command> commands;
    std::string scriptName;                // for messages
    eng::script::EventLog* log = nullptr;  // none without --log
    RunWatch* watch = nullptr;             // window runs only; none from the command line
};

int runHeadless(const Session& session);
int runWindow(const Session& session);

}  // namespace desktop
