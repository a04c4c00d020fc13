#pragma once
// Files written whole or not at all. The bytes go to a temporary name beside the file and are
// renamed into place once every one of them is out, so a failed write (a full disk) leaves
// neither a cut-short file nor the temporary behind. A target that is there and is no plain
// file (a device such as /dev/full, a pipe) is written in place: renaming over it would
// replace it. And files read whole, with the system's calls rather than C++ streams, which
// would bring their locales into the browser's program.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct WholeFileWrite {
    // Where the bytes wait for the rename; empty: beside the file, named for this process.
    std::string temporary;
    // Flushed to the disk, the folder's new entry too, so that even a power cut leaves the
    // old file or the new one (slower: for what is kept, not for screenshots).
    bool durable = false;
};

// Writes `bytes` to `path`; "" once it is all there, else why not, in the system's words.
// Main thread only: one file is written at a time.
std::string writeWholeFile(const std::string& path, std::string_view bytes,
                           const WholeFileWrite& how = {});

// Every byte of `bytes` to the open file `fd`, through short writes and interruptions; 0 once
// they are all out, else the errno of the write that failed.
int writeAll(int fd, std::string_view bytes);

// The first `most` bytes of the file at `path` (all of them when it is shorter); nullopt when
// it cannot be opened or read.
std::optional<std::string> readFileStart(const std::string& path, size_t most);

// Removes the temporary of a write still under way, for a process about to end at once (a
// signal handler). Async-signal-safe.
void discardUnfinishedFile();

}  // namespace eng
