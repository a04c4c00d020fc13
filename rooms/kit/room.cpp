/*
 * Carries the set-up, input path and timed steps that rooms share. beginRoom() fixes the layout
 * and builds the backdrops and header; finishRoom() then attaches the listeners. A new touch
 * becomes a point that goes to the header first, and to the derived room only while touchLock is
 * 0. Touch_Method() clears that lock, and View_Cmplt_Method() hands the header over to the
 * completion.
 */
#include "rooms/kit/room.h"

#include "rooms/kit/exit_popup_opener.h"
#include "rooms/kit/room_actions.h"
#include "rooms/kit/room_completion.h"
#include "rooms/kit/room_setup.h"
#include "rooms/kit/room_sounds.h"
#include "shell/node_helpers.h"
#include "shell/touch_point.h"

Room::Room(RoomId room) : roomId(room) {
    exposeField("touchLock", touchLock);
}

Room::~Room() = default;

bool Room::beginRoom(std::initializer_list<Backdrop> backdrops) {
    if (!Layer::init()) return false;
    // Must come before the backdrops and header, since at(), s() and centre() all read this
    // layout.
    layout = beginRoomSetUp(this);
    for (const Backdrop& backdrop : backdrops) {
        const eng::Vec2 where = backdrop.at ? at(*backdrop.at) : layout.centre();
        eng::Sprite* sprite = addSprite(this, backdrop.file, where, s(), backdrop.name);
        if (!background) background = sprite;
    }
    header.build(this, layout, roomId);
    return true;
}

bool Room::finishRoom() {
    listenToRoomInput(this);
    return true;
}

bool Room::onTouchBegan(const eng::Touch& touch) {
    const eng::Vec2 point = touchPoint(this, touch);
    header.touchBegan(point);
    if (touchLock == 0) touchBegan(point);
    return true;
}

void Room::onTouchMoved(const eng::Touch& touch) {
    // The lock is not tested: a room may lock touches when a piece is picked up, and that drag
    // still needs its moves and its end.
    touchMoved(touchPoint(this, touch));
}

void Room::onTouchEnded(const eng::Touch& touch) {
    touchEnded(touchPoint(this, touch));
}

void Room::onKeyReleased(eng::KeyCode /*key*/) {
    roomKeyReleased(this);
}

void Room::Tool_Come_Sound(float /*elapsed*/) {
    playEffectOnce(kToolComeSound);
}

void Room::arrive(eng::Node* tool, const ToolArrival& arrival) {
    auto move = eng::MoveTo::create(arrival.seconds, at(arrival.to));
    tool->runAction(after(arrival.wait, arrival.glide == ToolGlide::BackOut
                                            ? eng::EaseBackOut(std::move(move))
                                            : eng::EaseBackInOut(std::move(move))));
    // Scheduled apart from the slide, so the swoosh follows its own timing and not `arrival.wait`.
    scheduleRepeated(
        *this, [this](float elapsed) { Tool_Come_Sound(elapsed); }, "Tool_Come_Sound",
        arrival.swoosh);
}

void Room::Appreciation_Sound(float /*elapsed*/) {
    playCompliment();
}

void Room::Touch_Method(float /*elapsed*/) {
    touchLock = 0;
}

void Room::View_Cmplt_Method(float /*elapsed*/) {
    completionParticles = completeRoom(header);
}

eng::ParticleSystem* Room::burst(const char* file, eng::Vec2 where) {
    return addParticles(this, file, where, s(), file);
}

void Room::exposeSoundId(std::string name, const unsigned& id) {
    // The dump reads int fields; the id's signed counterpart may alias it.
    exposeField(std::move(name), reinterpret_cast<const int&>(id));
}
