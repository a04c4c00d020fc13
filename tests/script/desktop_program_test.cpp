// The desktop program run headless over the tiny application: command line, script checks,
// the event log, the dump, screenshots and strict assets.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/desktop/desktop_program.h"
#include "app/desktop/program_options.h"
#include "app/desktop/settings_place.h"
#include "test_files.h"
#include "tiny_app.h"

namespace {

using Json = nlohmann::json;

// The fixture plays the program inside the test process, through desktop::runProgram, so
// environment variables, SDL's state and the launch counter are shared by the tests here. For that
// reason they compare tinyAppLaunches() before and after a run and don't expect a fixed number.
class DesktopProgramTest : public ::testing::Test {
  protected:
    // Window runs need no display and no sound card. Set here: ctest hands these tests only
    // the first variable of the list in CMake's ENVIRONMENT property.
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // A window run remembers its settings in the user's config folder: never the real one.
        static TestFiles home;
        // The static object outlives this function and lasts until the process ends, so every test
        // of the suite has the same config folder behind the variable. setenv copies the text, so
        // the pointer from c_str() need not stay valid.
        setenv("XDG_CONFIG_HOME", home.dir().c_str(), 1);
    }
    // Writes healthy assets over whatever is there. One test also calls it by hand between its
    // cases, to undo the damage of the case before. The green of 200 in dot.png is the value the
    // screenshot test looks for.
    void SetUp() override {
        files.picture("dot.png", 40, 40, {0, 200, 0, 255});
        files.sound("pop.wav", 50);
        files.sound("music.wav", 200);
    }

    // Runs the program with `args` after the asset folder; keeps what it said on standard
    // error.
    int run(std::vector<std::string> args) {
        // `args` is a copy, so a caller's table of cases is left as it was. The asset folder goes
        // in front, and the test's own words follow it in their order.
        args.insert(args.begin(), {"--assets", files.dir()});
        // GoogleTest allows one capture of standard error at a time, so a caller must not have one
        // open. A capture of standard output is separate and may surround this call.
        testing::internal::CaptureStderr();
        const int status = desktop::runProgram(args, &tinyAppEntry);
        // Each run replaces the text of the one before, so check `errors` before calling run()
        // again.
        errors = testing::internal::GetCapturedStderr();
        return status;
    }
    // Each call overwrites the same script.txt, so only the latest script exists. The unnamed
    // stream closes at the end of its statement, and so the text is on disk before the path is
    // returned.
    std::string script(const std::string& text) {
        std::ofstream(files.path("script.txt")) << text;
        return files.path("script.txt");
    }
    // A log that isn't there gives an empty list. A line that isn't whole JSON, even a blank one,
    // makes Json::parse throw, which fails the test.
    std::vector<Json> logLines() {
        std::ifstream in(files.path("log.jsonl"));
        std::vector<Json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    }

    TestFiles files;
    std::string errors;
};

// Some cases are malformed by themselves; others are refused for their combination. `--speed 2` is
// in range, but not along with --headless, and `--record frames` is refused without it. The two
// speeds 0 and 17 lie just outside the range, whose upper end, 16, is used by the mute test below.
// The overlong address has 20 + 2048 = 2068 characters.
TEST_F(DesktopProgramTest, BadCommandLinesExitWithUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--fullscreen"},
        {"--script"},
        {"--seed", "-4"},
        {"--frame", "1024"},
        {"--frame", "0x768"},
        {"--banner-height", "-1"},
        {"--log="},
        {"stray"},
        {"--headless", "--quit-after-first-frame"},
        {"--record", "frames"},
        {"--speed", "0"},
        {"--speed", "17"},
        {"--speed", "2.5"},
        {"--headless", "--speed", "2"},
        {"--banner-height", "40"},
        {"--more-apps-url", "ftp://example.org/apps"},
        {"--more-apps-url", "javascript:alert(1)"},
        {"--more-apps-url", "https://"},
        {"--more-apps-url", "https://example.org/more apps"},
        {"--more-apps-url", "https://example.org/" + std::string(2048, 'a')},
        {"--simulate-ads", "--more-apps-url", "https://example.org/apps"},
    };
    for (const auto& args : cases) {
        // Taken anew for each case: an unchanged count afterwards shows that the refusal came
        // before the application's entry was called, which the exit status alone wouldn't tell.
        const int launchesBefore = tinyAppLaunches();
        EXPECT_EQ(run(args), 2) << args[0];
        EXPECT_NE(errors.find("usage: sparklenook"), std::string::npos) << args[0];
        EXPECT_EQ(tinyAppLaunches(), launchesBefore) << args[0];
    }
}

