#pragma once
// Tells the rooms which screens their buttons open: the loading screen and the exit pop-up.
// Launch calls it before the first screen; so does anything that runs a room on its own.

void connectRoomsToScreens();
