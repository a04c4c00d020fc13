#include "rooms/kit/room_setup.h"

#include "app/banner_keeper.h"
#include "app/banner_switch.h"

ScreenLayout beginRoomSetUp(eng::Layer* room) {
    startBannerKeeper(room);
    switchToTopBanner();
    return ScreenLayout::read();
}
