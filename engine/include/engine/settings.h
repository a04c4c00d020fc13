#pragma once
// Small things remembered between launches (sound off, full screen, finished rooms): flags and
// lists of short names, kept as one small JSON text by the platform's storage. Without a storage
// nothing is remembered and every launch starts from the defaults. Bad stored text (empty, not
// JSON, the wrong types, too large, from a newer version) is ignored with one log line (tag
// "settings") and never stops the game; a storage that cannot be written is reported once.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The flags the engine's hosts and games share: the player's sound switch (AudioEngine::setMuted)
// and a window's full screen.
inline constexpr std::string_view kMutedSetting = "muted";
inline constexpr std::string_view kFullscreenSetting = "fullscreen";

class SettingsStorage {
  public:
    virtual ~SettingsStorage() = default;
    // The stored text; nullopt when there is none or it cannot be read, with `why`.
    virtual std::optional<std::string> read(std::string& why) = 0;
    // Replaces the stored text as a whole, never leaving part of it; false with `why`.
    virtual bool write(const std::string& text, std::string& why) = 0;
    // Where the settings live, for messages.
    virtual std::string where() const = 0;

    // For a storage that writes on a thread of its own (write() only hands the text on):
    // waits until every write handed on so far is done.
    virtual void settle() {}
    // Why a write handed on earlier failed, once; nullopt when none failed since.
    virtual std::optional<std::string> takeLateFailure() { return std::nullopt; }
};

class Settings {
  public:
    static constexpr int kVersion = 1;
    static constexpr size_t kMaxBytes = 64 * 1024;
    static constexpr size_t kMaxNames = 64;       // in one list
    static constexpr size_t kMaxNameLength = 64;  // bytes

    static Settings& instance();

    // Reads `storage` now and keeps it for every change; nullptr forgets everything and
    // remembers nothing from then on. A storage given up is not asked again: settle its saves
    // first (settleSaves) while it is still there.
    void use(SettingsStorage* storage);
    // Reports a save the storage failed on its own time; the host asks after every frame.
    void checkSaves();
    // Waits for every save handed on so far, then reports as checkSaves does.
    void settleSaves();

    bool flag(std::string_view key, bool fallback = false) const;
    void setFlag(std::string_view key, bool value);

    bool hasName(std::string_view key, std::string_view name) const;
    // Adds `name` (at most kMaxNameLength bytes) to the list `key` once.
    void addName(std::string_view key, std::string_view name);
    void clearNames(std::string_view key);

    // The text as it would be stored.
    std::string text() const;

  private:
    Settings() = default;
    // What is wrong with `text`; "" when it was taken.
    std::string take(const std::string& text);
    void save();
    void reportFailedSave(const std::string& why);

    SettingsStorage* storage_ = nullptr;
    std::map<std::string, bool, std::less<>> flags_;
    std::map<std::string, std::vector<std::string>, std::less<>> lists_;
    bool keepStored_ = false;   // a newer version's text: read nothing, change nothing there
    bool writeFailed_ = false;  // reported once
};

}  // namespace eng
