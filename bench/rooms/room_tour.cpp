// Room entry and memory as a player meets them: the real program in a window, touring every
// room twice from the room selection screen (tap a room, play a while, back key, Yes, the next
// room). Prints one line per room: the time from the tap to the room's first frame on screen
// on the first and on the second visit, and the peak resident memory while the room ran.
// Goals: every entry within 50 ms, the whole run within 150 MB.
//
// With --script FILE it plays that script in the window instead (a playthrough that leaves a
// room by its next button and the loading screen) and prints every change of scene: from the
// frame that asked for it to the new scene's first frame on screen.
//
// Measure as on a machine without a GPU, on one core:
//   SDL_RENDER_DRIVER=software taskset -c 0 xvfb-run -s "-screen 0 1280x1024x24" bench_rooms
// Arguments: [seconds in each room, default 3] or --script FILE.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/desktop_program.h"
#include "app/desktop/session.h"
#include "app/native_entry.h"
#include "resident_memory.h"
#include "scene_entry_watch.h"
#include "screens/room_registry.h"
#include "script/script_parser.h"
#include "tour_watch.h"

namespace {

// Every room of the registry, in room order, tapped by its picture on the room selection.
std::vector<RoomStop> tourStops() {
    std::vector<RoomStop> stops;
    for (const RoomEntry& room : registeredRooms())
        stops.push_back({room.pictureNode, room.screen});
    return stops;
}

constexpr int kTours = 2;

void print(const TourWatch& watch, size_t rooms) {
    std::printf("%-24s %30s %30s\n", "", "tap to first frame", "peak resident while in it");
    std::printf("%-24s %15s %14s %15s %14s\n", "room", "first visit", "second visit", "first visit",
                "second visit");
    for (size_t i = 0; i < rooms; ++i) {
        const VisitFigures& first = watch.visits()[i];
        const VisitFigures& later = watch.visits()[i + rooms];
        std::printf("%-24s %12.1f ms %11.1f ms %12.1f MB %11.1f MB\n", first.screen.c_str(),
                    first.entryMs, later.entryMs, first.peakMb, later.peakMb);
    }
    std::printf("%-24s %58.1f MB\n", "whole run, peak resident", watch.wholePeakMb());
}

}  // namespace

desktop::Session windowSession() {
    desktop::Session session;
    session.options.seed = 1;
    session.assetRoot = SN_ASSET_DIR;
    session.entry = &sparklenook_app_init;
    return session;
}

int playScript(const char* file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    eng::script::ParseResult parsed = eng::script::parseScript(text.str(), file);
    if (!in || !parsed.ok()) {
        std::fprintf(stderr, "bench_rooms: %s\n",
                     in ? parsed.error.c_str() : "cannot read the script");
        return 2;
    }
    SceneEntryWatch watch;
    desktop::Session session = windowSession();
    session.commands = std::move(parsed.commands);
    session.scriptName = file;
    session.watch = &watch;
    const int status = desktop::runWindow(session);
    std::printf("%-24s %18s\n", "scene", "asked to first frame");
    for (const SceneEntry& e : watch.entries())
        std::printf("%-24s %15.1f ms\n", e.screen.c_str(), e.ms);
    std::printf("%-24s %15.1f MB\n", "peak resident", peakResidentMb());
    return status;
}

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--script") return playScript(argv[2]);
    const double playSeconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    if (playSeconds <= 0) {
        std::fprintf(stderr, "usage: bench_rooms [seconds in each room] | --script FILE\n");
        return 2;
    }
    const std::vector<RoomStop> stops = tourStops();
    TourWatch watch(stops, kTours, playSeconds);
    desktop::Session session = windowSession();
    session.watch = &watch;
    const int status = desktop::runWindow(session);
    if (!watch.failure().empty()) {
        std::fprintf(stderr, "bench_rooms: %s\n", watch.failure().c_str());
        return 1;
    }
    if (status != 0) return status;
    print(watch, stops.size());
    return 0;
}
