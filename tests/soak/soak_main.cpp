// The game as the sparklenook program runs it headless (its native entry, a player's run with
// no ad service and the grown-ups' gate, strict assets), fed seeded random input instead of a script; afterwards it must
// still leave to the room selection and finish each given room by its playthrough, with
// harmless random gestures thrown in between the playthrough's steps.
//
//   sparklenook_soak [--events N] [--seed S] [--between N] [--assets DIR]
//                    [--room ROOM PLAYTHROUGH]...
//
// ROOM is the word the playthrough's file name starts with: garden, bedroom, kitchen,
// bathroom, hand (or hand_care).
//
// Exits 0 when every room finished; 1 when a run failed (named on standard error); 3 when
// the game stopped making frames.

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/desktop/game_host.h"
#include "app/native_entry.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/scene_dump.h"
#include "gesture_player.h"
#include "scene_targets.h"
#include "screens/room_registry.h"
#include "script/scenario.h"
#include "script/script_parser.h"
#include "ttf_headless_platform.h"

namespace {

using eng::script::CommandKind;

// One --room request. The screen is the registry's name, not the word typed, because it is later
// compared with the screen name recorded beside each sound; the playthrough is a file path, opened
// as given.
struct Room {
    std::string screen;
    std::string playthrough;
};

// The words that name the rooms' playthroughs in tests/scripts.
constexpr std::pair<const char*, RoomId> kRoomWords[] = {
    {"garden", RoomId::Garden},     {"bedroom", RoomId::Bedroom}, {"kitchen", RoomId::Kitchen},
    {"bathroom", RoomId::Bathroom}, {"hand", RoomId::HandCare},   {"hand_care", RoomId::HandCare},
    {"handcare", RoomId::HandCare},
};

// Turns a word from the command line into the registry's screen name. Several words may lead to
// one room, as hand and handcare do. An unknown word gives null, which readOptions uses to refuse
// the argument.
const char* roomScreen(const std::string& word) {
    for (const auto& [name, room] : kRoomWords)
        if (word == name) return roomEntry(room).screen;
    return nullptr;
}

struct Options {
    long events = 3000;
    std::uint64_t seed = 1;
    int between = 0;  // harmless gestures per gap between playthrough steps, on average
    std::string assets = SN_ASSET_DIR;
    std::vector<Room> rooms;
};

// Fills in the options it finds and leaves the defaults for the rest. A false result means an
// unknown option, a missing value, an unknown room word or a negative count, and main then prints
// the usage.
bool readOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--events" && hasValue) {
            o.events = std::atol(argv[++i]);
        } else if (a == "--seed" && hasValue) {
            o.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--between" && hasValue) {
            o.between = std::atoi(argv[++i]);
        } else if (a == "--assets" && hasValue) {
            o.assets = argv[++i];
        } else if (a == "--room" && i + 2 < argc && roomScreen(argv[i + 1])) {
            // The condition above has already ruled out null, from which a std::string must not be
            // built. With --room at index 1, the values are at 2 and 3; i moves to 3 and the loop
            // goes on at 4.
            o.rooms.push_back({roomScreen(argv[i + 1]), argv[i + 2]});
            i += 2;
        } else {
            return false;
        }
    }
    // Zero is allowed for both: no random phase, or no gestures between steps. A negative between
    // would give the distribution in main an upper bound below its lower one.
    return o.events >= 0 && o.between >= 0;
}

// A game that stops making frames is a hang; a sanitizer or a crash ends the process anyway.
class Watchdog {
  public:
    explicit Watchdog(const std::atomic<long>& frames)
        : frames_(frames), thread_([this] { watch(); }) {}
    // The flag must be set before the join, or watch() would never return. The join can take about
    // one 100 ms sleep.
    ~Watchdog() {
        done_ = true;
        thread_.join();
    }

  private:
    void watch() {
        long last = -1;
        int still = 0;
        while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const long now = frames_;
            // Counts samples in a row without a new frame; one frame sets it back to 0. At 100 ms
            // a sample, passing 600 takes about 60 s. The first sample never counts, as last
            // starts at -1.
            still = now == last ? still + 1 : 0;
            last = now;
            if (still > 600) {
                std::fprintf(stderr, "soak: hang: no frame for 60 s after frame %ld\n", now);
                // Ends the process from this thread without running destructors, since the main
                // thread is stuck and could not unwind.
                std::_Exit(3);
            }
        }
    }
    const std::atomic<long>& frames_;
    std::atomic<bool> done_ = false;
    // Declared last so that frames_ and done_ are initialised before the thread starts reading
    // them.
    std::thread thread_;
};

