/*
 * Holds the rooms as a constant table and answers lookups from it, by id through direct indexing
 * and by level through a search. Compile-time checks tie the table to RoomId, so a missing or
 * misplaced row stops the build.
 */
#include "screens/room_registry.h"

#include <iterator>

#include "rooms/bathroom/bathroom_cleaning_view.h"
#include "rooms/bedroom/bedroom_cleaning_view.h"
#include "rooms/garden/garden_clean_view.h"
#include "rooms/hand/hand_view.h"
#include "rooms/kitchen/kitchen_cleaning_view.h"

namespace {

// One row a room, in room order; the garden is reached only from the room selection.
// clang-format off
constexpr RoomEntry kRooms[] = {
    {RoomId::Garden,   Garden_Clean_View::kScreenName,      &Garden_Clean_View::createScene,      "ls_garden_view_bg.png",   "gardenPicture",   {174.873093f, 560.000366f}, 0, RoomId::Bedroom},
    {RoomId::Bedroom,  Bedroom_Cleaning_View::kScreenName,  &Bedroom_Cleaning_View::createScene,  "ls_room_view_bg.png",     "bedroomPicture",  {857.239624f, 560.000366f}, 2, RoomId::Kitchen},
    {RoomId::Kitchen,  Kitchen_Cleaning_View::kScreenName,  &Kitchen_Cleaning_View::createScene,  "ls_kitchen_view_bg.png",  "kitchenPicture",  {174.873093f, 182.400208f}, 3, RoomId::Bathroom},
    {RoomId::Bathroom, BathRoom_Cleaning_View::kScreenName, &BathRoom_Cleaning_View::createScene, "ls_bathroom_view_bg.png", "bathroomPicture", {857.239624f, 182.400208f}, 4, RoomId::HandCare},
    {RoomId::HandCare, Hand_View::kScreenName,              &Hand_View::createScene,              "ls_hand_view_bg.png",     "handPicture",     {513.802795f, 357.600281f}, 5, std::nullopt},
};
// clang-format on
static_assert(std::size(kRooms) == kRoomCount, "one row per room");

// Evaluated by the compiler: swapping two rows makes it false.
constexpr bool rowsInRoomOrder() {
    for (std::size_t i = 0; i < kRoomCount; ++i)
        if (static_cast<std::size_t>(kRooms[i].room) != i) return false;
    return true;
}
static_assert(rowsInRoomOrder(), "a room's row is found by its id");

}  // namespace

std::span<const RoomEntry> registeredRooms() {
    return kRooms;
}

// Indexes without a range check, so the id must be one of the table's rooms.
const RoomEntry& roomEntry(RoomId room) {
    return kRooms[static_cast<std::size_t>(room)];
}

const RoomEntry* roomForLevel(int whichLevel) {
    // The garden's row holds 0 as its level, so without this line a level of 0 would open the
    // garden.
    if (whichLevel == 0) return nullptr;
    for (const RoomEntry& entry : kRooms)
        if (entry.whichLevel == whichLevel) return &entry;
    return nullptr;
}

// Garden leads to Bedroom, whose level is 2, so it gives 2; HandCare has no next room and gives 0.
int nextLevelOf(RoomId room) {
    const std::optional<RoomId> next = roomEntry(room).next;
    return next ? roomEntry(*next).whichLevel : 0;
}
