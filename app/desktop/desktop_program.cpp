/*
 * Takes a run from command line to exit status. Options are parsed first, then the script, asset
 * folder and log are prepared, and only then does the game start, so a bad request ends before
 * anything is played. Program owns the session and the log and is shared by the native path, which
 * finishes here, and the browser path, which takes it over. Failures are told through say and
 * returned as a status.
 */
#include "app/desktop/desktop_program.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <system_error>

#include "app/desktop/asset_lookup.h"
#include "app/desktop/run_signals.h"
#include "app/desktop/say.h"
#include "script/event_log.h"
#include "script/script_parser.h"

namespace desktop {

namespace {

// Returns the status as well as printing, so a caller can report and leave in one statement.
int usageError(const std::string& what) {
    say("sparklenook: " + what + '\n' + std::string(usageLine()));
    return kExitUsage;
}

// Reads and checks the whole script; false (after saying why) when it cannot run.
bool loadScript(const std::string& file, Session& session) {
    const bool standardInput = file == "-";
    session.scriptName = standardInput ? "<stdin>" : file;
    const int fd = standardInput ? STDIN_FILENO : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    // When open fails, fstat is not called, so errno still holds the reason from open.
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        say("sparklenook: cannot read the script " + session.scriptName + " (" +
            std::generic_category().message(errno) + ")");
        return false;
    }
    std::string text, error;
    // Opening a folder for reading succeeds, so its type is tested before any read and gets its
    // own message below.
    const bool read = !S_ISDIR(st.st_mode) && eng::script::readScriptText(fd, text, error);
    // Standard input was not opened here, so it is left open.
    if (!standardInput) ::close(fd);
    if (S_ISDIR(st.st_mode)) {
        say("sparklenook: the script " + session.scriptName + " is a folder");
        return false;
    }
    if (!read) {
        say("sparklenook: " + session.scriptName + ": " + error);
        return false;
    }
    eng::script::ParseResult parsed = eng::script::parseScript(text, session.scriptName);
    if (!parsed.ok()) {
        say(parsed.error);
        return false;
    }
    // Without the simulated service nothing answers the banner-height query.
    for (const eng::script::Command& c : parsed.commands) {
        if (c.kind != eng::script::CommandKind::Banner || session.options.simulateAds) continue;
        say(session.scriptName + ':' + std::to_string(c.line) + ": 'banner' needs --simulate-ads");
        return false;
    }
    session.commands = std::move(parsed.commands);
    return true;
}

// Writes what the program was asked for to standard output; false (after saying why) when
// it did not get there.
bool answer(std::string_view what, std::string_view text) {
    // Cleared so that a stale value from earlier work is not reported as the cause; if the failure
    // sets none, the message falls back to EIO.
    errno = 0;
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Output is buffered, so a full disk may show only at the flush; ferror also catches a failure
    // that fwrite met earlier.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    say("sparklenook: cannot write the " + std::string(what) + " (" +
        std::generic_category().message(errno ? errno : EIO) + ")");
    return false;
}

// The run's exit status once a signal stopped it: as a shell reports a process it ended.
int stoppedBy(int signal) {
    say("sparklenook: stopped by " + std::string(signalName(signal)));
    // SIGTERM, number 15, gives 143.
    return 128 + signal;
}

}  // namespace

AssetLookup defaultAssets() {
#if defined(__EMSCRIPTEN__)
    // The page's packages land at /assets, the rooms' only after the first frame.
    return {"/assets", ""};
#else
    std::string programDir;
    // SDL may return null; programDir then stays empty and the candidates are relative to the
    // working directory. The string is the caller's to free.
    if (char* base = SDL_GetBasePath()) {
        programDir = base;
        SDL_free(base);
    }
#if defined(SN_BUILD_DIR)
    const BuildTree build{SN_BUILD_DIR, SN_BUILD_ASSET_DIR};
#else
    const BuildTree build{};
#endif
    return findAssets(assetCandidates(programDir, SN_INSTALLED_ASSET_DIR, build));
#endif
}

int runProgram(std::span<const std::string> args, NativeEntry entry, LaunchHook launch) {
    const FailedWritesReported failedWrites;
    const OptionsResult parsed = parseOptions(args);
    if (!parsed.error.empty()) return usageError(parsed.error);
    // On the heap: a browser keeps running it after this function has returned.
    auto program = std::make_unique<Program>();
    Session& session = program->session;
    session.options = parsed.options;
    session.entry = entry;
    session.launch = launch;
    // Help and version are answered before the script and assets are looked at, so they work even
    // where no assets are installed.
    if (session.options.help)
        return answer("help", std::string(usageLine()) + "\n\n" + std::string(helpText()))
                   ? kExitOk
                   : kExitFailure;
    if (session.options.version)
        return answer("version", "sparklenook " + std::string(programVersion()) + '\n')
                   ? kExitOk
                   : kExitFailure;
    // loadScript has already said what is wrong, so only the status is returned.
    if (!session.options.script.empty() && !loadScript(session.options.script, session))
        return kExitUsage;

    if (session.options.assets.empty()) {
        const AssetLookup found = defaultAssets();
        if (found.root.empty())
            return usageError(found.error + "; give their folder with --assets DIR");
        // An explicit folder skips the search altogether: it is either used as given or refused
        // with the reason.
        session.assetRoot = found.root;
    } else if (const std::string why = checkAssetFolder(session.options.assets); !why.empty()) {
        return usageError(why);
    } else {
        session.assetRoot = session.options.assets;
    }

    if (const std::string& file = session.options.log; !file.empty()) {
        if (file != "-") {
            // Opening empties an existing file, so it waits until the script and assets have
            // passed; a mistaken command line leaves the previous log intact.
            program->logFile = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            if (program->logFile < 0)
                return usageError("cannot write the log " + file + " (" +
                                  std::generic_category().message(errno) + ")");
        }
        // For "-" logFile stays -1, which keeps the destructor from closing standard output.
        program->log =
            std::make_unique<eng::script::EventLog>(file == "-" ? STDOUT_FILENO : program->logFile);
        // The session only borrows the log; program owns both, so the pointer holds as long as the
        // run does.
        session.log = program->log.get();
    }
#if defined(__EMSCRIPTEN__)
    // Ownership moves to the browser run, and the session stays at the same heap address, so
    // pointers into it remain valid.
    if (!session.options.headless) return runInBrowser(std::move(program));
#endif
    const StopSignals stop;
    const int status = finishProgram(
        *program, session.options.headless ? runHeadless(session) : runWindow(session));
    // Checked after finishProgram, so a log that could not be written is still reported, but the
    // signal decides the exit status.
    if (const int signal = StopSignals::caught()) return stoppedBy(signal);
    return status;
}

Program::~Program() {
    // Members are destroyed only after this body, so without the reset the log would outlive the
    // descriptor it was given.
    log.reset();
    if (logFile >= 0) ::close(logFile);
}

int finishProgram(const Program& program, int status) {
    if (program.log && !program.log->written()) {
        const std::string& file = program.session.options.log;
        say("sparklenook: cannot write the log " + (file == "-" ? "<stdout>" : file) + " (" +
            program.log->failure() + ")");
        // A lost log turns success into failure but never replaces a status that already reports a
        // problem.
        return status == kExitOk ? kExitFailure : status;
    }
    return status;
}

}  // namespace desktop
