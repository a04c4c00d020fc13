/*
 * Resolves asset names against a root folder and keeps a record of which names were requested and
 * which were missing, so that observers hear of a name once until clearRecord().
 */
#include "engine/file_utils.h"

#include <filesystem>

namespace eng {

FileUtils& FileUtils::instance() {
    static FileUtils files;
    return files;
}

void FileUtils::setAssetRoot(std::string root) {
    root_ = std::move(root);
}

std::string FileUtils::fullPath(std::string_view name) const {
    // A name with a leading slash is already absolute and bypasses the root.
    if (!name.empty() && name.front() == '/') return std::string(name);
    return (std::filesystem::path(root_) / std::filesystem::path(name)).string();
}

bool FileUtils::exists(std::string_view name) const {
    std::error_code ec;
    // The error_code overload turns a file system error into false instead of an exception.
    return !name.empty() && std::filesystem::is_regular_file(fullPath(name), ec);
}

bool FileUtils::request(std::string_view name) {
    std::string key(name);
    const bool found = exists(name);
    // A name that was missing at first and exists later is no longer a first request, so onFound_
    // is not called for it.
    const bool first = requested_.insert(key).second;
    if (!found && missing_.insert(key).second && onMissing_) onMissing_(key);
    if (found && first && onFound_) onFound_(key);
    return found;
}

void FileUtils::clearRecord() {
    requested_.clear();
    missing_.clear();
}

void FileUtils::setMissingObserver(std::function<void(const std::string&)> observer) {
    onMissing_ = std::move(observer);
}

void FileUtils::setFoundObserver(std::function<void(const std::string&)> observer) {
    onFound_ = std::move(observer);
}

}  // namespace eng
