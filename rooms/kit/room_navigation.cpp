/*
 * Keeps one shared copy of the links; each set replaces it whole.
 */
#include "rooms/kit/room_navigation.h"

namespace {

RoomNavigation navigation;

}  // namespace

void setRoomNavigation(const RoomNavigation& given) {
    navigation = given;
}

const RoomNavigation& roomNavigation() {
    return navigation;
}
