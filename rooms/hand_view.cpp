/*
 * Sets up the hand room with only its background between beginRoom and finishRoom; the three touch
 * handlers take their touches and do nothing with them.
 */
#include "rooms/hand_view.h"

#include "rooms/room_kit.h"

eng::Scene* Hand_View::createScene() {
    return createScreenScene<Hand_View>();
}

Hand_View* Hand_View::create() {
    return createScreen<Hand_View>();
}

Hand_View::Hand_View() : Room(RoomId::HandCare) {}

Hand_View::~Hand_View() = default;

bool Hand_View::init() {
    if (!beginRoom({{"hand_view_BG.png"}})) return false;
    return finishRoom();
}

void Hand_View::touchBegan(eng::Vec2 /*point*/) {}

void Hand_View::touchMoved(eng::Vec2 /*point*/) {}

void Hand_View::touchEnded(eng::Vec2 /*point*/) {}
