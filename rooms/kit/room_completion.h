#pragma once
// What every room does when its last task is done.

#include "engine/particle_system.h"
#include "rooms/kit/room_header.h"

// The body of View_Cmplt_Method: the room remembered as finished, the cheer, the celebration
// particles over the whole canvas (returned for the room to keep) and the next button sliding in.
eng::ParticleSystem* completeRoom(const RoomHeader& header);
