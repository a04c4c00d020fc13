/*
 * Sends a call through the gate or straight on, reading the launch settings at each call rather
 * than once.
 */
#include "shell/more_apps.h"

#include <utility>

#include "ads/pelmora.h"
#include "shell/launch_settings.h"
#include "shell/parental_gate.h"

void openMoreApps(eng::Node* screen) {
    openBehindGate(screen, [] { Pelmora::showMoreApps(); });
}

void openBehindGate(eng::Node* screen, std::function<void()> then) {
    if (!launchSettings().parentalGate) {
        then();
        return;
    }
    Parental_Gate::open(screen, std::move(then));
}
