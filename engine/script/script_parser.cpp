/*
 * Reads a script from a file descriptor and turns its text into a list of commands. parseScript()
 * takes one line at a time, cuts off the comment, looks the first word up in kSyntax and lets
 * readArguments() check and store the rest. The first wrong line ends the parse with a message
 * naming source and line, and no commands are returned.
 */
#include "script/script_parser.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "engine/decimal_text.h"
#include "engine/glview.h"
#include "engine/text_excerpt.h"

namespace eng::script {

namespace {

struct Syntax {
    std::string_view name;
    CommandKind kind;
    int numbers;                // how many numeric arguments follow the name
    std::string_view operands;  // for messages
};

// A new command needs a row here. The numbers column drives the argument count check, except for
// key, dump and shot, which readArguments() handles before it reaches that check.
constexpr Syntax kSyntax[] = {
    {"wait", CommandKind::Wait, 1, "S"},
    {"down", CommandKind::Down, 2, "X Y"},
    {"move", CommandKind::Move, 2, "X Y"},
    {"up", CommandKind::Up, 2, "X Y"},
    {"drag", CommandKind::Drag, 5, "X1 Y1 X2 Y2 S"},
    {"tap", CommandKind::Tap, 2, "X Y"},
    {"key", CommandKind::KeyBack, 0, "back"},
    {"background", CommandKind::Background, 0, ""},
    {"foreground", CommandKind::Foreground, 0, ""},
    {"banner", CommandKind::Banner, 1, "PX"},
    {"dump", CommandKind::Dump, 0, "FILE"},
    {"shot", CommandKind::Shot, 0, "FILE"},
    {"quit", CommandKind::Quit, 0, ""},
};

// The carriage return counts as space, so scripts with Windows line endings parse too. The newline
// is absent because parseScript() has already split on it.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The views point into s, so they are valid only as long as its text is.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i])) ++i;
        const size_t start = i;
        while (i < s.size() && !isSpace(s[i])) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

std::optional<float> number(std::string_view word) {
    float value = 0;
    if (!eng::parseDecimal(word, value)) return std::nullopt;
    return value;
}

// The whole word must be digits with an optional minus: "12px" stops early and is refused, and a
// value too large for int sets ec.
std::optional<int> wholeNumber(std::string_view word) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// Checks the words after the command name; returns what is wrong, or "" when fine.
std::string readArguments(const Syntax& syntax, std::string_view rest, Command& command) {
    const std::string name(syntax.name);
    // The rest of the line is taken as one file name, so spaces inside it survive: "dump my
    // scene.json" writes to "my scene.json".
    if (syntax.kind == CommandKind::Dump || syntax.kind == CommandKind::Shot) {
        if (rest.empty()) return "'" + name + "' needs a file name";
        command.file = std::string(rest);
        return "";
    }
    const std::vector<std::string_view> args = words(rest);
    // Comes before the count check because the table lists 0 numbers for key, which would refuse
    // the word "back".
    if (syntax.kind == CommandKind::KeyBack) {
        if (args.size() != 1 || args[0] != "back") return "'key' knows only 'key back'";
        return "";
    }
    if (int(args.size()) != syntax.numbers) {
        std::string usage = name;
        if (!syntax.operands.empty()) usage += " " + std::string(syntax.operands);
        return "'" + name + "' takes " + std::to_string(syntax.numbers) + " argument" +
               (syntax.numbers == 1 ? "" : "s") + " (" + usage + "), not " +
               std::to_string(args.size());
    }
    if (syntax.kind == CommandKind::Banner) {
        const std::optional<int> px = wholeNumber(args[0]);
        if (!px) return "'banner': " + excerpt(args[0]) + " is not a whole number of pixels";
        if (*px < 0) return "'banner': the height must not be negative";
        if (*px > kLargestFrameSide)
            return "'banner': the height must be at most " + std::to_string(kLargestFrameSide) +
                   " pixels";
        command.pixels = *px;
        return "";
    }
    // Numbers fill args in the order written: "drag 10 20 30 40 0.5" gives args[0] = 10 up to
    // args[4] = 0.5.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::optional<float> value = number(args[i]);
        if (!value) return "'" + name + "': " + excerpt(args[i]) + " is not a number";
        command.args[i] = *value;
    }
    if (syntax.kind == CommandKind::Wait || syntax.kind == CommandKind::Drag) {
        // The time is the last number of both commands: args[0] for wait, args[4] for drag.
        const float seconds = command.args[size_t(syntax.numbers - 1)];
        if (seconds < 0) return "'" + name + "': the time must not be negative";
        if (seconds > kMaxCommandSeconds) return "'" + name + "': the time is longer than a day";
    }
    return "";
}

}  // namespace

// Fills text and returns true at the end of the file; on false, error says why and text may hold a
// part of the script.
bool readScriptText(int fd, std::string& text, std::string& error) {
    text.clear();
    char chunk[1 << 16];
    // A script of exactly kMaxScriptBytes still gets another read, which finds the end and
    // succeeds. One byte more leaves the loop for the error below, so memory use stays within the
    // limit plus one chunk.
    while (text.size() <= kMaxScriptBytes) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A signal interrupted the read before any data arrived; nothing is lost by trying again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno == EISDIR ? "the script is a folder"
                                    : "the script cannot be read (" +
                                          std::generic_category().message(errno) + ")";
            return false;
        }
        if (n == 0) return true;
        text.append(chunk, size_t(n));
    }
    error = "the script is longer than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
    return false;
}

ParseResult parseScript(std::string_view text, std::string_view sourceName) {
    ParseResult result;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        // A last line without a newline takes all the remaining text, which ends the loop.
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        ++lineNumber;
        // Drops the commands already parsed, so a caller gets either the whole script or none of
        // it. The message reads like "name:3: unknown command 'jump'".
        auto fail = [&](const std::string& what) {
            result.commands.clear();
            result.error = std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + what;
            return result;
        };
        // Measured before the comment is cut off, so a long comment counts towards the limit too.
        if (line.size() > kMaxLineLength)
            return fail("the line is longer than " + std::to_string(kMaxLineLength) +
                        " characters");
        // A # starts a comment wherever it stands, even inside a word, so a file name cannot
        // contain one.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        line = trim(line);
        // Blank and comment lines were counted above, which keeps the numbers in messages true to
        // the file.
        if (line.empty()) continue;

        size_t nameEnd = 0;
        while (nameEnd < line.size() && !isSpace(line[nameEnd])) ++nameEnd;
        const std::string_view name = line.substr(0, nameEnd);
        const std::string_view rest = trim(line.substr(nameEnd));

        const Syntax* syntax = nullptr;
        for (const Syntax& s : kSyntax)
            if (s.name == name) syntax = &s;
        if (!syntax) return fail("unknown command " + excerpt(name));

        Command command;
        command.kind = syntax->kind;
        command.line = lineNumber;
        const std::string wrong = readArguments(*syntax, rest, command);
        if (!wrong.empty()) return fail(wrong);
        result.commands.push_back(std::move(command));
    }
    return result;
}

}  // namespace eng::script
