#pragma once
// How a room asks whether the child wants to leave.

#include "engine/layer.h"

// Freezes the room (effects, music, then the loop) and adds an exit pop-up over it at z-order
// 100; the pop-up's Yes and No undo the freeze. If no pop-up can be made the freeze is undone at
// once, since nothing else would ever lift it.
void openExitPopup(eng::Layer* room);

// The room's key-released handler, whatever the key: a pop-up unless one is already open.
void roomKeyReleased(eng::Layer* room);
