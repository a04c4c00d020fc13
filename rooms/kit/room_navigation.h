#pragma once
// Where a room's buttons lead, without the rooms naming a screen: the screens fill this in when
// the game starts (connectRoomsToScreens). Until then a room has no next button and no exit
// pop-up can be made.

#include "engine/layer.h"
#include "engine/scene.h"

enum class RoomId;

struct RoomNavigation {
    // What the room's next button sets Which_Level to; 0 when it has none.
    int (*nextLevel)(RoomId room) = nullptr;
    // The screen between two rooms, which opens the room Which_Level names.
    eng::Scene* (*loadingScene)() = nullptr;
    // The exit question, set up and ready to be added over the room; nullptr when it cannot be
    // made.
    eng::Layer* (*exitPopup)() = nullptr;
};

void setRoomNavigation(const RoomNavigation& navigation);
const RoomNavigation& roomNavigation();