// Reads and parses a playthrough. On failure it reports the reason and leaves commands untouched;
// the descriptor is closed either way.
bool loadCommands(const std::string& file, std::vector<eng::script::Command>& commands) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    std::string text, error;
    const bool read = fd >= 0 && eng::script::readScriptText(fd, text, error);
    if (fd >= 0) ::close(fd);
    if (!read) {
        std::cerr << "soak: cannot read " << file << " " << error << '\n';
        return false;
    }
    eng::script::ParseResult parsed = eng::script::parseScript(text, file);
    if (!parsed.ok()) {
        std::cerr << parsed.error << '\n';
        return false;
    }
    commands = std::move(parsed.commands);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::cerr << "usage: sparklenook_soak [--events N] [--seed S] [--between N] "
                     "[--assets DIR] [--room ROOM PLAYTHROUGH]...\n"
                     "  ROOM: garden, bedroom, kitchen, bathroom, hand\n";
        return 2;
    }
    desktop::Session session;
    session.options.headless = true;
    session.options.strictAssets = true;
    session.options.seed = options.seed;
    session.assetRoot = options.assets;
    session.entry = &sparklenook_app_init;

    desktop::GameHost host(session);
    eng::Application* app = host.createApplication();
    if (!app) return 1;
    eng::sdl::TtfHeadlessPlatform platform(host.fonts());
    desktop::LaunchedGame game(host, *app, platform);

    eng::Director& director = eng::Director::instance();
    // Read by hand because the scene-change callback is set only below, after the game has been
    // launched.
    std::string screen = director.runningScreenName();
    std::set<std::string> visited{screen};
    // What each screen played, for the rooms' cheers.
    std::vector<std::pair<std::string, std::string>> effects;
    const bool verbose = std::getenv("SOAK_VERBOSE") != nullptr;
    // Atomic because the watchdog's thread reads it while the main thread counts.
    std::atomic<long> frames = 0;
    // Keeps screen up to date, so the audio observer below can file each effect under the screen
    // running when it played.
    director.onSceneChange = [&](const std::string& s) {
        if (verbose) std::cout << "  frame " << frames << ": " << s << '\n';
        screen = s;
        visited.insert(s);
    };
    eng::AudioEngine::instance().setObserver([&](const eng::AudioEvent& e) {
        if (e.kind != eng::AudioEvent::Kind::Effect) return;
        effects.emplace_back(screen, e.file);
        if (verbose && e.file == "cheer.mp3") std::cout << "  frame " << frames << ": cheer\n";
    });

    bool assetsFine = host.mayGoOn();
    eng::script::Scenario scenario(host, [&] {
        director.mainLoop(director.getAnimationInterval());
        ++frames;
        // mayGoOn() stands first so that it is asked on every frame, even after a failure. Once
        // false, assetsFine stays false.
        assetsFine = host.mayGoOn() && assetsFine;
    });
    // Created after frames and so destroyed before it, which joins the thread while the counter
    // still exists.
    Watchdog watchdog(frames);
    auto stopped = [&](const char* when) {
        if (director.hasEnded()) std::cerr << "soak: the game ended " << when << '\n';
        if (!assetsFine) std::cerr << "soak: an asset failed " << when << '\n';
        return director.hasEnded() || !assetsFine;
    };

    soak::GesturePlayer player(options.seed, scenario);
    while (player.events() < options.events && !stopped("during the random input"))
        player.anyGesture();
    const long randomEvents = player.events();
    std::set<std::string> heard;
    // The screen is part of the key, so one sound heard on two screens counts as two.
    for (const auto& [where, file] : effects) heard.insert(where + ":" + file);
    std::cout << "soak: seed " << options.seed << ", " << randomEvents << " random events, "
              << frames << " frames, " << visited.size() << " screens seen, " << heard.size()
              << " different sounds played in them\n";
    if (verbose)
        for (const std::string& h : heard) std::cout << "  " << h << '\n';
    // Needed after the loop too: when the event count is reached, the loop's condition never asks
    // stopped() about the last gesture.
    if (stopped("during the random input")) return 1;

    // A generator apart from the player's, so drawing gap sizes takes no numbers from its
    // gestures. The same seed gives the same sequence of gap sizes.
    std::mt19937_64 gaps(options.seed ^ 0x9e3779b97f4a7c15u);
    int status = 0;
    for (const Room& room : options.rooms) {
        std::vector<eng::script::Command> commands;
        if (!loadCommands(room.playthrough, commands)) return 1;
        if (!soak::leaveToRoomSelection(scenario)) {
            std::cerr << "soak: cannot leave " << screen << " for the room selection\n";
            return 1;
        }
        // A new title screen, where every playthrough begins.
        const std::vector<soak::Target> targets = soak::sceneTargets();
        if (const soak::Target* home = soak::findShown(targets, "homeButton"))
            scenario.tap(home->box.midX(), home->box.midY());
        scenario.wait(1.0);

        // Marks where this room's sounds begin. If 40 effects were recorded so far, the search for
        // the cheer starts at index 40, so earlier cheers do not count.
        const size_t effectsBefore = effects.size();
        const long eventsBefore = player.events();
        bool held = false;
        for (const eng::script::Command& c : commands) {
            // The playthrough's pictures are not what is checked here.
            if (c.kind == CommandKind::Shot || c.kind == CommandKind::Dump) continue;
            if (!scenario.run(c) || stopped("during a playthrough")) return 1;
            // Between a Down and its Up the playthrough's finger is on the screen, and a random
            // gesture would break into that touch. The flag lasts through the commands between
            // them.
            if (c.kind == CommandKind::Down) held = true;
            if (c.kind == CommandKind::Up || c.kind == CommandKind::Tap ||
                c.kind == CommandKind::Drag)
                held = false;
            if (held || options.between == 0) continue;
            // Uniform from 0 to twice the option, so the option is the mean: with 3, a gap gets 0
            // to 6 gestures.
            const int n = std::uniform_int_distribution<int>(0, 2 * options.between)(gaps);
            for (int i = 0; i < n; ++i) player.harmlessGesture();
        }
        bool cheered = false;
        // Finished means that cheer.mp3 played while the room's own screen was running; a cheer on
        // another screen is not enough.
        for (size_t i = effectsBefore; i < effects.size(); ++i)
            cheered =
                cheered || (effects[i].first == room.screen && effects[i].second == "cheer.mp3");
        std::cout << "soak: " << room.screen << " playthrough with "
                  << player.events() - eventsBefore
                  << " random events between its steps: " << (cheered ? "finished" : "NOT finished")
                  << '\n';
        if (!cheered) {
            // An unfinished room only sets the exit status, so the remaining rooms still get their
            // turn. The failures above end the run at once.
            status = 1;
            std::cerr << "soak: the room stands at " << eng::dumpRunningScene()["fields"].dump()
                      << " in " << screen << '\n';
        }
    }
    return status;
}
