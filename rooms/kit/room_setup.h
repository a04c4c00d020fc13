#pragma once
// The steps every room's set-up shares, before and after its own nodes.

#include "engine/layer.h"
#include "shell/screen_layout.h"
#include "shell/screen_listeners.h"

// Right after the base layer is set up: the banner keeper, the top banner instead of a
// rectangle one, and the layout the room keeps.
ScreenLayout beginRoomSetUp(eng::Layer* room);

// Last: the key listener, then the single-touch listener. A cancelled touch reaches no handler,
// so a tool in hand stays where the finger left it until a later touch ends.
template <typename Room>
void listenToRoomInput(Room* room) {
    listenForKeys(room);
    listenForTouches(room);
}
