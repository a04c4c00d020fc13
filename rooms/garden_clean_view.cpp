/*
 * Sets the garden room up from three pictures through the shared Room steps: init lays them down
 * with beginRoom, gives up with false if that fails, and otherwise leaves the result to
 * finishRoom.
 */
#include "rooms/garden_clean_view.h"

#include "rooms/room_kit.h"

eng::Scene* Garden_Clean_View::createScene() {
    return createScreenScene<Garden_Clean_View>();
}

Garden_Clean_View* Garden_Clean_View::create() {
    return createScreen<Garden_Clean_View>();
}

Garden_Clean_View::Garden_Clean_View() : Room(RoomId::Garden) {}

Garden_Clean_View::~Garden_Clean_View() = default;

// The house front is drawn over the car.
bool Garden_Clean_View::init() {
    // Only the car is given a place of its own here.
    if (!beginRoom({{"garden_view_bg.png"},
                    {"car_bg.png", "car", eng::Vec2{255.999908f, 348.000305f}},
                    {"garden_view_bg_home.png", "houseFront"}}))
        return false;
    return finishRoom();
}

void Garden_Clean_View::touchBegan(eng::Vec2 /*point*/) {}

void Garden_Clean_View::touchMoved(eng::Vec2 /*point*/) {}

void Garden_Clean_View::touchEnded(eng::Vec2 /*point*/) {}
