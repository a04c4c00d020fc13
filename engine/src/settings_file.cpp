/*
 * Stores the settings text as settings.json in one folder. read() looks at what is at the path
 * before opening it and explains in `why` when it returns nothing. write() makes the folder if
 * need be and replaces a plain file through a temporary, so a failed write leaves the old settings
 * in place.
 */
#include "engine/settings_file.h"

#include <filesystem>

#include "engine/whole_file.h"

namespace eng {

namespace fs = std::filesystem;

// path_ is built from folder_, as the argument has been moved from, so folder_ must be declared
// first.
SettingsFile::SettingsFile(std::string folder)
    : folder_(std::move(folder)), path_((fs::path(folder_) / "settings.json").string()) {}

std::optional<std::string> SettingsFile::read(std::string& why) {
    std::error_code ec;
    const fs::file_status status = fs::status(path_, ec);
    // Asked before `ec`, which a missing file may set as well.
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
    // The limit holds here too, should the file grow after its size was taken.
    std::optional<std::string> text = readFileStart(path_, Settings::kMaxBytes);
    if (!text) why = "cannot be read";
    return text;
}

bool SettingsFile::write(const std::string& text, std::string& why) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (!fs::is_directory(folder_, ec)) {
        why = "cannot make the folder " + folder_;
        return false;
    }
    why = writeWholeFile(path_, text, {.temporary = temporaryPath(), .durable = true});
    if (why.empty()) return true;
    why = "cannot write " + path_ + ": " + why;
    return false;
}

}  // namespace eng
