// The script language: what it reads, and the first bad line it names.
#include <gtest/gtest.h>

#include "script/script_parser.h"

namespace {

using eng::script::CommandKind;

// Feeds short texts to parseScript and checks the two outcomes it can have. A good script gives
// the commands in order, each with its kind, its arguments and the line it came from. A bad one
// gives an error made of the script's name, the line number and the reason, and no commands. The
// second argument serves as the name in such messages, so no file is read. framesOf then tells how
// many frames a parsed command takes.
TEST(ScriptParser, ReadsEveryCommand) {
    const auto r = eng::script::parseScript(
        "# a comment line\n"
        "wait 1.5\n"
        "  down 10 20   # touch\n"
        "move 11 21\nup 12 22\n"
        "drag 1 2 3 4 0.5\n"
        "tap 5 6\nkey back\nbackground\nforeground\nbanner 90\n"
        "dump out/scene one.json\nshot s.png\n\nquit\n",
        "s.txt");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.commands.size(), 13u);
    EXPECT_EQ(r.commands[0].kind, CommandKind::Wait);
    EXPECT_FLOAT_EQ(r.commands[0].args[0], 1.5f);
    EXPECT_EQ(r.commands[0].line, 2);
    EXPECT_EQ(r.commands[1].kind, CommandKind::Down);
    EXPECT_FLOAT_EQ(r.commands[1].args[1], 20);
    EXPECT_EQ(r.commands[4].kind, CommandKind::Drag);
    EXPECT_FLOAT_EQ(r.commands[4].args[4], 0.5f);
    EXPECT_EQ(r.commands[6].kind, CommandKind::KeyBack);
    EXPECT_EQ(r.commands[9].pixels, 90);
    // The file name is the rest of the line, so a space inside it is kept.
    EXPECT_EQ(r.commands[10].file, "out/scene one.json");
    EXPECT_EQ(r.commands[12].kind, CommandKind::Quit);
    // Thirteen commands, one comment and one empty line make 15 lines.
    EXPECT_EQ(r.commands[12].line, 15);
}

TEST(ScriptParser, FramesOfACommand) {
    const auto r =
        eng::script::parseScript("wait 1\nwait 0.02\ndrag 0 0 1 1 0.25\ntap 1 1\nup 1 1\n", "s");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(eng::script::framesOf(r.commands[0]), 60);
    // 0.02 s is 1.2 frames, which rounds to 1. The drag below takes 0.25 * 60 = 15, a tap one
    // frame between down and up, and a lone up none.
    EXPECT_EQ(eng::script::framesOf(r.commands[1]), 1);  // to the nearest whole frame
    EXPECT_EQ(eng::script::framesOf(r.commands[2]), 15);
    EXPECT_EQ(eng::script::framesOf(r.commands[3]), 1);
    EXPECT_EQ(eng::script::framesOf(r.commands[4]), 0);
}

struct BadLine {
    const char* line;
    const char* error;
};

// Each bad line comes after two good ones, so it is named as line 3.
TEST(ScriptParser, NamesTheFirstBadLine) {
    // Commands are case-sensitive, and nan and inf are refused although C's number readers accept
    // them. 2147483647 fits an int and fails on the range, while 2147483648 does not fit and fails
    // as a number. In an excerpt control characters, quotes and backslashes are escaped, and a
    // long word is cut and followed by three dots.
    const BadLine cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"Wait 1", "unknown command 'Wait'"},
        {"wait", "'wait' takes 1 argument (wait S), not 0"},
        {"wait 1 2", "'wait' takes 1 argument (wait S), not 2"},
        {"wait soon", "'wait': 'soon' is not a number"},
        {"wait -1", "'wait': the time must not be negative"},
        {"wait 100000", "'wait': the time is longer than a day"},
        {"wait nan", "'wait': 'nan' is not a number"},
        {"down 1", "'down' takes 2 arguments (down X Y), not 1"},
        {"move 1 2x", "'move': '2x' is not a number"},
        {"drag 1 2 3 4", "'drag' takes 5 arguments (drag X1 Y1 X2 Y2 S), not 4"},
        {"drag 1 2 3 4 -0.5", "'drag': the time must not be negative"},
        {"tap 1 inf", "'tap': 'inf' is not a number"},
        {"key home", "'key' knows only 'key back'"},
        {"key", "'key' knows only 'key back'"},
        {"banner 1.5", "'banner': '1.5' is not a whole number of pixels"},
        {"banner -3", "'banner': the height must not be negative"},
        {"dump", "'dump' needs a file name"},
        {"shot   # no file", "'shot' needs a file name"},
        {"quit now", "'quit' takes 0 arguments (quit), not 1"},
        {"background 1", "'background' takes 0 arguments (background), not 1"},
        // A height is read as a whole number with a range, never through a float.
        {"banner 2147483647", "'banner': the height must be at most 8192 pixels"},
        {"banner 2147483648", "'banner': '2147483648' is not a whole number of pixels"},
        {"banner 8193", "'banner': the height must be at most 8192 pixels"},
        // What a message repeats of a bad word is short and printable.
        {"fly\x01\x7f'\\", "unknown command 'fly\\x01\\x7f\\'\\\\'"},
        {"tap 1 2222222222222222222222222222222222222222222222222222222222",
         "'tap': '2222222222222222222222222222222222222222'... is not a number"},
    };
    for (const BadLine& c : cases) {
        const auto r = eng::script::parseScript(
            std::string("wait 1\n# fine\n") + c.line + "\nbad line\n", "play.txt");
        EXPECT_EQ(r.error, std::string("play.txt:3: ") + c.error) << c.line;
        EXPECT_TRUE(r.commands.empty()) << c.line;
    }
}

TEST(ScriptParser, ReadsTheLargestBannerAsAWholeNumber) {
    // Both ends of the range are allowed: 8192 here, 8193 is refused above, and 0 is not negative.
    const auto r = eng::script::parseScript("banner 8192\nbanner 0\n", "s");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.commands[0].pixels, 8192);
    EXPECT_EQ(r.commands[1].pixels, 0);
}

TEST(ScriptParser, RefusesALineLongerThanItsBound) {
    const std::string longLine(eng::script::kMaxLineLength + 1, 'x');
    const std::string nuls(eng::script::kMaxLineLength + 1, '\0');
    // The limit covers the raw line: text inside a comment counts, and so do NUL characters.
    for (const std::string& line : {longLine, "wait 1 #" + longLine, nuls}) {
        const auto r = eng::script::parseScript("wait 1\n" + line + "\nwait 1\n", "s");
        EXPECT_EQ(r.error, "s:2: the line is longer than 4096 characters");
        EXPECT_TRUE(r.commands.empty());
    }
    // "shot " has 5 characters, so the line is exactly 4096 long, the longest allowed, and it
    // needs no newline at its end.
    const std::string fits = "shot " + std::string(eng::script::kMaxLineLength - 5, 'f');
    EXPECT_TRUE(eng::script::parseScript(fits, "s").ok());
}

}  // namespace
