#include "engine/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace eng {

namespace {

namespace fs = std::filesystem;

std::string lastError() {
    return std::strerror(errno);
}

// Every byte of `text` to `fd`; false on the first failure.
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// So that the rename itself survives a power cut; a folder that cannot be opened is left as
// it is (the rename has happened either way).
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SettingsFile::SettingsFile(std::string folder)
    : folder_(std::move(folder)), path_((fs::path(folder_) / "settings.json").string()) {}

std::optional<std::string> SettingsFile::read(std::string& why) {
    std::error_code ec;
    const fs::file_status status = fs::status(path_, ec);
    if (status.type() == fs::file_type::not_found) {
        why = "no settings yet";
        return std::nullopt;
    }
    if (status.type() == fs::file_type::directory) {
        why = "a folder, not a file";
        return std::nullopt;
    }
    if (ec || status.type() != fs::file_type::regular) {
        why = "not a file that can be read";
        return std::nullopt;
    }
    const auto size = fs::file_size(path_, ec);
    if (ec) {
        why = "cannot be read (" + ec.message() + ")";
        return std::nullopt;
    }
    if (size > Settings::kMaxBytes) {
        why = "larger than 64 KiB";
        return std::nullopt;
    }
    std::ifstream in(path_, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    if (!in && !in.eof()) {
        why = "cannot be read";
        return std::nullopt;
    }
    return text;
}

bool SettingsFile::write(const std::string& text, std::string& why) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (!fs::is_directory(folder_, ec)) {
        why = "cannot make the folder " + folder_;
        return false;
    }
    const std::string temporary = temporaryPath();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "cannot write " + temporary + ": " + lastError();
        return false;
    }
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    const std::string error = written ? "" : lastError();
    if (::close(fd) != 0 || !written) {
        why = "cannot write " + temporary + ": " + (error.empty() ? lastError() : error);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path_.c_str()) != 0) {
        why = "cannot replace " + path_ + ": " + lastError();
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder_);
    return true;
}

}  // namespace eng
