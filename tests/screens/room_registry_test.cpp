// The room registry against the rooms themselves: each row's scene is that room, the next
// buttons chain the rooms in play order, and the loading screen's values open only them.

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "screens/room_registry.h"
#include "shell/app_globals.h"

namespace {

class RoomRegistryTest : public GameTest {};

TEST_F(RoomRegistryTest, EachRowMakesTheRoomItNames) {
    for (const RoomEntry& room : registeredRooms()) {
        freshDirector();
        start(room.createScene());
        EXPECT_EQ(screenName(), room.screen);
        EXPECT_EQ(&roomEntry(room.room), &room);
    }
}

TEST_F(RoomRegistryTest, NextButtonsChainTheRoomsFromTheGardenToHandCare) {
    std::vector<std::string> chain;
    for (const RoomEntry* room = &roomEntry(RoomId::Garden); room;
         room = roomForLevel(nextLevelOf(room->room)))
        chain.push_back(room->screen);
    EXPECT_EQ(chain, (std::vector<std::string>{"Garden_Clean_View", "Bedroom_Cleaning_View",
                                               "Kitchen_Cleaning_View", "BathRoom_Cleaning_View",
                                               "Hand_View"}));
    EXPECT_EQ(nextLevelOf(RoomId::Garden), 2);
    EXPECT_EQ(nextLevelOf(RoomId::Bathroom), 5);
    EXPECT_EQ(nextLevelOf(RoomId::HandCare), 0);
}

TEST_F(RoomRegistryTest, OnlyTwoToFiveOpenARoomThroughTheLoadingScreen) {
    for (int level : {-1, 0, 1, 6, 1000}) EXPECT_EQ(roomForLevel(level), nullptr) << level;
    for (int level = 2; level <= 5; ++level) {
        ASSERT_NE(roomForLevel(level), nullptr) << level;
        EXPECT_EQ(roomForLevel(level)->whichLevel, level);
    }
}

}  // namespace
