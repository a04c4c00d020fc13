/*
 * Turns each room's class into a plain row of data, so that one test body can run over all the
 * rooms without naming their types. roomCase takes the class as its template argument and keeps it
 * only inside function pointers; allRooms lists the rows and roomNamed picks one by screen name.
 * The pointers for timed members find their room through the running scene, so they may be called
 * only while that room is on screen.
 */
#pragma once
// The five rooms as the tests see them: what each must show and where its header buttons stand,
// written out by hand rather than read from the game's own table, so a wrong row shows.

#include <ostream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/geometry.h"
#include "engine/scene.h"
#include "rooms/bathroom/bathroom_cleaning_view.h"
#include "rooms/bedroom/bedroom_cleaning_view.h"
#include "rooms/garden/garden_clean_view.h"
#include "rooms/hand/hand_view.h"
#include "rooms/kitchen/kitchen_cleaning_view.h"

// Takes the scene's first child to be the room. The result is null with no running scene, with an
// empty one, or when that child is of another class.
template <typename Room>
Room* runningRoom() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<Room*>(scene->getChildren().front());
}

struct Background {
    std::string name;
    std::string image;
    eng::Vec2 position;
};

struct RoomCase {
    std::string screen;
    // A plain function pointer, which is enough because the room's class is already fixed when the
    // row is made.
    eng::Scene* (*createScene)();
    // The room's timed members, run on the running room.
    void (*viewComplete)();
    void (*appreciation)();
    std::vector<Background> backgrounds;
    eng::Vec2 level;
    eng::Vec2 more;
    int nextLevel;  // 0: no next button
    // Left at zero for the room without a next button, whose nextLevel is 0.
    eng::Vec2 nextDone;
    std::string nextScreen;
    // The touch lock right after set-up: 1 for a room that locks touches until its opening
    // animation is over.
    int openingLock = 0;
};

// Failure messages name the room.
inline void PrintTo(const RoomCase& room, std::ostream* out) {
    *out << room.screen;
}

template <typename Room>
RoomCase roomCase(std::string screen, std::vector<Background> backgrounds, eng::Vec2 level,
                  eng::Vec2 more, int nextLevel, eng::Vec2 nextDone, std::string nextScreen,
                  int openingLock = 0) {
    // The values go in by position, so they must keep the order of RoomCase's fields. The lambdas
    // capture nothing, which is what lets them turn into function pointers; the 0 they pass stands
    // in for the elapsed time.
    return {std::move(screen),
            &Room::createScene,
            [] { runningRoom<Room>()->View_Cmplt_Method(0); },
            [] { runningRoom<Room>()->Appreciation_Sound(0); },
            std::move(backgrounds),
            level,
            more,
            nextLevel,
            nextDone,
            std::move(nextScreen),
            openingLock};
}

inline constexpr eng::Vec2 kCentre{512, 384};
// Has the same x, 293, as nextDone in every row with a next button, so the two places differ only
// in height: 1200.6 here against, say, 674.6 in the garden.
inline constexpr eng::Vec2 kNextWaiting{293, 1200.600464f};

// The rows follow the order of play: each nextScreen is the screen of the row after it, with
// nextLevel running from 2 to 5. The last row ends the chain with 0 and an empty name. A room
// added in between needs the row before it changed too.
inline std::vector<RoomCase> allRooms() {
    return {
        roomCase<Garden_Clean_View>("Garden_Clean_View",
                                    {{"background", "garden_view_bg.png", kCentre},
                                     {"car", "car_bg.png", {255.999908f, 348.000305f}},
                                     {"houseFront", "garden_view_bg_home.png", kCentre}},
                                    {69.408287f, 678.400452f}, {181.182968f, 674.600464f}, 2,
                                    {293, 674.600464f}, "Bedroom_Cleaning_View", 1),
        roomCase<Bedroom_Cleaning_View>("Bedroom_Cleaning_View",
                                        {{"background", "bedroom_background.png", kCentre}},
                                        {69.408287f, 688.400452f}, {181.182968f, 684.600464f}, 3,
                                        {293, 684.600464f}, "Kitchen_Cleaning_View", 1),
        roomCase<Kitchen_Cleaning_View>("Kitchen_Cleaning_View",
                                        {{"background", "kitchen_view_bg.png", kCentre}},
                                        {69.408287f, 678.400452f}, {181.182968f, 674.600464f}, 4,
                                        {293, 674.600464f}, "BathRoom_Cleaning_View"),
        roomCase<BathRoom_Cleaning_View>("BathRoom_Cleaning_View",
                                         {{"background", "bathroom_bg.png", kCentre}},
                                         {69.408287f, 665.200439f}, {181.182968f, 661.600464f}, 5,
                                         {293, 661.600464f}, "Hand_View"),
        roomCase<Hand_View>("Hand_View", {{"background", "hand_view_BG.png", kCentre}},
                            {63.999844f, 688.400452f}, {184.788605f, 683.600403f}, 0, {}, ""),
    };
}

// Returns a copy, since the list lives only as long as the loop. A name that matches no row gives
// an empty one, with a null createScene.
inline RoomCase roomNamed(const std::string& screen) {
    for (RoomCase& room : allRooms())
        if (room.screen == screen) return room;
    return {};
}

// The exit pop-up's answers.
inline constexpr eng::Vec2 kExitYes{900, 600};
inline constexpr eng::Vec2 kExitNo{900, 450};
