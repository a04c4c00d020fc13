#include "shell/more_apps.h"

#include "ads/pelmora.h"
#include "shell/launch_settings.h"
#include "shell/parental_gate.h"

void openMoreApps(eng::Node* screen) {
    if (!launchSettings().parentalGate) {
        Pelmora::showMoreApps();
        return;
    }
    Parental_Gate::open(screen, [] { Pelmora::showMoreApps(); });
}
