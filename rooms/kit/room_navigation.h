#pragma once
// Where a room's buttons lead, without the rooms naming a screen: the screens fill this in when
// the game starts (connectRoomsToScreens). Until then the next button leads nowhere and no exit
// pop-up can be made.

#include "engine/layer.h"
#include "engine/scene.h"

struct RoomNavigation {
    // The screen between two rooms, which opens the room Which_Level names.
    eng::Scene* (*loadingScene)() = nullptr;
    // The exit question, set up and ready to be added over the room; nullptr when it cannot be
    // made.
    eng::Layer* (*exitPopup)() = nullptr;
};

void setRoomNavigation(const RoomNavigation& navigation);
const RoomNavigation& roomNavigation();
