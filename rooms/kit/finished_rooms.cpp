/*
 * Stores finished rooms as words in one settings list, turning each RoomId into its word first.
 */
#include "rooms/kit/finished_rooms.h"

#include "engine/settings.h"

namespace {

constexpr std::string_view kFinished = "finished";

// In room order; stored words, so never renamed.
constexpr std::string_view kNames[] = {"garden", "bedroom", "kitchen", "bathroom", "hand"};
// The enum value is the index, so a new room needs its word here; this checks the count, not the
// order.
static_assert(std::size(kNames) == kRoomCount);

}  // namespace

std::string_view finishedName(RoomId room) {
    return kNames[static_cast<std::size_t>(room)];
}

void rememberFinished(RoomId room) {
    eng::Settings::instance().addName(kFinished, finishedName(room));
}

bool isFinished(RoomId room) {
    return eng::Settings::instance().hasName(kFinished, finishedName(room));
}

void forgetFinishedRooms() {
    eng::Settings::instance().clearNames(kFinished);
}
