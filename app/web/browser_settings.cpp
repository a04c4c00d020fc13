// The settings of a run in a browser: the page's localStorage (--config-dir still names a folder,
// which lives only as long as the page).
#include <emscripten.h>

#include "app/desktop/settings_place.h"
#include "engine/settings_file.h"

namespace desktop {

namespace {

constexpr const char* kKey = "sparklenook.settings";

class BrowserStorage final : public eng::SettingsStorage {
  public:
    std::optional<std::string> read(std::string& why) override {
        // -1: no storage (private browsing, blocked); otherwise the text's length, 0 when none.
        const int length = EM_ASM_INT(
            {
                try {
                    const text = localStorage.getItem(UTF8ToString($0));
                    return text == null ? 0 : lengthBytesUTF8(text);
                } catch (e) {
                    return -1;
                }
            },
            kKey);
        if (length < 0) {
            why = "the browser keeps no storage for this page";
            return std::nullopt;
        }
        if (length == 0) {
            why = "no settings yet";
            return std::nullopt;
        }
        if (size_t(length) > eng::Settings::kMaxBytes) {
            why = "larger than 64 KiB";
            return std::nullopt;
        }
        std::string text(size_t(length), '\0');
        EM_ASM({ stringToUTF8(localStorage.getItem(UTF8ToString($0)), $1, $2 + 1); }, kKey,
               text.data(), length);
        return text;
    }

    bool write(const std::string& text, std::string& why) override {
        // One setItem replaces the whole text or, failing, leaves the old one.
        const int stored = EM_ASM_INT(
            {
                try {
                    localStorage.setItem(UTF8ToString($0), UTF8ToString($1));
                    return 1;
                } catch (e) {
                    return 0;
                }
            },
            kKey, text.c_str());
        if (!stored) why = "the browser refused to store it";
        return stored != 0;
    }

    std::string where() const override { return std::string("localStorage[") + kKey + "]"; }
};

}  // namespace

std::unique_ptr<eng::SettingsStorage> settingsStorage(const ProgramOptions& options) {
    if (!options.configDir.empty()) return std::make_unique<eng::SettingsFile>(options.configDir);
    if (options.headless) return nullptr;
    return std::make_unique<BrowserStorage>();
}

}  // namespace desktop
