#pragma once
// The command line of the desktop program.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace desktop {

// The most game frames a window runs to one real frame (--speed).
inline constexpr int kFastestSpeed = 16;
// The longest web address the more-apps page takes (--more-apps-url).
inline constexpr size_t kLongestUrl = 2048;

struct ProgramOptions {
    bool headless = false;  // no window, no sound device; time moves only by the script
    std::string script;     // "-" reads standard input; empty: none
    std::string log;        // JSON-lines event log; "-" writes standard output
    std::optional<std::uint64_t> seed;
    // The simulated ad service and its marks, for tests and development.
    bool simulateAds = false;
    int bannerHeight = 0;  // the simulated ad service's banner height, pixels
    // Without simulated ads: what the more-apps page opens; empty: nothing.
    std::string moreAppsUrl;
    // False: the more buttons call the page without the grown-ups' gate.
    bool parentalGate = true;
    // Where the settings file is kept; empty: the user's config folder in a window (the
    // browser's storage on the web), nowhere headless.
    std::string configDir;
    int frameWidth = 1024;  // frame in pixels; the design canvas stretches over it
    int frameHeight = 768;
    std::string assets;         // empty: found next to the program or in the build tree
    bool strictAssets = false;  // a missing asset ends the run with an error
    std::string record;         // headless: a folder for a PNG of every sixth frame; empty: none
    int speed = 1;  // game frames per real frame in a window (a fast-forwarded demo or test)
    bool quitAfterFirstFrame = false;  // times the start: ends once a frame is in the window
    bool help = false;
    bool version = false;
};

struct OptionsResult {
    ProgramOptions options;
    std::string error;  // what is wrong with the command line; empty when fine
};

// `args` without the program name.
OptionsResult parseOptions(std::span<const std::string> args);

// The release, as the project's version names it ("0.1.0").
std::string_view programVersion();

std::string_view usageLine();
std::string_view helpText();

}  // namespace desktop
