#include "app/desktop/desktop_program.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/desktop/asset_lookup.h"
#include "script/event_log.h"
#include "script/script_parser.h"

namespace desktop {

namespace {

bool isDirectory(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

int usageError(const std::string& what) {
    std::cerr << "sparklenook: " << what << '\n' << usageLine() << '\n';
    return kExitUsage;
}

// Reads and checks the whole script; false (after saying why) when it cannot run.
bool loadScript(const std::string& file, Session& session) {
    std::ifstream in;
    session.scriptName = file == "-" ? "<stdin>" : file;
    if (file != "-") {
        if (isDirectory(file)) {
            std::cerr << "sparklenook: the script " << file << " is a folder\n";
            return false;
        }
        in.open(file, std::ios::binary);
        if (!in) {
            std::cerr << "sparklenook: cannot read the script " << file << '\n';
            return false;
        }
    }
    std::string text, error;
    if (!eng::script::readScriptText(file == "-" ? std::cin : in, text, error)) {
        std::cerr << "sparklenook: " << session.scriptName << ": " << error << '\n';
        return false;
    }
    eng::script::ParseResult parsed = eng::script::parseScript(text, session.scriptName);
    if (!parsed.ok()) {
        std::cerr << parsed.error << '\n';
        return false;
    }
    // Without the simulated service nothing answers the banner-height query.
    for (const eng::script::Command& c : parsed.commands) {
        if (c.kind != eng::script::CommandKind::Banner || session.options.simulateAds) continue;
        std::cerr << session.scriptName << ':' << c.line << ": 'banner' needs --simulate-ads\n";
        return false;
    }
    session.commands = std::move(parsed.commands);
    return true;
}

}  // namespace

AssetLookup defaultAssets() {
#if defined(__EMSCRIPTEN__)
    // The page's packages land at /assets, the rooms' only after the first frame.
    return {"/assets", ""};
#else
    std::string programDir;
    if (char* base = SDL_GetBasePath()) {
        programDir = base;
        SDL_free(base);
    }
    return findAssets(
        assetCandidates(programDir, SN_INSTALLED_ASSET_DIR, {SN_BUILD_DIR, SN_BUILD_ASSET_DIR}));
#endif
}

int runProgram(std::span<const std::string> args, NativeEntry entry, LaunchHook launch) {
    const OptionsResult parsed = parseOptions(args);
    if (!parsed.error.empty()) return usageError(parsed.error);
    // On the heap: a browser keeps running it after this function has returned.
    auto program = std::make_unique<Program>();
    Session& session = program->session;
    session.options = parsed.options;
    session.entry = entry;
    session.launch = launch;
    if (session.options.help) {
        std::cout << usageLine() << "\n\n" << helpText();
        return kExitOk;
    }
    if (session.options.version) {
        std::cout << "sparklenook " << programVersion() << '\n';
        return kExitOk;
    }
    if (!session.options.script.empty() && !loadScript(session.options.script, session))
        return kExitUsage;

    if (session.options.assets.empty()) {
        const AssetLookup found = defaultAssets();
        if (found.root.empty())
            return usageError(found.error + "; give their folder with --assets DIR");
        session.assetRoot = found.root;
    } else if (const std::string why = checkAssetFolder(session.options.assets); !why.empty()) {
        return usageError(why);
    } else {
        session.assetRoot = session.options.assets;
    }

    if (const std::string& file = session.options.log; !file.empty()) {
        if (file != "-") {
            program->logFile.open(file);
            if (!program->logFile) return usageError("cannot write the log " + file);
        }
        program->log =
            std::make_unique<eng::script::EventLog>(file == "-" ? std::cout : program->logFile);
        session.log = program->log.get();
    }
#if defined(__EMSCRIPTEN__)
    if (!session.options.headless) return runInBrowser(std::move(program));
#endif
    const int status = session.options.headless ? runHeadless(session) : runWindow(session);
    return finishProgram(*program, status);
}

int finishProgram(const Program& program, int status) {
    if (program.log && !program.log->written()) {
        std::cerr << "sparklenook: cannot write the log " << program.session.options.log << '\n';
        return status == kExitOk ? kExitFailure : status;
    }
    return status;
}

}  // namespace desktop
