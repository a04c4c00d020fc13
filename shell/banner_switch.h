#pragma once
// The two banner arrangements the screens switch between through the ad bridge.

// Hides the rectangle banner, then asks for the top banner.
void switchToTopBanner();

// Hides the top banner, then shows the rectangle banner at the one position the game uses.
void switchToRectangleBanner();
