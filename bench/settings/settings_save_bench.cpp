// A room's finish saves the settings: the time that save takes on the game's thread, in a
// folder beside the program (the build's disk, not a memory file system). Written on the spot
// it is flushed to the disk then and there; handed to the writer it is not.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/desktop/settings_writer.h"
#include "engine/settings.h"
#include "engine/settings_file.h"

namespace {

namespace fs = std::filesystem;

std::string freshFolder() {
    std::string pattern = (fs::current_path() / "sn-settings-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return "";
    return pattern;
}

// Two saves a round, as a room's finish and its clearing would make.
void saveEachRound(benchmark::State& state, eng::SettingsStorage& storage) {
    eng::Settings& s = eng::Settings::instance();
    s.use(&storage);
    for (auto _ : state) {
        s.addName("finished", "garden");
        s.clearNames("finished");
    }
    state.SetItemsProcessed(2 * state.iterations());
    s.settleSaves();  // waits for the writer, outside the timing
    s.use(nullptr);
}

void BM_SaveOnTheSpot(benchmark::State& state) {
    const std::string folder = freshFolder();
    eng::SettingsFile storage(folder);
    saveEachRound(state, storage);
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveOnTheSpot)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveHandedToTheWriter(benchmark::State& state) {
    const std::string folder = freshFolder();
    desktop::SettingsWriter storage(std::make_unique<eng::SettingsFile>(folder));
    saveEachRound(state, storage);
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveHandedToTheWriter)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
