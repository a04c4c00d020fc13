// The script language on any bytes: a script either parses into commands within the
// language's limits, or is refused with one short message naming its line.
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/glview.h"
#include "script/script_parser.h"

namespace {

using eng::script::CommandKind;

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The bytes as a file, read the way the program reads a script.
    const int fd = memfd_create("script", MFD_CLOEXEC);
    require(fd >= 0 && ::write(fd, data, size) == ssize_t(size) && ::lseek(fd, 0, SEEK_SET) == 0);
    std::string read, error;
    require(eng::script::readScriptText(fd, read, error) && read == text);
    ::close(fd);

    const eng::script::ParseResult r = eng::script::parseScript(text, "fuzz");
    if (!r.ok()) {
        require(r.commands.empty());
        require(r.error.rfind("fuzz:", 0) == 0);
        // A message quotes excerpts, never a whole line.
        require(r.error.size() < 200);
        for (const char c : r.error) require(c >= 0x20 && c < 0x7f);
        return 0;
    }
    int lastLine = 0;
    for (const eng::script::Command& c : r.commands) {
        require(c.line > lastLine);
        lastLine = c.line;
        for (const float a : c.args) require(std::isfinite(a));
        if (c.kind == CommandKind::Wait) require(c.args[0] >= 0 && c.args[0] <= 86400);
        if (c.kind == CommandKind::Drag) require(c.args[4] >= 0 && c.args[4] <= 86400);
        if (c.kind == CommandKind::Banner)
            require(c.pixels >= 0 && c.pixels <= eng::kLargestFrameSide);
        if (c.kind == CommandKind::Dump || c.kind == CommandKind::Shot)
            require(!c.file.empty() && c.file.size() <= eng::script::kMaxLineLength);
        require(eng::script::framesOf(c) >= 0);
    }
    return 0;
}
