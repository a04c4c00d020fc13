/*
 * Keeps one process-wide settings object, built with its defaults on first use by either function.
 */
#include "shell/launch_settings.h"

namespace {
LaunchSettings& current() {
    static LaunchSettings settings;
    return settings;
}
}  // namespace

const LaunchSettings& launchSettings() {
    return current();
}

void setLaunchSettings(const LaunchSettings& settings) {
    current() = settings;
}
