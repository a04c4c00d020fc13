#pragma once
// Where a run remembers its settings: --config-dir when given; otherwise a window uses the
// user's config folder (the browser's storage on the web) and a headless run nothing, so that
// tests never touch a real home. Never beside the program.

#include <memory>
#include <string>

#include "app/desktop/program_options.h"
#include "engine/settings.h"

namespace desktop {

// Null when the run remembers nothing.
std::unique_ptr<eng::SettingsStorage> settingsStorage(const ProgramOptions& options);

// $XDG_CONFIG_HOME/sparklenook when that is an absolute path, else $HOME/.config/sparklenook;
// empty when neither is known.
std::string userConfigFolder(const char* xdgConfigHome, const char* home);

}  // namespace desktop
