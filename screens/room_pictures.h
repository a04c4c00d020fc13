#pragma once
// The pictures of each room: those its first frame shows, and every other one it has when it
// is set up (hidden pop-ups, tools waiting off the canvas). Read off the rooms themselves at
// build time (room_pictures_table), so a screen that leads to a room can have them decoded
// ahead.

#include <span>

#include "rooms/kit/room_header_table.h"

struct RoomPictures {
    std::span<const char* const> first;
    std::span<const char* const> later;
};

RoomPictures roomPictures(RoomId room);

// Has the room's pictures decoded ahead, those of its first frame first, the rest too when
// `whole`; they stay decoded until the screen after the next.
void decodeRoomAhead(RoomId room, bool whole);
