#pragma once
// The one way from a more button to the ad service's more-apps page: behind the grown-ups' gate,
// unless the host guards it with a gate of its own (LaunchSettings).

#include "engine/node.h"

// `screen` is where the gate opens: the screen layer the button belongs to, or the pop-up.
void openMoreApps(eng::Node* screen);