// Hostile command lines, scripts and outputs: each gets its exit status and a message naming
// what is wrong. "{dir}" stands for the test's folder, "{script}" for a script of `text`.
TEST_F(DesktopProgramTest, HostileInputGetsAClearErrorAndNoFalseSuccess) {
    struct Case {
        std::vector<std::string> args;
        std::string text;  // the script's text, when "{script}" is among the args
        int status;
        std::string message;
    };
    // 10 MiB of zero bytes with no newline: below the 16 MiB bound on a whole script, so it is the
    // bound of 4096 characters on one line that must refuse it. The size bound has its own case,
    // /dev/zero, which has no end and can only be refused by a reader that stops by itself.
    const std::string longLine(10 << 20, '\0');
    // Status 2 stands for input refused before the launch, status 1 for a run that started and
    // then couldn't write. The height 8193 is one pixel over the limit, with a small width beside
    // it, so the bound must hold for each side and not just for both together.
    const Case cases[] = {
        {{"--headless", "--script", "{dir}"}, "", 2, "the script {dir} is a folder"},
        {{"--headless", "--script", "/dev/zero"},
         "",
         2,
         "/dev/zero: the script is longer than 16 MiB"},
        {{"--headless", "--script", "{script}"},
         longLine,
         2,
         ":1: the line is longer than 4096 characters"},
        {{"--headless", "--script", "{script}"},
         "wait 0.1\nbanner 2147483647\n",
         2,
         ":2: 'banner': the height must be at most 8192 pixels"},
        {{"--headless", "--frame", "16384x16384"},
         "",
         2,
         "bad value for --frame: '16384x16384' (at most 8192x8192 pixels)"},
        {{"--headless", "--frame", "100x8193"}, "", 2, "(at most 8192x8192 pixels)"},
        {{"--headless", "--banner-height", "2147483647"},
         "",
         2,
         "bad value for --banner-height: '2147483647' (at most 8192 pixels)"},
        {{"--headless", "--log", "/dev/full", "--script", "{script}"},
         "wait 0.1\n",
         1,
         "cannot write the log /dev/full"},
        {{"--headless", "--script", "{script}"},
         "wait 0.1\nshot /dev/full\n",
         1,
         ":2: cannot write the shot /dev/full"},
        {{"--headless", "--script", "{script}"},
         "wait 0.1\ndump /dev/full\n",
         1,
         ":2: cannot write the dump /dev/full"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        for (std::string& a : args) {
            if (a == "{dir}") a = files.dir();
            // The script is written only when a case asks for it by this exact word, so `text` has
            // no effect in the other cases.
            if (a == "{script}") a = script(c.text);
        }
        std::string message = c.message;
        // Replaces the first "{dir}" only, which is enough for these messages; 5 is the length of
        // the placeholder.
        if (const size_t at = message.find("{dir}"); at != std::string::npos)
            message.replace(at, 5, files.dir());
        const int launchesBefore = tinyAppLaunches();
        EXPECT_EQ(run(args), c.status) << c.message;
        EXPECT_NE(errors.find(message), std::string::npos) << errors.substr(0, 500);
        // The cases with status 1 fail while writing, after the application has been launched, so
        // the counter may move there.
        if (c.status == 2) {
            EXPECT_EQ(tinyAppLaunches(), launchesBefore) << c.message;
        }
    }
}

// A message repeats a short, printable excerpt of a bad word, never the word itself.
TEST_F(DesktopProgramTest, AnErrorQuotesOnlyAShortExcerptOfTheBadWord) {
    const std::string huge(4000, 'z');  // within a line's bound
    // The length 5 is needed because the literal holds a zero byte, at which the constructor
    // without a length would stop. With the 4000 letters the line has 4005 characters, under the
    // bound of 4096, so the complaint is about the unknown command and not about the length.
    const std::string word = std::string("fly\0\x1b", 5) + huge;
    EXPECT_EQ(run({"--headless", "--script", script(word + "\n")}), 2);
    // The doubled backslashes expect the visible text \x00 and \x1b in the message: the control
    // bytes are spelled out, and the letters after them stay as they are.
    EXPECT_NE(errors.find(":1: unknown command 'fly\\x00\\x1bzzz"), std::string::npos) << errors;
    EXPECT_LT(errors.size(), 200u);
    EXPECT_EQ(errors.find('\0'), std::string::npos);

    EXPECT_EQ(run({"--" + huge}), 2);
    EXPECT_LT(errors.size(), 400u);  // the usage line and a short excerpt
    // Four bytes: the digit 1, a newline, the digit 2 and a delete character. The newline must
    // come out as \x0a, so that a bad value can't break the message into two lines.
    EXPECT_EQ(run({"--seed", std::string("1\n2\x7f", 4)}), 2);
    EXPECT_NE(errors.find("bad value for --seed: '1\\x0a2\\x7f' (a whole number)"),
              std::string::npos)
        << errors;
}

TEST_F(DesktopProgramTest, ABadScriptLineStopsTheRunBeforeItStarts) {
    struct Case {
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"fly 1 2\n", 1},
        {"wait 1\n\n# fine so far\ntap 1\nwait 1\n", 4},
        {"wait 1\nkey back\nbanner wide\n", 3},
        {"wait 1\nbanner 40\n", 2},  // no simulated ad service to answer
    };
    for (const Case& c : cases) {
        const std::string file = script(c.text);
        const int launchesBefore = tinyAppLaunches();
        EXPECT_EQ(run({"--headless", "--script", file}), 2) << c.text;
        // rfind with start position 0 can match at the very beginning only, so this asks that the
        // message starts with FILE:LINE: and doesn't merely contain it.
        EXPECT_EQ(errors.rfind(file + ":" + std::to_string(c.line) + ": ", 0), 0u) << errors;
        EXPECT_EQ(tinyAppLaunches(), launchesBefore) << c.text;
    }
}

