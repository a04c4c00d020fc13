/*
 * Sets the bedroom up from a single backdrop, between beginRoom and finishRoom, and ignores every
 * touch. If beginRoom fails, init returns false at once and finishRoom is not run.
 */
#include "rooms/bedroom_cleaning_view.h"

#include "rooms/room_kit.h"

eng::Scene* Bedroom_Cleaning_View::createScene() {
    return createScreenScene<Bedroom_Cleaning_View>();
}

Bedroom_Cleaning_View* Bedroom_Cleaning_View::create() {
    return createScreen<Bedroom_Cleaning_View>();
}

Bedroom_Cleaning_View::Bedroom_Cleaning_View() : Room(RoomId::Bedroom) {}

Bedroom_Cleaning_View::~Bedroom_Cleaning_View() = default;

bool Bedroom_Cleaning_View::init() {
    if (!beginRoom({{"bedroom_background.png"}})) return false;
    return finishRoom();
}

void Bedroom_Cleaning_View::touchBegan(eng::Vec2 /*point*/) {}

void Bedroom_Cleaning_View::touchMoved(eng::Vec2 /*point*/) {}

void Bedroom_Cleaning_View::touchEnded(eng::Vec2 /*point*/) {}
