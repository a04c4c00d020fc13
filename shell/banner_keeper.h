#pragma once
// The first things the title screen, the room selection screen and every room do in their set-up.

#include "engine/layer.h"

// Runs the banner keeper on `layer` now and then every second for as long as the layer lives.
void startBannerKeeper(eng::Layer* layer);

// The banner keeper, then the top banner in place of the rectangle banner.
void startBannerScreen(eng::Layer* layer);
