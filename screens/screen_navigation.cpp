/*
 * Registers three callbacks in one call. Nothing is created here: the loading scene and the pop-up
 * are made when their callbacks are called.
 */
#include "screens/screen_navigation.h"

#include "rooms/kit/room_navigation.h"
#include "screens/exit_popup_ad_view.h"
#include "screens/loading_ad.h"
#include "screens/room_registry.h"

void connectRoomsToScreens() {
    setRoomNavigation({.nextLevel = &nextLevelOf,
                       .loadingScene = &Loading_AD::createScene,
                       .exitPopup = [] {
                           return static_cast<eng::Layer*>(Exit_PopUp_Ad_View::create());
                       }});
}