TEST_F(DesktopProgramTest, HelpNamesEveryOption) {
    // The help goes to standard output, which run() doesn't capture. The capture must therefore
    // begin before the run and be collected after it.
    testing::internal::CaptureStdout();
    EXPECT_EQ(run({"--help"}), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    for (const char* option :
         {"--headless", "--script", "--log", "--seed", "--simulate-ads", "--banner-height",
          "--more-apps-url", "--no-parental-gate", "--frame", "--assets", "--strict-assets",
          "--speed", "--quit-after-first-frame", "F11", "Alt+Enter"})
        EXPECT_NE(out.find(option), std::string::npos) << option;
}

TEST_F(DesktopProgramTest, VersionSaysTheNameAndReleaseAndLaunchesNothing) {
    const std::string version(desktop::programVersion());
    EXPECT_TRUE(std::regex_match(version, std::regex(R"([0-9]+\.[0-9]+\.[0-9]+)"))) << version;
    const int launchesBefore = tinyAppLaunches();
    testing::internal::CaptureStdout();
    // --headless without a script comes along to show that --version wins over an ordinary run:
    // the text is printed, the status is 0 and the launch counter stays put.
    EXPECT_EQ(run({"--headless", "--version"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "sparklenook " + version + "\n");
    EXPECT_EQ(tinyAppLaunches(), launchesBefore);
}

TEST_F(DesktopProgramTest, ScriptedRunLogsEveryEventAndDumpsTheScene) {
    const std::string dump = files.path("scene.json");
    // At 60 frames a second, 0.5 s is 30 frames. The tap's down falls in frame 31, at 31/60 =
    // 0.516667 s; 30 more frames put the first back key in frame 62, at 1.033333 s; 6 more put the
    // second in frame 68, at 1.133333 s. The dump stands between the two back keys, so it sees the
    // scene paused but not yet ended.
    const std::string file = script(
        "wait 0.5\n"
        "tap 200 200\n"  // the down is handled in frame 31
        "wait 0.5\n"
        "key back\n"  // handled in frame 62: the loop pauses
        "wait 0.1\n"
        "dump " +
        dump +
        "\n"
        "key back\n"  // handled in frame 68: the game ends
        "wait 1\n"
        "tap 1 1\n");  // never reached
    ASSERT_EQ(
        run({"--headless", "--simulate-ads", "--script", file, "--log", files.path("log.jsonl")}),
        0)
        << errors;

    // The complete log in order, with times rounded to six decimals as they are written. In these
    // braces nlohmann::json turns a list of pairs that begin with a string into an object, and {4}
    // into an array of one number.
    const std::vector<Json> want = {
        {{"t", 0.0},
         {"ev", "start"},
         {"program", "sparklenook"},
         {"version", desktop::programVersion()}},
        {{"t", 0.0}, {"ev", "log"}, {"tag", "tiny"}, {"text", "tinyAppEntry"}},
        {{"t", 0.0}, {"ev", "music"}, {"file", "music.wav"}, {"loop", true}},
        {{"t", 0.0}, {"ev", "music_volume"}, {"value", 0.5}},
        {{"t", 0.0}, {"ev", "ad"}, {"call", "bannerAdTop"}},
        {{"t", 0.0}, {"ev", "ad"}, {"call", "showRectangleBanner"}, {"args", {4}}},
        {{"t", 0.0}, {"ev", "scene"}, {"screen", "Tiny_Screen"}},
        {{"t", 0.516667}, {"ev", "sound"}, {"file", "pop.wav"}, {"loop", false}, {"id", 1}},
        {{"t", 1.033333}, {"ev", "loop_pause"}},
        {{"t", 1.033333}, {"ev", "sound_pause_all"}},
        {{"t", 1.133333}, {"ev", "end"}},
    };
    // Equality of the whole list also catches an extra event, such as one from the last tap, which
    // comes after the game has ended.
    EXPECT_EQ(logLines(), want);

    std::ifstream in(dump);
    const Json scene = Json::parse(in);
    EXPECT_EQ(scene["screen"], "Tiny_Screen");
    EXPECT_EQ(scene["paused"], true);
    EXPECT_EQ(scene["fields"]["taps"], 1);
    const Json& layer = scene["root"]["children"][0];
    EXPECT_EQ(layer["children"][0]["name"], "dot");
    EXPECT_EQ(layer["children"][0]["image"], "dot.png");
    // Left, bottom, width and height in design units: 190 + 20 / 2 = 200, so the tap at (200, 200)
    // was on the dot's centre.
    EXPECT_EQ(layer["children"][0]["box"], Json({190.0, 190.0, 20.0, 20.0}));
    EXPECT_EQ(layer["children"][1]["text"], "tiny");
}

// Only a run that asks for the simulated ad service marks its banners; a player's run has no
// ad service, so nothing stands over the frame.
TEST_F(DesktopProgramTest, HeadlessShotDrawsTheFrameAndMarksTheSimulatedBanners) {
    const std::string png = files.path("frame.png");
    ASSERT_EQ(run({"--headless", "--frame", "512x384", "--script",
                   script("wait 0.1\nshot " + png + "\n")}),
              0)
        << errors;
    // Loaded into memory at once, because the next run writes its shot to the same path.
    SDL_Surface* plain = IMG_Load(png.c_str());
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(run({"--headless", "--simulate-ads", "--banner-height", "40", "--frame", "512x384",
                   "--script", script("wait 0.1\nshot " + png + "\n")}),
              0)
        << errors;
    SDL_Surface* frame = IMG_Load(png.c_str());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->w, 512);
    EXPECT_EQ(frame->h, 384);
    auto pixelOf = [](SDL_Surface* frame, int x, int y) {
        SDL_Color c{};
        Uint32 v = 0;
        // Rows may be padded, so the row offset uses the pitch and not the width. A loaded PNG may
        // have 3 or 4 bytes a pixel; copying just that many into a zeroed value keeps the read
        // within the pixel, and the surface's own format then decodes it.
        SDL_memcpy(&v,
                   static_cast<Uint8*>(frame->pixels) + y * frame->pitch +
                       x * frame->format->BytesPerPixel,
                   frame->format->BytesPerPixel);
        SDL_GetRGBA(v, frame->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    };
    auto pixel = [&](int x, int y) { return pixelOf(frame, x, y); };
    // The design is 1024 x 768 with y counted upwards, while picture rows count downwards: x = 200
    // / 2 = 100 and y = 384 - 200 / 2 = 284.
    const SDL_Color dot = pixel(100, 284);  // design (200, 200) in the half-size frame
    EXPECT_EQ(int(dot.g), 200) << int(dot.r) << "," << int(dot.b);
    // The top banner (40 pixels high) and the rectangle banner (at the centre) are marked.
    for (const SDL_Color ad : {pixel(20, 20), pixel(256, 192)}) {
        EXPECT_GT(ad.r, 200);
        EXPECT_GT(ad.g, 150);
        EXPECT_LT(ad.b, 100);
    }
    // The strip covers rows 0 to 39, so row 50 is just clear of it. This shows that the mark has
    // the height asked for and doesn't tint the whole frame.
    EXPECT_LT(pixel(20, 50).r, 100);  // below the strip: the cleared frame
    for (const auto& [x, y] : {std::pair{20, 20}, std::pair{256, 192}})
        EXPECT_LT(pixelOf(plain, x, y).r, 100) << x << "," << y;  // unmarked
    SDL_FreeSurface(frame);
    SDL_FreeSurface(plain);
}

// The game hears what the command line changes of its launch settings before its entry runs.
TEST_F(DesktopProgramTest, TheLaunchHookSeesTheOptionsBeforeTheEntry) {
    // Static, so that the two lambdas can reach it without capturing anything. It keeps its
    // content when the test is repeated in one process, hence the clear().
    static std::vector<std::string> seen;
    seen.clear();
    const auto hook = [](const desktop::ProgramOptions& o) {
        seen.push_back(o.parentalGate ? "gate" : "no gate");
    };
    const auto entry = [](void* env) {
        seen.push_back("entry");
        tinyAppEntry(env);
    };
    const std::string file = script("wait 0.1\n");
    for (const bool gate : {true, false}) {
        // Calls runProgram directly, since run() passes neither a hook nor another entry, and so
        // it has to add the asset folder itself.
        std::vector<std::string> args = {"--assets", files.dir(), "--headless", "--script", file};
        if (!gate) args.push_back("--no-parental-gate");
        testing::internal::CaptureStderr();
        EXPECT_EQ(desktop::runProgram(args, entry, hook), 0);
        testing::internal::GetCapturedStderr();
    }
    // Two runs, each with the hook first and the entry second. The order of the whole list proves
    // both the sequence and the value the hook saw.
    EXPECT_EQ(seen, (std::vector<std::string>{"gate", "entry", "no gate", "entry"}));
}

// The ad service's calls are logged only when it is simulated; a player's run logs the web
// address its more-apps page opens, or nothing when it has none.
TEST_F(DesktopProgramTest, TheMoreAppsPageIsTheSimulatedServicesOrOneAddress) {
    struct Case {
        std::vector<std::string> args;
        Json wanted;  // the line the tap on the more-apps corner writes; null: none
        bool adLines;
    };
    const Case cases[] = {
        {{"--simulate-ads"}, {{"ev", "ad"}, {"call", "moreApps"}}, true},
        {{"--more-apps-url", "https://example.org/apps?from=game"},
         {{"ev", "log"}, {"tag", "more_apps"}, {"text", "https://example.org/apps?from=game"}},
         false},
        {{}, nullptr, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--log", files.path("log.jsonl"), "--script",
                                         script("wait 0.1\ntap 1010 750\nwait 0.1\n")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ASSERT_EQ(run(args), 0) << errors;
        std::vector<Json> lines = logLines();
        // Counts over the whole log, launch included: the simulated service already writes ad
        // lines at time 0, and a run without it must write none at all, not just none after the
        // tap.
        const auto ads = std::count_if(lines.begin(), lines.end(),
                                       [](const Json& l) { return l["ev"] == "ad"; });
        EXPECT_EQ(ads > 0, c.adLines) << c.wanted;
        std::vector<Json> afterTap;
        for (Json& l : lines) {
            // Leaves what the tap itself caused: the launch lines all have time 0, and the tap's
            // sound and the end line belong to any such run. The time is erased only after this
            // test has used it, so that a case needn't state the frame.
            if (l["t"].get<double>() == 0 || l["ev"] == "sound" || l["ev"] == "end") continue;
            l.erase("t");
            afterTap.push_back(l);
        }
        EXPECT_EQ(afterTap, c.wanted.is_null() ? std::vector<Json>{} : std::vector<Json>{c.wanted})
            << c.wanted;
    }
}

TEST_F(DesktopProgramTest, StrictAssetsNameTheMissingFileAndFail) {
    const std::string file = script("wait 0.1\ntap 1010 10\nwait 1\n");
    // The same script without the option first: the missing picture alone doesn't fail a run, so
    // the status 1 that follows comes from --strict-assets.
    EXPECT_EQ(run({"--headless", "--script", file}), 0);
    EXPECT_EQ(run({"--headless", "--strict-assets", "--script", file}), 1);
    EXPECT_NE(errors.find("missing asset: nothing.png"), std::string::npos) << errors;
}

// Strict assets refuse an asset that is there but cannot be decoded, naming it; without the
// option the engine's fallback plays on.
TEST_F(DesktopProgramTest, StrictAssetsNameAnAssetThatCannotBeDecoded) {
    // The healthy picture is read before any case overwrites it; half of its bytes make a file
    // that starts as a proper PNG and breaks off. In the next line the default iterator {} marks
    // the end of the stream.
    std::ifstream pngIn(files.path("dot.png"), std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(pngIn)), {});
    const std::string plist =
        "<plist><dict><key>maxParticles</key><real>1e10</real><key>duration</key><real>1</real>"
        "<key>emitterType</key><real>0</real><key>particleLifespan</key><real>1</real>"
        "<key>startParticleSize</key><real>8</real><key>textureFileName</key>"
        "<string>dot.png</string></dict></plist>";
    struct Case {
        std::string file, content, script, message;
    };
    const Case cases[] = {
        {"dot.png", "not a picture at all", "wait 0.1\n", "cannot decode asset: dot.png ("},
        {"dot.png", png.substr(0, png.size() / 2), "wait 0.1\n", "cannot decode asset: dot.png ("},
        {"pop.wav", std::string(300, '\x7f'), "wait 0.1\ntap 500 500\nwait 0.1\n",
         "cannot decode asset: pop.wav ("},
        {"sparkle.plist", plist, "wait 0.1\ntap 5 5\nwait 0.1\n",
         "cannot decode asset: sparkle.plist (key maxParticles: must be at most 10000)"},
    };
    for (const Case& c : cases) {
        // Puts the good assets back. Without this the truncated dot.png would still be there in
        // the pop.wav case, and the strict run could fail on the wrong file.
        SetUp();
        std::ofstream(files.path(c.file), std::ios::binary) << c.content;
        const std::string file = script(c.script);
        EXPECT_EQ(run({"--headless", "--script", file}), 0) << c.file << ": " << errors;
        EXPECT_EQ(run({"--headless", "--strict-assets", "--script", file}), 1) << c.file;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    }
    // The counterpart of the last case: the same particle file with 10 in place of 1e10 passes
    // strict checking, so it was the value that was refused and nothing else in the file. It names
    // dot.png as its texture, which therefore has to be good again.
    SetUp();
    std::string fine = plist;
    std::ofstream(files.path("sparkle.plist")) << fine.replace(fine.find("1e10"), 4, "10");
    EXPECT_EQ(run({"--headless", "--strict-assets", "--script", script("wait 0.1\ntap 5 5\n")}), 0)
        << errors;
}

TEST_F(DesktopProgramTest, ShotsAndDumpsMakeTheirFoldersOrFailTheRun) {
    const std::string folder = files.path("made/here/");
    EXPECT_EQ(run({"--headless", "--script",
                   script("shot " + folder + "a.png\ndump " + folder + "b.json\n")}),
              0)
        << errors;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "a.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "b.json"));

    // script() creates script.txt before the run starts, so this path has a regular file where a
    // folder would be needed, and making the folder must fail. This works for root too, unlike a
    // folder without write permission.
    const std::string blocked = files.path("script.txt") + "/x.png";  // a file, not a folder
    EXPECT_EQ(run({"--headless", "--script", script("wait 0.1\nshot " + blocked + "\n")}), 1);
    EXPECT_NE(errors.find(":2: cannot write the shot " + blocked), std::string::npos) << errors;
}

// A wait of 0.5 s is 30 frames, and 30 / 6 = 5 pictures: numbers 00001 to 00005 and no sixth.
// Without --frame they have the default width of 1024.
TEST_F(DesktopProgramTest, ARecordingKeepsEverySixthFrameOrFailsTheRun) {
    const std::string folder = files.path("film");
    ASSERT_EQ(run({"--headless", "--record", folder, "--script", script("wait 0.5\n")}), 0)
        << errors;
    for (const char* name : {"00001.png", "00005.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/" + name)) << name;
    EXPECT_FALSE(std::filesystem::exists(folder + "/00006.png"));
    SDL_Surface* first = IMG_Load((folder + "/00001.png").c_str());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->w, 1024);
    SDL_FreeSurface(first);

    const std::string blocked = files.path("script.txt") + "/film";  // inside a file
    EXPECT_EQ(run({"--headless", "--record", blocked, "--script", script("wait 0.5\n")}), 1);
    EXPECT_NE(errors.find("cannot make the folder " + blocked), std::string::npos) << errors;
}

// A window run under SDL's dummy video driver.
TEST_F(DesktopProgramTest, AWindowRunCanEndAtItsFirstFrame) {
    ASSERT_EQ(run({"--quit-after-first-frame", "--log", files.path("log.jsonl")}), 0) << errors;
    // This line goes to standard error though the run succeeds, so an empty `errors` is no
    // condition for success in a window run.
    EXPECT_NE(errors.find("first frame shown after "), std::string::npos) << errors;
    const std::vector<Json> lines = logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["ev"], "end");
}

// An absolute config path wins and gets the program's name added; a relative one counts as unset,
// as does a null, and the home's .config takes over. With neither there is no folder, told by an
// empty string. For settingsStorage a folder given by option beats everything, even headless,
// where otherwise there is no storage at all.
TEST(SettingsPlace, TheUsersConfigFolderNeverTheProgramsAndNoneHeadless) {
    EXPECT_EQ(desktop::userConfigFolder("/x/config", "/home/a"), "/x/config/sparklenook");
    EXPECT_EQ(desktop::userConfigFolder("relative", "/home/a"), "/home/a/.config/sparklenook");
    EXPECT_EQ(desktop::userConfigFolder(nullptr, "/home/a"), "/home/a/.config/sparklenook");
    EXPECT_EQ(desktop::userConfigFolder("", ""), "");
    EXPECT_EQ(desktop::userConfigFolder(nullptr, nullptr), "");

    desktop::ProgramOptions o;
    o.headless = true;
    EXPECT_EQ(desktop::settingsStorage(o), nullptr);  // tests never touch a home
    o.configDir = "/tmp/somewhere";
    EXPECT_EQ(desktop::settingsStorage(o)->where(), "/tmp/somewhere/settings.json");
    o.headless = false;
    EXPECT_EQ(desktop::settingsStorage(o)->where(), "/tmp/somewhere/settings.json");
    o.configDir.clear();
    // The expected path is built from the environment as it is now, since the fixture above may
    // have changed XDG_CONFIG_HOME if its tests ran earlier in this process.
    EXPECT_EQ(
        desktop::settingsStorage(o)->where(),
        desktop::userConfigFolder(getenv("XDG_CONFIG_HOME"), getenv("HOME")) + "/settings.json");
}

// Pushes the M key, as a player would, as soon as SDL's event queue is up.
Uint32 pressM(Uint32 interval, void*) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_m;
    // SDL calls this on its timer thread. A push fails while there is no event queue; returning
    // the interval then has the callback run again after the same delay, and returning 0 ends the
    // timer, so M is pressed once.
    if (SDL_PushEvent(&key) != 1) return interval;
    key.type = SDL_KEYUP;
    SDL_PushEvent(&key);
    return 0;
}

