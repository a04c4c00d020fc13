/*
 * Opens the ad library's list of apps, at once or, when the parental gate is on, from a callback
 * given to the gate.
 */
#include "app/more_apps.h"

#include "ads/pelmora.h"
#include "app/launch_settings.h"
#include "app/parental_gate.h"

void openMoreApps(eng::Node* screen) {
    if (!launchSettings().parentalGate) {
        Pelmora::showMoreApps();
        return;
    }
    Parental_Gate::open(screen, [] { Pelmora::showMoreApps(); });
}
