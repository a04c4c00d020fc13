/*
 * Places the header buttons and answers touches on them. build() must run first, as it stores the
 * room, layout, id and table row the other methods read. The next button is made only when a next
 * level exists, so its users test for null; it waits above the canvas until slideNextIn().
 */
#include "rooms/kit/room_header.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/easing.h"
#include "rooms/kit/exit_popup_opener.h"
#include "rooms/kit/room_navigation.h"
#include "rooms/kit/room_sounds.h"
#include "shell/app_globals.h"
#include "shell/more_apps.h"
#include "shell/node_helpers.h"
#include "shell/pulse.h"

namespace {

// 0 means no next level, and is also the answer when no lookup function is registered.
int nextLevel(RoomId room) {
    const auto next = roomNavigation().nextLevel;
    return next ? next(room) : 0;
}

}  // namespace

void RoomHeader::build(eng::Layer* owner, const ScreenLayout& screen, RoomId id) {
    room = owner;
    layout = screen;
    roomId = id;
    row = &headerRow(id);
    const float s = layout.scale();
    levelButton = addSprite(room, "level_button.png", row->level.on(layout), s, "levelButton");
    moreButton = addSprite(room, "more_button.png", row->more.on(layout), s, "moreButton");
    moreButton->runAction(makePulse(s));
    if (nextLevel(id) == 0) return;
    nextButton = addSprite(room, "next_button.png", kNextButtonWaiting.on(layout), s, "nextButton");
    nextButton->runAction(makePulse(s));
}

void RoomHeader::raiseAbove(const eng::Node* popup) const {
    const int above = popup->getLocalZOrder() + 1;
    levelButton->setLocalZOrder(above);
    moreButton->setLocalZOrder(above);
}

void RoomHeader::touchBegan(eng::Vec2 point) const {
    if (nextButton && nextButton->getBoundingBox().containsPoint(point)) {
        // A looping tool sound must not follow the child into the loading screen.
        eng::AudioEngine::instance().stopAllEffects();
        // Played after the stop, which would otherwise silence it too.
        playEffectOnce(kButtonTouchSound);
        Which_Level = nextLevel(roomId);
        if (auto loading = roomNavigation().loadingScene)
            eng::Director::instance().replaceScene(loading());
    }
    if (levelButton->getBoundingBox().containsPoint(point)) {
        playEffectOnce(kButtonTouchSound);
        // The touch sound plays either way; only the opening depends on open_check.
        if (open_check == 0) openExitPopup(room);
    }
    if (moreButton->getBoundingBox().containsPoint(point)) {
        playEffectOnce(kButtonTouchSound);
        openMoreApps(room);
    }
}

void RoomHeader::slideNextIn() const {
    if (!nextButton) return;
    // In the garden the button goes from design y 1200.6 to 681.6, less 7 points (13 - 20) added
    // after scaling.
    nextButton->runAction(eng::EaseBackInOut(eng::MoveTo::create(0.5f, row->nextDone.on(layout))));
}
