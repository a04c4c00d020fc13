#pragma once
// The one table of the five rooms: the screen each is, how its scene is made, its picture on the
// room selection, the Which_Level value that the loading screen opens it by, and the room its
// next button leads to. The room selection, the loading screen and the header read it.

#include <optional>
#include <span>

#include "engine/geometry.h"
#include "engine/scene.h"
#include "rooms/kit/room_header_table.h"

struct RoomEntry {
    RoomId room;
    const char* screen;  // the room's class, as the scene dump names it
    eng::Scene* (*createScene)();
    const char* picture;      // on the room selection, at 0.9 x s
    const char* pictureNode;  // that picture's node name there
    eng::Vec2 pictureAt;      // design units
    int whichLevel;           // 0: the loading screen never opens it
    std::optional<RoomId> next;
};

// In room order: garden, bedroom, kitchen, bathroom, hand care.
std::span<const RoomEntry> registeredRooms();
const RoomEntry& roomEntry(RoomId room);
// The room the loading screen opens for `whichLevel`, if any.
const RoomEntry* roomForLevel(int whichLevel);
// What the room's next button sets Which_Level to; 0 when it has none.
int nextLevelOf(RoomId room);
