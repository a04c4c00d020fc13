#pragma once
// Which rooms a child has finished, remembered between launches, for the stars on the room
// selection; a grown-up can clear them.

#include <string_view>

#include "rooms/kit/room_header_table.h"

// The room's word in the settings' "finished" list.
std::string_view finishedName(RoomId room);

void rememberFinished(RoomId room);
bool isFinished(RoomId room);
void forgetFinishedRooms();
