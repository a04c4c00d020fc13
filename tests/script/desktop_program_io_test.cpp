// The desktop program, as a process of its own over the tiny application, when its own input
// and output fail: a script it cannot read, a full device or file system, a pipe closed under
// it, signals, a picture whose header claims too much. Each row ends with one message, its
// exit status, no file half written and, where there is a log, a last line saying how it ended.
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "child_program.h"
#include "test_files.h"

namespace {

using Json = nlohmann::json;

// A PNG whose header claims `width` x `height` RGBA pixels, checksums right, with a few
// bytes of image data: what a decoder would take at its word.
std::string claimedPicture(std::uint32_t width, std::uint32_t height) {
    auto crc = [](const std::string& bytes) {
        std::uint32_t c = 0xffffffffu;
        for (const unsigned char b : bytes) {
            c ^= b;
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return ~c;
    };
    auto be32 = [](std::uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    auto chunk = [&](const std::string& type, const std::string& data) {
        return be32(std::uint32_t(data.size())) + type + data + be32(crc(type + data));
    };
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           chunk("IHDR", be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5)) +
           chunk("IDAT", std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9)) +
           chunk("IEND", "");
}

// A file system with no room left: a small tmpfs, filled, where the test may mount one (as
// root); else nothing, and the rows write to /dev/full instead.
class FullFileSystem {
  public:
    explicit FullFileSystem(const std::string& at) : at_(at) {
        std::filesystem::create_directories(at);
        if (::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=256k") != 0) return;
        mounted_ = true;
        std::filesystem::create_directories(at + "/film");  // before the last page goes
        std::ofstream filler(at + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), std::streamsize(block.size()))) filler.flush();
    }
    ~FullFileSystem() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    // Where a file named `name` goes: on the full file system, or /dev/full.
    std::string file(const std::string& name) const {
        return mounted_ ? at_ + "/" + name : "/dev/full";
    }
    // What it holds besides the filler and the film folder's contents.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> found;
        if (!mounted_) return found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(at_)) {
            const std::string name = entry.path().string().substr(at_.size() + 1);
            // The log is written as it goes, line by line: it may stay, with whole lines.
            if (name != "filler" && name != "film" && name != "log.jsonl") found.push_back(name);
        }
        return found;
    }

  private:
    std::string at_;
    bool mounted_ = false;
};

// Lines of `text` other than the engine's log lines ("D/tag: ...", "I/tag: ...").
std::vector<std::string> messages(const std::string& text) {
    static const std::regex engineLine("^[A-Z]/[^ :]+: .*");
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!std::regex_match(line, engineLine)) out.push_back(line);
    return out;
}

// What the test does to the run while it goes.
enum class Act {
    Nothing,
    CloseAfterFirstLine,   // `--log -` into a pipe closed after its first line
    SignalAfterFirstLine,  // `signal` once the first line is out, then reads to the end
    // `signal` twice while the run is stuck in a frame writing more log than a pipe holds
    // (nothing read after the first line)
    SignalTwiceWhileStuck,
};

struct Row {
    std::string what{};
    // "{script}": a file of `script`; "{ok}/NAME": a writable folder; "{full}/NAME": the full
    // file system (or /dev/full); "{assets}": the tiny assets. The same in `message`.
    std::vector<std::string> args{};
    std::string script{};
    ChildInput in = ChildInput::Nothing;
    ChildOutput out = ChildOutput::Pipe;
    Act act = Act::Nothing;
    int signal = 0;
    std::string dot{};   // the picture dot.png is replaced by, when not empty
    long fileLimit = 0;  // bytes a file it writes may grow to (setrlimit), 0 for no limit
    int status = 0;
    std::string message{};  // the one message on standard error; "" for none
    // The log's last line: "end", "end SIGNAME" (with that reason), "none" (no end line).
    std::string end = "end";
    // Needs a folder on the full file system: /dev/full will not do.
    bool needsFullFolder = false;
};

std::string repeat(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line;
    return out;
}

class DesktopProgramIoTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // `text` with the row's placeholders filled in.
    std::string fill(std::string text, const FullFileSystem& full) const {
        static const std::regex onFull(R"(\{full\}/([^ \n)]*))");
        std::smatch m;
        std::string out;
        while (std::regex_search(text, m, onFull)) {
            out += m.prefix().str() + full.file(m[1].str());
            text = m.suffix().str();
        }
        out += text;
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"{ok}", ok.dir()},
                                       {"{script}", ok.path("script.txt")},
                                       {"{assets}", assets.dir()}})
            for (size_t at; (at = out.find(from)) != std::string::npos;)
                out.replace(at, from.size(), to);
        return out;
    }

    // Plays `row` and checks how it ended.
    void play(const Row& row, const FullFileSystem& full) {
        SCOPED_TRACE(row.what);
        assets.picture("dot.png", 40, 40, {0, 200, 0, 255});
        assets.sound("pop.wav", 50);
        assets.sound("music.wav", 200);
        if (!row.dot.empty()) std::ofstream(assets.path("dot.png"), std::ios::binary) << row.dot;
        std::ofstream(ok.path("script.txt")) << fill(row.script, full);
        std::filesystem::remove(ok.path("log.jsonl"));
        std::filesystem::remove(ok.path("after.json"));

        std::vector<std::string> args = {"--assets", assets.dir()};
        for (const std::string& a : row.args) args.push_back(fill(a, full));
        ChildProgram child(SN_TINY_PROGRAM, args, row.in, row.out, ok.path("errors.txt"), ok.dir(),
                           row.fileLimit);
        ASSERT_TRUE(child.started());
        std::vector<std::string> piped;
        std::string line;
        if (row.act != Act::Nothing) {
            ASSERT_TRUE(child.readLine(line)) << "no first line";
            piped.push_back(line);
        }
        switch (row.act) {
            case Act::Nothing:
                piped = child.readToEnd();
                break;
            case Act::CloseAfterFirstLine:
                child.closePipe();
                break;
            case Act::SignalAfterFirstLine:
                child.signal(row.signal);
                for (const std::string& l : child.readToEnd()) piped.push_back(l);
                break;
            case Act::SignalTwiceWhileStuck:
                child.waitUntilPipeHolds(16 << 10);  // far more than launching writes
                child.signal(row.signal);
                child.waitUntilDelivered();
                child.signal(row.signal);
                break;
        }
        const int status = child.wait();
        if (row.act == Act::SignalTwiceWhileStuck)
            for (const std::string& l : child.readToEnd()) piped.push_back(l);
        std::ifstream errorsIn(ok.path("errors.txt"));
        const std::string errors((std::istreambuf_iterator<char>(errorsIn)), {});

        EXPECT_EQ(status, row.status) << errors.substr(0, 2000);
        EXPECT_EQ(errors.find("Sanitizer"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("runtime error"), std::string::npos) << errors;
        const std::vector<std::string> said = messages(errors);
        if (row.message.empty()) {
            EXPECT_TRUE(said.empty()) << errors;
        } else {
            ASSERT_EQ(said.size(), 1u) << errors;
            EXPECT_NE(said[0].find(fill(row.message, full)), std::string::npos) << said[0];
        }
        EXPECT_EQ(full.leftovers(), std::vector<std::string>{});
        EXPECT_FALSE(std::filesystem::exists(ok.path("after.json")));
        EXPECT_FALSE(std::filesystem::exists(ok.path("a.png")));

        for (const auto& entry : std::filesystem::recursive_directory_iterator(ok.dir()))
            EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();

        // The log: whole lines, the last one saying how the run ended.
        std::vector<std::string> logged = piped;
        const auto logArg = std::find(args.begin(), args.end(), "--log");
        if (logArg != args.end() && std::filesystem::is_regular_file(logArg[1]))
            if (std::ifstream in(logArg[1]); in)
                for (std::string l; std::getline(in, l);) logged.push_back(l);
        std::vector<Json> lines;
        for (const std::string& l : logged) {
            Json j = Json::parse(l, nullptr, false);
            if (j.is_object())
                lines.push_back(std::move(j));
            else
                ADD_FAILURE() << "a line cut short: " << l;
        }
        if (row.end == "none") {
            for (const Json& j : lines) EXPECT_NE(j.value("ev", ""), "end") << j.dump();
            return;
        }
        ASSERT_FALSE(lines.empty());
        const Json& last = lines.back();
        EXPECT_EQ(last.value("ev", ""), "end") << last.dump();
        const size_t space = row.end.find(' ');
        EXPECT_EQ(last.value("reason", ""),
                  space == std::string::npos ? "" : row.end.substr(space + 1));
    }

    TestFiles assets, ok;
};