// In a window, M turns the sound off and back on; each switch is remembered in the settings
// file and shows the speaker mark in the top-right corner for two seconds.
TEST_F(DesktopProgramTest, TheMKeyMutesIsRememberedAndShowsTheSpeaker) {
    files.picture("speaker_off.png", 160, 160, [](int, int) {
        return SDL_Color{250, 20, 20, 255};
    });
    files.picture("speaker_on.png", 160, 160, [](int, int) { return SDL_Color{20, 20, 250, 255}; });
    const std::string config = files.path("config");
    const std::string soon = files.path("soon.png"), later = files.path("later.png");
    // The timer has to run before the program does, because run() returns only when the game is
    // over. Its first calls may come before the event queue exists, which the callback allows for.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    ASSERT_NE(SDL_AddTimer(5, pressM, nullptr), 0) << SDL_GetError();
    // The shots are taken at 0.5 s and 2.5 s of script time. A press handled at 0.1 s shows its
    // mark until 2.1 s, so the first shot has it and the second doesn't. At speed 16 the waiting
    // takes a fraction of that.
    ASSERT_EQ(
        run({"--speed", "16", "--config-dir", config, "--log", files.path("log.jsonl"), "--script",
             script("wait 0.5\nshot " + soon + "\nwait 2\nshot " + later + "\nquit\n")}),
        0)
        << errors;

    std::ifstream in(config + "/settings.json");
    // With exceptions off, a missing or broken file gives a discarded value, which fails the
    // comparison below with a readable message.
    const Json settings = Json::parse(in, nullptr, false);
    EXPECT_EQ(settings, Json({{"version", 1}, {"muted", true}}));
    const std::vector<Json> lines = logLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const Json& l) { return l["ev"] == "mute" && l["on"] == true; }),
              1);

    auto corner = [](const std::string& png) {
        SDL_Surface* frame = IMG_Load(png.c_str());
        SDL_Color c{};
        if (!frame) return c;
        // RGBA32 has its bytes in the order red, green, blue, alpha on every machine, so they can
        // be read one by one. The pixel is 56 from the top and 56 from the right edge of a frame
        // 1024 wide, at 4 bytes a pixel.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0);
        const Uint8* p =
            static_cast<const Uint8*>(rgba->pixels) + 56 * rgba->pitch + (1024 - 56) * 4;
        c = {p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(frame);
        return c;
    };
    // Red 250 belongs to the sound-off picture alone; the sound-on one has 20. The check thus
    // tells which mark is shown, not just that there is one.
    EXPECT_EQ(corner(soon).r, 250);   // the sound-off mark
    EXPECT_NE(corner(later).r, 250);  // gone after two seconds
}

