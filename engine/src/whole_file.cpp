#include "engine/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>

namespace eng {

namespace {

// The temporary being written, for discardUnfinishedFile(); a plain buffer and a flag, as
// that may run in a signal handler.
char unfinished[4096 + 32];
volatile std::sig_atomic_t hasUnfinished = 0;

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
    if (temporary.size() >= sizeof unfinished) return why(ENAMETOOLONG);
    std::memcpy(unfinished, temporary.c_str(), temporary.size() + 1);
    hasUnfinished = 1;
    int error = 0;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        error = errno;
    else if ((error = writeAndClose(fd, bytes, how.durable)) == 0 &&
             ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error) ::unlink(temporary.c_str());
    hasUnfinished = 0;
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
    if (hasUnfinished) ::unlink(unfinished);
}

}  // namespace eng
