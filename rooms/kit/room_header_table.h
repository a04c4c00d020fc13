#pragma once
// Where each room puts its header buttons; which room its next button opens is the room
// registry's.

#include <cstddef>
#include <iterator>

#include "shell/screen_layout.h"

enum class RoomId { Garden, Bedroom, Kitchen, Bathroom, HandCare };
inline constexpr std::size_t kRoomCount = 5;

// A design point; the offset is in points and is added after the ratios, never scaled.
struct HeaderPoint {
    float x = 0;
    float y = 0;
    float offsetY = 0;

    eng::Vec2 on(const ScreenLayout& layout) const {
        const eng::Vec2 p = layout.at(x, y);
        return {p.x, p.y + offsetY};
    }
};

struct RoomHeaderRow {
    RoomId room;
    HeaderPoint level;
    HeaderPoint more;
    // Where the next button slides at completion, level with the more button.
    HeaderPoint nextDone;
};

// Above the top edge: before completion the next button can be neither seen nor touched.
inline constexpr HeaderPoint kNextButtonWaiting{293, 1200.600464f, 0};

// clang-format off
inline constexpr RoomHeaderRow kRoomHeaders[] = {
    {RoomId::Garden,   {69.408287f, 698.400452f, -20}, {181.182968f, 681.600464f, 13 - 20}, {293, 681.600464f, 13 - 20}},
    // the bedroom's header sits 10 points higher
    {RoomId::Bedroom,  {69.408287f, 698.400452f, -10}, {181.182968f, 681.600464f, 13 - 10}, {293, 681.600464f, 13 - 10}},
    {RoomId::Kitchen,  {69.408287f, 698.400452f, -20}, {181.182968f, 681.600464f, 13 - 20}, {293, 681.600464f, 13 - 20}},
    // the bathroom: its own level-button height and no 13-point lift
    {RoomId::Bathroom, {69.408287f, 685.200439f, -20}, {181.182968f, 681.600464f, -20},     {293, 681.600464f, -20}},
    // hand care: the last room, no next button
    {RoomId::HandCare, {63.999844f, 698.400452f, -10}, {184.788605f, 693.600403f, -10},     {}},
};
// clang-format on
static_assert(std::size(kRoomHeaders) == kRoomCount, "one header row per room");

constexpr bool headerRowsInRoomOrder() {
    for (std::size_t i = 0; i < kRoomCount; ++i)
        if (static_cast<std::size_t>(kRoomHeaders[i].room) != i) return false;
    return true;
}
static_assert(headerRowsInRoomOrder(), "a room's row is found by its id");

inline const RoomHeaderRow& headerRow(RoomId room) {
    return kRoomHeaders[static_cast<std::size_t>(room)];
}
