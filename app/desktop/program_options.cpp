/*
 * Turns the words of a command line into a ProgramOptions, or into one sentence saying what is
 * wrong with them. parseOptions walks the words once, splits each into a name and perhaps a value,
 * sets the plain flags itself and passes values to readValue, which leaves addresses and frame
 * sizes to readers of their own. Those readers share one convention: "" means the value was
 * stored, anything else is the phrase for what was wanted, which parseOptions puts in parentheses
 * after the bad value. Rules between options are checked after the last word, so the order of
 * options does not matter to them. The version, usage and help texts are fixed views.
 */
#include "app/desktop/program_options.h"

#include <charconv>

#include "engine/glview.h"
#include "engine/text_excerpt.h"
#include "script/script_parser.h"

namespace desktop {

namespace {

// Reads a number only if it fills the whole of `s`. std::from_chars skips no leading space and
// takes no plus sign, and a number too large for T comes back as an error, so nothing wraps
// around. An empty `s` is an error too.
template <typename T>
std::optional<T> whole(std::string_view s) {
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The second test catches trailing text: "12px" parses as 12 with `end` at the 'p', short of
    // the end of `s`, and is refused.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::string largest() {
    return std::to_string(eng::kLargestFrameSide);
}

// What is wrong with a frame size; "" when it fits.
std::string readFrame(std::string_view s, ProgramOptions& o) {
    // Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" for
    // the height, which whole() refuses.
    const size_t x = s.find('x');
    if (x == std::string_view::npos) return "WxH";
    const auto w = whole<int>(s.substr(0, x)), h = whole<int>(s.substr(x + 1));
    if (!w || !h || *w <= 0 || *h <= 0) return "WxH";
    if (*w > eng::kLargestFrameSide || *h > eng::kLargestFrameSide)
        return "at most " + largest() + "x" + largest() + " pixels";
    // Stored only once both sides have passed, so a refused size never leaves a new width beside
    // an old height.
    o.frameWidth = *w;
    o.frameHeight = *h;
    return "";
}

// What is wrong with a web address to open; "" when it is one. Only http and https: the page
// must never reach the player's files or run script.
std::string readUrl(std::string_view s, ProgramOptions& o) {
    const bool web = s.starts_with("https://") || s.starts_with("http://");
    if (!web || s.size() > kLongestUrl || s.find("://") + 3 == s.size())
        return "an http:// or https:// address of at most " + std::to_string(kLongestUrl) +
               " characters";
    // A byte above 127 is refused whether char is signed (it is negative, so below the space) or
    // unsigned (it is above '~'). Only printable ASCII gets through.
    for (const char c : s)
        if (c <= ' ' || c > '~') return "an address without spaces or control characters";
    o.moreAppsUrl = s;
    return "";
}

// Sets the option `name` from `value`; what is wrong with the value, "" when it fits.
std::string readValue(std::string_view name, std::string_view value, ProgramOptions& o) {
    // The chain of conditions below picks the member to assign to, and its last branch, `record`,
    // takes whatever was not named before it. A name added to this test needs a branch there as
    // well, or its value lands in `record`.
    if (name == "--script" || name == "--log" || name == "--assets" || name == "--record" ||
        name == "--config-dir") {
        if (value.empty()) return name == "--config-dir" ? "a folder" : "a file name";
        (name == "--script"       ? o.script
         : name == "--log"        ? o.log
         : name == "--assets"     ? o.assets
         : name == "--config-dir" ? o.configDir
                                  : o.record) = value;
        return "";
    }
    if (name == "--seed") {
        // The result tests whether a number was read, not its value, so a seed of 0 is accepted.
        // The type is unsigned, so "-1" is refused.
        o.seed = whole<std::uint64_t>(value);
        return o.seed ? "" : "a whole number";
    }
    if (name == "--banner-height") {
        const auto px = whole<int>(value);
        if (!px || *px < 0) return "a whole number of pixels";
        if (*px > eng::kLargestFrameSide) return "at most " + largest() + " pixels";
        o.bannerHeight = *px;
        return "";
    }
    if (name == "--more-apps-url") return readUrl(value, o);
    if (name == "--speed") {
        const auto n = whole<int>(value);
        // The 16 in this message is typed out; the assertion on kFastestSpeed further down keeps
        // it true.
        if (!n || *n < 1 || *n > kFastestSpeed) return "a whole number from 1 to 16";
        o.speed = *n;
        return "";
    }
    // Reached by elimination: takesValue has let the name through and each other name has returned
    // above. A name added to takesValue but not here would be read as a frame size.
    return readFrame(value, o);  // --frame
}

bool takesValue(std::string_view name) {
    return name == "--script" || name == "--log" || name == "--seed" || name == "--banner-height" ||
           name == "--frame" || name == "--assets" || name == "--record" || name == "--speed" ||
           name == "--more-apps-url" || name == "--config-dir";
}

}  // namespace

// Stops at the first bad word, with the options before it already set, so the options count only
// when `error` is empty. An option given twice keeps its last value.
OptionsResult parseOptions(std::span<const std::string> args) {
    OptionsResult r;
    ProgramOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg, value;
        // Only the first '=' splits, so "--script=a=b" names the file "a=b".
        const bool joined = arg.starts_with("--") && arg.find('=') != std::string_view::npos;
        if (joined) {
            name = arg.substr(0, arg.find('='));
            value = arg.substr(arg.find('=') + 1);
        }
        // A flag takes no value: "--headless=1" skips this branch and is refused below as an
        // unknown option.
        if (!joined && (name == "--headless" || name == "--strict-assets" || name == "--help" ||
                        name == "--version" || name == "--quit-after-first-frame" ||
                        name == "--simulate-ads" || name == "--no-parental-gate")) {
            if (name == "--headless") o.headless = true;
            if (name == "--simulate-ads") o.simulateAds = true;
            if (name == "--no-parental-gate") o.parentalGate = false;
            if (name == "--strict-assets") o.strictAssets = true;
            if (name == "--help") o.help = true;
            if (name == "--version") o.version = true;
            if (name == "--quit-after-first-frame") o.quitAfterFirstFrame = true;
            continue;
        }
        if (!takesValue(name)) {
            r.error = "unknown option " + eng::excerpt(arg);
            return r;
        }
        if (!joined) {
            if (i + 1 >= args.size()) {
                r.error = "option " + std::string(name) + " needs a value";
                return r;
            }
            // The next word is the value whatever it looks like, which lets "--script -" through;
            // "--script --headless" likewise names a file "--headless". Moving `i` keeps the word
            // from being read again as an option.
            value = args[++i];
        }
        if (const std::string wanted = readValue(name, value, o); !wanted.empty()) {
            r.error = "bad value for " + std::string(name) + ": " + eng::excerpt(value) + " (" +
                      wanted + ")";
            return r;
        }
    }
    // These checks look at the values, not at whether an option was given: "--speed 1" passes with
    // --headless because 1 is the default. Each one overwrites `error`, so when several rules are
    // broken the last is reported.
    if (o.headless && o.quitAfterFirstFrame)
        r.error = "--quit-after-first-frame needs a window, not --headless";
    if (!o.headless && !o.record.empty()) r.error = "--record needs --headless";
    if (o.headless && o.speed != 1) r.error = "--speed needs a window, not --headless";
    if (!o.simulateAds && o.bannerHeight != 0) r.error = "--banner-height needs --simulate-ads";
    if (o.simulateAds && !o.moreAppsUrl.empty())
        r.error = "--more-apps-url opens the page only without --simulate-ads";
    return r;
}

