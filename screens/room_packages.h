#pragma once
// Whether a room's pictures and sounds are at hand. A native build has every room on disk; a
// browser fetches each room as a package of its own, and a room it is asked for goes first.

#include "rooms/kit/room_header_table.h"

enum class RoomPackage {
    Ready,
    Fetching,
    Failed,  // the last try failed; the host tries again by itself
};

// The host's answer for `room`; `wanted` when a child is waiting for it.
using RoomPackageSource = RoomPackage (*)(RoomId room, bool wanted);

// Null (the default) when every room is always ready.
void setRoomPackageSource(RoomPackageSource source);
RoomPackage roomPackage(RoomId room, bool wanted);
