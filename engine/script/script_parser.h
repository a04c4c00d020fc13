#pragma once
// Reads a whole script before anything runs, so a bad line stops a run before it starts.
//
//   wait S | down X Y | move X Y | up X Y | drag X1 Y1 X2 Y2 S | tap X Y | key back
//   background | foreground | banner PX | dump FILE | shot FILE | quit
//
// One command a line; '#' starts a comment; coordinates in design units (origin lower-left).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "script/script_command.h"

namespace eng::script {

struct ParseResult {
    std::vector<Command> commands;
    std::string error;  // "SOURCE:LINE: what is wrong" for the first bad line; empty when fine

    bool ok() const { return error.empty(); }
};

ParseResult parseScript(std::string_view text, std::string_view sourceName);

// The longest time one command may take; longer is a typo rather than a plan.
constexpr double kMaxCommandSeconds = 24 * 60 * 60;

// Bounds on a script, so that an endless stream or a file of garbage is refused with a message
// instead of filling memory: the longest line (a file name and then some) and the whole text.
constexpr std::size_t kMaxLineLength = 4096;
constexpr std::size_t kMaxScriptBytes = 16 << 20;

// Reads a whole script from the open file `fd` (a file, standard input, a pipe); false (with
// `error` saying why) when it cannot be read (closed, a folder) or is longer than
// kMaxScriptBytes. Stops reading there, so an endless stream ends.
bool readScriptText(int fd, std::string& text, std::string& error);

}  // namespace eng::script