// Pushes F11, then a window close, as soon as SDL's event queue is up.
Uint32 pressF11ThenClose(Uint32 interval, void*) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    // Only a failed F11 is tried again. Once it is queued the callback ends, since a second F11
    // would switch full screen back. The close is queued behind it, so the switch is handled
    // first.
    if (SDL_PushEvent(&key) != 1) return interval;
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    return 0;
}

// Full screen comes back as the last run left it: a run that starts full screen and gets F11
// leaves the window, and says so.
TEST_F(DesktopProgramTest, FullScreenIsRememberedAcrossRuns) {
    const std::string config = files.path("config");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    // Both runs share one config folder. The first finds no settings, starts in a window and F11
    // stores true; the second starts full screen and F11 stores false. Had the state been
    // forgotten, the second would store true again.
    for (const bool after : {true, false}) {
        // Each run needs a timer of its own, because the callback cancels its timer after a
        // successful push.
        ASSERT_NE(SDL_AddTimer(5, pressF11ThenClose, nullptr), 0) << SDL_GetError();
        ASSERT_EQ(run({"--config-dir", config}), 0) << errors;
        std::ifstream in(config + "/settings.json");
        EXPECT_EQ(Json::parse(in, nullptr, false), Json({{"version", 1}, {"fullscreen", after}}));
    }
}

// Pushes a window close as soon as SDL's event queue is up, as a window manager would.
Uint32 closeTheWindow(Uint32 interval, void*) {
    SDL_Event close{};
    close.type = SDL_QUIT;
    // 0 stops the timer once the close is queued; otherwise it tries again after the same
    // interval.
    return SDL_PushEvent(&close) == 1 ? 0 : interval;
}

TEST_F(DesktopProgramTest, ClosingTheWindowEndsTheGameCleanly) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    ASSERT_NE(SDL_AddTimer(5, closeTheWindow, nullptr), 0) << SDL_GetError();
    const int launchesBefore = tinyAppLaunches();
    // The command line has neither a script nor an option to quit, so the run depends on the
    // timer's close to end.
    ASSERT_EQ(run({"--log", files.path("log.jsonl")}), 0) << errors;
    EXPECT_EQ(tinyAppLaunches(), launchesBefore + 1);
    const std::vector<Json> lines = logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["ev"], "end");
    // Compares whole lines, time included, so an end event written twice in the same frame would
    // be counted as two.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), lines.back()), 1);
}

}  // namespace