TEST_F(DesktopProgramIoTest, FailedInputAndOutputEndTheRunCleanly) {
    const std::string log = "{ok}/log.jsonl";
    const std::string afterwards = "dump {ok}/after.json\n";  // must never be reached
    const std::string longRun = repeat("wait 86400\n", 200);  // far longer than any row takes
    // Lines of log, more than a pipe holds: one a frame, or all in the first frame.
    const std::string chatty = repeat("tap 200 200\n", 2000);
    const std::string burst = repeat("down 200 200\nup 200 200\n", 2000) + "wait 1\n";
    const std::vector<Row> rows = {
        {.what = "the script from a closed standard input",
         .args = {"--headless", "--script", "-", "--log", log},
         .in = ChildInput::Closed,
         .status = 2,
         .message = "sparklenook: cannot read the script <stdin> (Bad file descriptor)",
         .end = "none"},
        {.what = "the script from a folder as standard input",
         .args = {"--headless", "--script", "-", "--log", log},
         .in = ChildInput::Folder,
         .status = 2,
         .message = "sparklenook: the script <stdin> is a folder",
         .end = "none"},
        {.what = "the help into a full device",
         .args = {"--help"},
         .out = ChildOutput::DevFull,
         .status = 1,
         .message = "sparklenook: cannot write the help (No space left on device)",
         .end = "none"},
        {.what = "the version into a full device",
         .args = {"--version"},
         .out = ChildOutput::DevFull,
         .status = 1,
         .message = "sparklenook: cannot write the version (No space left on device)",
         .end = "none"},
        {.what = "the log on a full file system",
         .args = {"--headless", "--log", "{full}/log.jsonl", "--script", "{script}"},
         .script = "wait 0.1\n" + afterwards,
         .status = 1,
         .message = "sparklenook: cannot write the log {full}/log.jsonl (No space left on device)",
         .end = "none"},
        {.what = "dumps on a full file system",
         .args = {"--headless", "--log", log, "--script", "{script}"},
         .script =
             "wait 0.1\ndump {full}/a.json\n" + afterwards + repeat("dump {full}/b.json\n", 50),
         .status = 1,
         .message = ":2: cannot write the dump {full}/a.json (No space left on device)"},
        {.what = "shots on a full file system",
         .args = {"--headless", "--log", log, "--script", "{script}"},
         .script = "wait 0.1\nshot {full}/a.png\n" + afterwards + repeat("shot {full}/b.png\n", 50),
         .status = 1,
         .message = ":2: cannot write the shot {full}/a.png (No space left on device)"},
        {.what = "a recording on a full file system",
         .args = {"--headless", "--log", log, "--record", "{full}/film", "--script", "{script}"},
         .script = "wait 0.5\n" + afterwards,
         .status = 1,
         .message = "sparklenook: cannot write the recording {full}/film/00001.png (No space "
                    "left on device)",
         .needsFullFolder = true},
        // A file size limit cuts a write short part way, where a full file system takes none.
        {.what = "the log reaching the file size limit",
         .args = {"--headless", "--log", log, "--script", "{script}"},
         .script = chatty + afterwards,
         .fileLimit = 2000,
         .status = 1,
         .message = "sparklenook: cannot write the log {ok}/log.jsonl (File too large)",
         .end = "none"},
        {.what = "a shot past the file size limit",
         .args = {"--headless", "--script", "{script}"},
         .script = "wait 0.1\nshot {ok}/a.png\n" + afterwards,
         .fileLimit = 1000,
         .status = 1,
         .message = ":2: cannot write the shot {ok}/a.png (File too large)",
         .end = "none"},
        {.what = "the log into a pipe closed after one line",
         .args = {"--headless", "--log", "-", "--script", "{script}"},
         .script = chatty + afterwards,
         .act = Act::CloseAfterFirstLine,
         .status = 1,
         .message = "sparklenook: cannot write the log <stdout> (Broken pipe)",
         .end = "none"},
        {.what = "SIGTERM",
         .args = {"--headless", "--log", "-", "--script", "{script}"},
         .script = longRun + afterwards,
         .act = Act::SignalAfterFirstLine,
         .signal = SIGTERM,
         .status = 128 + SIGTERM,
         .message = "sparklenook: stopped by SIGTERM",
         .end = "end SIGTERM"},
        {.what = "SIGINT",
         .args = {"--headless", "--log", "-", "--script", "{script}"},
         .script = longRun + afterwards,
         .act = Act::SignalAfterFirstLine,
         .signal = SIGINT,
         .status = 128 + SIGINT,
         .message = "sparklenook: stopped by SIGINT",
         .end = "end SIGINT"},
        {.what = "SIGHUP, with a recording under way",
         .args = {"--headless", "--log", "-", "--record", "{ok}/film", "--script", "{script}"},
         .script = longRun + afterwards,
         .act = Act::SignalAfterFirstLine,
         .signal = SIGHUP,
         .status = 128 + SIGHUP,
         .message = "sparklenook: stopped by SIGHUP",
         .end = "end SIGHUP"},
        {.what = "SIGTERM in a window",
         .args = {"--log", "-", "--config-dir", "{ok}/config"},
         .act = Act::SignalAfterFirstLine,
         .signal = SIGTERM,
         .status = 128 + SIGTERM,
         .message = "sparklenook: stopped by SIGTERM",
         .end = "end SIGTERM"},
        {.what = "a second SIGTERM while the run is stuck writing its log",
         .args = {"--headless", "--log", "-", "--script", "{script}"},
         .script = burst + afterwards,
         .act = Act::SignalTwiceWhileStuck,
         .signal = SIGTERM,
         .status = 128 + SIGTERM,
         .message = "sparklenook: stopped at once by a second signal",
         .end = "none"},
        {.what = "a picture claiming 100000 x 100000 pixels, strict assets",
         .args = {"--headless", "--strict-assets", "--log", log, "--script", "{script}"},
         .script = "wait 0.1\n",
         .dot = claimedPicture(100000, 100000),
         .status = 1,
         .message = "cannot decode asset: dot.png (100000 x 100000 pixels, more than 16384 on "
                    "a side)"},
        {.what = "a picture claiming 16384 x 16384 pixels, strict assets, in a window",
         .args = {"--quit-after-first-frame", "--strict-assets", "--config-dir", "{ok}/config",
                  "--log", log},
         .dot = claimedPicture(16384, 16384),
         .status = 1,
         .message = "cannot decode asset: dot.png (16384 x 16384 pixels, more than 256 MiB "
                    "decoded)"},
        {.what = "a picture claiming 100000 x 100000 pixels drawn as the fallback",
         .args = {"--headless", "--log", log, "--script", "{script}"},
         .script = "wait 0.1\nshot {ok}/frame.png\n",
         .dot = claimedPicture(100000, 100000),
         .status = 0},
    };
    FullFileSystem full(ok.path("full"));
    if (!full.mounted())
        std::cout << "[   NOTE   ] no tmpfs could be mounted (it needs root): /dev/full stands "
                     "in for the full file system\n";
    for (const Row& row : rows) {
        if (row.needsFullFolder && !full.mounted()) {
            std::cout << "[  SKIPPED ] " << row.what << ": needs a full file system\n";
            continue;
        }
        play(row, full);
    }
}

}  // namespace