std::string_view programVersion() {
    return SN_VERSION;
}

// The pieces join into one line, so each but the last ends in a space to keep its neighbours
// apart.
std::string_view usageLine() {
    return "usage: sparklenook [--headless] [--script FILE] [--log FILE] [--seed N] "
           "[--simulate-ads] [--banner-height PX] [--more-apps-url URL] [--no-parental-gate] "
           "[--frame WxH] "
           "[--assets DIR] [--strict-assets] [--record DIR] [--speed N] "
           "[--quit-after-first-frame] [--help] [--version]";
}

// The help text below states these limits.
static_assert(eng::kLargestFrameSide == 8192);
static_assert(kFastestSpeed == 16);
// 16 << 20 is 16,777,216 bytes, the 16 MiB of the help text; the shift binds before the
// comparison.
static_assert(eng::script::kMaxLineLength == 4096 && eng::script::kMaxScriptBytes == 16 << 20);

// A raw string, printed with the line breaks and quotes it has here; a closing parenthesis
// directly followed by a double quote would end it early. The defaults it quotes, such as
// 1024x768, have to be kept in step with ProgramOptions by hand.
std::string_view helpText() {
    return R"(Runs the game in a window, or headless from a script.

  --headless          no window and no sound device; time advances only by the script
  --script FILE       commands to play ('-' reads standard input); in a window they play
                      in real time, and the game stays open afterwards
  --log FILE          every observable event as one JSON object a line ('-': standard output)
  --seed N            seeds the game's random source
  --simulate-ads      a simulated ad service, for tests and development: its banners and
                      interstitials are marked over the frame and its calls are logged;
                      without it there is no ad service (no banner, nothing drawn)
  --banner-height PX  what the simulated ad service answers for the banner height (0;
                      at most 8192); needs --simulate-ads
  --more-apps-url URL the http:// or https:// address the more-apps page opens (in the
                      browser; headless runs only log it); without it the page does nothing
  --no-parental-gate  the more buttons go straight to the more-apps page, without the
                      grown-ups' gate (for a host that has a gate of its own)
  --config-dir DIR    where the settings (sound off, full screen, finished rooms) are
                      remembered (default: $XDG_CONFIG_HOME/sparklenook, else
                      ~/.config/sparklenook, in a window; the browser's storage on the
                      web; headless runs remember nothing without it)
  --frame WxH         frame size in pixels (1024x768, at most 8192x8192); the design canvas
                      stretches over it; a window larger than the display's usable area
                      opens scaled down to fit, in the same shape
  --assets DIR        where the built assets are (default: "assets" beside the program,
                      then ../share/sparklenook from its folder, then its build tree)
  --strict-assets     stop with an error naming any asset the game asks for and lacks,
                      or that cannot be decoded
  --record DIR        headless: every sixth frame (ten a second of game time) as
                      DIR/00001.png, DIR/00002.png, ... (scripts/capture.sh films with it)
  --speed N           in a window, N game frames to each real one (1 to 16; 1): the
                      game runs N times as fast, a script's timing included
  --quit-after-first-frame
                      end as soon as the first frame is in the window, saying so on
                      standard error (bench/first_frame.py times the start with it)
  --help              this text
  --version           the program's name and version

