/*
 * Sets up the kitchen as a Room under its own id, with one background picture. init() stops when
 * beginRoom() fails, so finishRoom() only ever follows a start that succeeded.
 */
#include "rooms/kitchen_cleaning_view.h"

#include "rooms/room_kit.h"

eng::Scene* Kitchen_Cleaning_View::createScene() {
    return createScreenScene<Kitchen_Cleaning_View>();
}

Kitchen_Cleaning_View* Kitchen_Cleaning_View::create() {
    return createScreen<Kitchen_Cleaning_View>();
}

Kitchen_Cleaning_View::Kitchen_Cleaning_View() : Room(RoomId::Kitchen) {}

Kitchen_Cleaning_View::~Kitchen_Cleaning_View() = default;

bool Kitchen_Cleaning_View::init() {
    if (!beginRoom({{"kitchen_view_bg.png"}})) return false;
    return finishRoom();
}

void Kitchen_Cleaning_View::touchBegan(eng::Vec2 /*point*/) {}

void Kitchen_Cleaning_View::touchMoved(eng::Vec2 /*point*/) {}

void Kitchen_Cleaning_View::touchEnded(eng::Vec2 /*point*/) {}
