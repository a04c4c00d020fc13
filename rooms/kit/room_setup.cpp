/*
 * The layout is read last, after both banner calls, and returned.
 */
#include "rooms/kit/room_setup.h"

#include "shell/banner_keeper.h"
#include "shell/banner_switch.h"

ScreenLayout beginRoomSetUp(eng::Layer* room) {
    startBannerKeeper(room);
    switchToTopBanner();
    return ScreenLayout::read();
}
