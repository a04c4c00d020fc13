#include "app/desktop/settings_place.h"

#include <cstdlib>

#include "app/desktop/settings_writer.h"
#include "engine/settings_file.h"

namespace desktop {

std::string userConfigFolder(const char* xdgConfigHome, const char* home) {
    // A relative XDG_CONFIG_HOME is to be ignored, by the base-directory rules.
    if (xdgConfigHome && xdgConfigHome[0] == '/')
        return std::string(xdgConfigHome) + "/sparklenook";
    if (home && home[0] == '/') return std::string(home) + "/.config/sparklenook";
    return "";
}

#if !defined(__EMSCRIPTEN__)
std::unique_ptr<eng::SettingsStorage> settingsStorage(const ProgramOptions& options) {
    std::string folder = options.configDir;
    if (folder.empty() && !options.headless)
        folder = userConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (folder.empty()) return nullptr;
    auto file = std::make_unique<eng::SettingsFile>(folder);
    // A headless run writes on the spot, so that its log is the same on every run; a window
    // writes on a thread of its own, off the frame.
    if (options.headless) return file;
    return std::make_unique<SettingsWriter>(std::move(file));
}
#endif

}  // namespace desktop
