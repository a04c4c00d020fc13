#include "engine/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace eng {

namespace {

// The temporaries being written, for discardUnfinishedFile(), which may run in a signal
// handler: plain buffers, each with a lock-free state. More than one, as a window writes its
// settings on a thread of its own while the game's thread may be writing a shot.
enum : int { kFree, kTaken, kNamed };
struct Unfinished {
    char path[4096 + 32];
    std::atomic<int> state{kFree};
};
static_assert(std::atomic<int>::is_always_lock_free);
Unfinished unfinished[4];

// Notes `temporary` in a free slot; null when every slot is taken (it is then left behind by
// a second signal, as any other file would be).
Unfinished* noteUnfinished(const std::string& temporary) {
    for (Unfinished& slot : unfinished) {
        int expected = kFree;
        if (!slot.state.compare_exchange_strong(expected, kTaken)) continue;
        std::memcpy(slot.path, temporary.c_str(), temporary.size() + 1);
        slot.state.store(kNamed);
        return &slot;
    }
    return nullptr;
}

std::string why(int error) {
    return std::generic_category().message(error);
}

// Writes `bytes` to the file `fd` opened (and to the disk when `durable`) and closes it; 0,
// else the first error.
int writeAndClose(int fd, std::string_view bytes, bool durable) {
    int error = writeAll(fd, bytes);
    if (error == 0 && durable && ::fsync(fd) != 0) error = errno;
    // A network or quota file system may report the failure only here.
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

// So that a rename survives a power cut too; a folder that cannot be opened is left as it is
// (the rename has happened either way).
void syncFolderOf(const std::string& path) {
    std::string folder = path.substr(0, path.find_last_of('/') + 1);
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool isThereAndNotPlain(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

}  // namespace

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        bytes.remove_prefix(size_t(n));
    }
    return 0;
}

std::string writeWholeFile(const std::string& path, std::string_view bytes,
                           const WholeFileWrite& how) {
    if (isThereAndNotPlain(path)) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) return why(errno);
        const int error = writeAndClose(fd, bytes, false);
        return error ? why(error) : "";
    }
    // The process id keeps two runs writing the same file from sharing a temporary.
    const std::string temporary =
        how.temporary.empty() ? path + ".part" + std::to_string(::getpid()) : how.temporary;
    if (temporary.size() >= sizeof Unfinished::path) return why(ENAMETOOLONG);
    Unfinished* const noted = noteUnfinished(temporary);
    int error = 0;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        error = errno;
    else if ((error = writeAndClose(fd, bytes, how.durable)) == 0 &&
             ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error) ::unlink(temporary.c_str());
    if (noted) noted->state.store(kFree);
    if (error) return why(error);
    if (how.durable) syncFolderOf(path);
    return "";
}

std::optional<std::string> readFileStart(const std::string& path, size_t most) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char chunk[1 << 14];
    while (bytes.size() < most) {
        const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, most - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(chunk, size_t(n));
    }
    ::close(fd);
    return bytes;
}

void discardUnfinishedFile() {
    for (const Unfinished& slot : unfinished)
        if (slot.state.load() == kNamed) ::unlink(slot.path);
}

}  // namespace eng
