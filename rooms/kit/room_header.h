#pragma once
// The level, more and next buttons every room carries at its top left.

#include "engine/layer.h"
#include "engine/sprite.h"
#include "rooms/kit/room_header_table.h"
#include "shell/screen_layout.h"

struct RoomHeader {
    eng::Sprite* levelButton = nullptr;
    eng::Sprite* moreButton = nullptr;
    eng::Sprite* nextButton = nullptr;  // none in hand care
    eng::Layer* room = nullptr;
    const RoomHeaderRow* row = nullptr;
    RoomId roomId = RoomId::Garden;
    ScreenLayout layout;

    // Adds the buttons to `room` in the order level, more, next (right after the backgrounds and
    // before the room's own nodes); the more and next buttons pulse for ever.
    void build(eng::Layer* room, const ScreenLayout& layout, RoomId id);

    // The first thing a room's touch-began handler does, whatever its touch lock: each button
    // whose box holds `point` acts, and none of them ends the handler.
    void touchBegan(eng::Vec2 point) const;

    // Completion: the next button slides in beside the more button, still pulsing.
    void slideNextIn() const;

    // The level and more buttons are drawn above `popup` (and what shares its depth) from now
    // on.
    void raiseAbove(const eng::Node* popup) const;
};