Keys in a window:
  F11 or Alt+Enter    full screen and back (remembered)
  M                   mutes and unmutes all sound (remembered; a speaker mark shows which)
  Escape, Backspace   the phone's back key
The game keeps the shape of its frame (--frame, 4:3 by default) in a window of any size or
full screen, with a black border where the window is wider or taller; closing the window
ends the game.

Script: one command a line (at most 4096 characters, 16 MiB in all), '#' starts a
comment; coordinates in design units (1024 x 768, origin lower-left, y up):
  wait S                  advance S seconds in whole 1/60 s frames
  down X Y | move X Y | up X Y
  drag X1 Y1 X2 Y2 S      down, a move every frame along the line for S seconds, up
  tap X Y                 down, one frame, up
  key back                the back key released
  background | foreground
  banner PX               the simulated banner height from now on (0 to 8192; needs
                          --simulate-ads)
  dump FILE               the running scene as JSON
  shot FILE               a PNG of the current frame
  quit
Input is handled at the start of the next frame: end a script with a wait to see the
effect of its last touch.

Exit status: 0 fine; 1 the run failed (an asset under --strict-assets, or the first log
line, dump, shot, recorded frame or help text that could not be written: nothing is played
after it, and no file is left half written); 2 a bad command line, or a script that cannot
be read; 128 + N when signal N stopped it (SIGTERM, SIGINT, SIGHUP: the run ends with its
frame and the log's last line gives the reason; a second signal ends it at once).
)";
}

}  // namespace desktop
