/*
 * Keeps the game's flags and name lists in memory and mirrors them to a storage as JSON. use()
 * picks the storage and fills the maps through take(); from then on the getters read the maps
 * alone, and a setter that changes something writes the whole text again through save(). With a
 * null storage the settings live in memory only. Failed saves, whether seen at once or found later
 * by checkSaves(), end in reportFailedSave().
 */
#include "engine/settings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace eng {

namespace {

using Json = nlohmann::json;

void report(LogPriority priority, const std::string& text) {
    log(priority, "settings", text);
}

bool isName(const Json& value) {
    return value.is_string() && !value.get_ref<const std::string&>().empty() &&
           value.get_ref<const std::string&>().size() <= Settings::kMaxNameLength;
}

}  // namespace

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

void Settings::use(SettingsStorage* storage) {
    storage_ = storage;
    flags_.clear();
    lists_.clear();
    // Both marks belong to the storage before, so a new one starts able to save and to warn again.
    keepStored_ = false;
    writeFailed_ = false;
    if (!storage_) return;
    std::string why;
    const std::optional<std::string> stored = storage_->read(why);
    if (!stored) {
        report(LogPriority::Info, storage_->where() + ": " + why + "; starting afresh");
        return;
    }
    if (const std::string wrong = take(*stored); !wrong.empty()) {
        // take() may have stored some keys before it met the bad one, so a faulty text must not
        // leave half its settings behind.
        flags_.clear();
        lists_.clear();
        report(LogPriority::Warn, storage_->where() + ": " + wrong + "; ignored");
    }
}

std::string Settings::take(const std::string& text) {
    if (text.size() > kMaxBytes) return "larger than 64 KiB";
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return "empty";
    // The last argument turns exceptions off; bad JSON comes back as a discarded value instead.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return "not JSON";
    if (!root.is_object()) return "not a JSON object";
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer() || version->get<long long>() < 1)
        return "no version";
    if (version->get<long long>() > kVersion) {
        // From here save() does nothing, so this run's changes stay in memory and the newer text
        // is not overwritten.
        keepStored_ = true;
        return "from a newer version of the game, left as it is";
    }
    for (const auto& [key, value] : root.items()) {
        if (key == "version") continue;
        if (value.is_boolean()) {
            flags_[key] = value.get<bool>();
            continue;
        }
        if (!value.is_array() || value.size() > kMaxNames ||
            !std::all_of(value.begin(), value.end(), isName))
            return "'" + key.substr(0, kMaxNameLength) +
                   "' is neither true/false nor a list of names";
        // Repeats are dropped and the first place kept: a, b, a is read as a, b.
        std::vector<std::string>& names = lists_[key];
        for (const Json& name : value)
            if (std::find(names.begin(), names.end(), name.get<std::string>()) == names.end())
                names.push_back(name.get<std::string>());
    }
    return "";
}

bool Settings::flag(std::string_view key, bool fallback) const {
    const auto it = flags_.find(key);
    return it == flags_.end() ? fallback : it->second;
}

void Settings::setFlag(std::string_view key, bool value) {
    const auto it = flags_.find(key);
    // Only a stored, equal value skips the save; an absent key is written even when it is set to
    // false.
    if (it != flags_.end() && it->second == value) return;
    flags_[std::string(key)] = value;
    save();
}

bool Settings::hasName(std::string_view key, std::string_view name) const {
    const auto it = lists_.find(key);
    return it != lists_.end() &&
           std::find(it->second.begin(), it->second.end(), name) != it->second.end();
}

void Settings::addName(std::string_view key, std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || hasName(key, name)) return;
    std::vector<std::string>& names = lists_[std::string(key)];
    // A full list refuses the name without a message and without saving.
    if (names.size() >= kMaxNames) return;
    names.emplace_back(name);
    save();
}

void Settings::clearNames(std::string_view key) {
    const auto it = lists_.find(key);
    if (it == lists_.end() || it->second.empty()) return;
    it->second.clear();
    save();
}

std::string Settings::text() const {
    Json root = Json::object();
    root["version"] = kVersion;
    for (const auto& [key, value] : flags_) root[key] = value;
    for (const auto& [key, names] : lists_) root[key] = names;
    return root.dump(2) + "\n";
}

void Settings::save() {
    if (!storage_ || keepStored_) return;
    std::string why;
    if (!storage_->write(text(), why)) reportFailedSave(why);
}

void Settings::checkSaves() {
    if (!storage_) return;
    if (const std::optional<std::string> why = storage_->takeLateFailure()) reportFailedSave(*why);
}

void Settings::settleSaves() {
    if (!storage_) return;
    // Settling first lets the check see a failure that only then comes out.
    storage_->settle();
    checkSaves();
}

void Settings::reportFailedSave(const std::string& why) {
    // One warning for each use(); later saves are still tried.
    if (writeFailed_) return;
    writeFailed_ = true;
    report(LogPriority::Warn,
           "cannot save to " + storage_->where() + " (" + why + "); playing on without it");
}

}  // namespace eng
