/*
 * Puts the leave question over a frozen room, taking the pop-up from the maker held in
 * roomNavigation, so nothing here depends on the pop-up's class.
 */
#include "rooms/kit/exit_popup_opener.h"

#include "engine/audio.h"
#include "engine/director.h"
#include "rooms/kit/room_navigation.h"
#include "shell/app_globals.h"

namespace {
constexpr int kExitPopupZ = 100;
}  // namespace

void openExitPopup(eng::Layer* room) {
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    eng::Director& director = eng::Director::instance();
    audio.pauseAllEffects();
    audio.pauseBackgroundMusic();
    director.pause();
    auto makePopup = roomNavigation().exitPopup;
    // An unset maker and a maker that returns null both lead to the undo below, which runs in
    // reverse order.
    eng::Layer* popup = makePopup ? makePopup() : nullptr;
    if (!popup) {
        director.resume();
        audio.resumeBackgroundMusic();
        audio.resumeAllEffects();
        return;
    }
    room->addChild(popup, kExitPopupZ, "exitPopup");
}

void roomKeyReleased(eng::Layer* room) {
    if (open_check == 0) openExitPopup(room);
}
