#pragma once
// What follows the last room's own completion: the whole game is done, and it stays celebrated
// until the child leaves by the level button.

#include "rooms/kit/room_header.h"

// Adds, on top of the room's own nodes: slowly turning golden rays, a big trophy that pops in
// with a fanfare and a spoken "Hooray! You did it!", twinkles round it that keep coming, and a
// hint at the level button, which pulses from now on to invite another round.
void celebrateGameEnd(const RoomHeader& header);
