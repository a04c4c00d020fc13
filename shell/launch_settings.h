#pragma once
// What a host may change of the game's defaults before its native entry runs; kept for the
// whole process.

struct LaunchSettings {
    // False when the host guards the ways out of the game with a grown-ups' gate of its own:
    // the more buttons then call the ad service's more-apps page directly.
    bool parentalGate = true;
};

const LaunchSettings& launchSettings();
void setLaunchSettings(const LaunchSettings& settings);
