#include "rooms/hand_view.h"

#include "rooms/room_kit.h"

eng::Scene* Hand_View::createScene() {
    return createScreenScene<Hand_View>();
}

Hand_View* Hand_View::create() {
    return createScreen<Hand_View>();
}

Hand_View::Hand_View() {
    exposeField("touchLock", touchLock);
}

Hand_View::~Hand_View() = default;

bool Hand_View::init() {
    if (!Layer::init()) return false;
    layout = beginRoomSetUp(this);
    background = addSprite(this, "hand_view_BG.png", layout.centre(), layout.scale(), "background");
    header.build(this, layout, RoomId::HandCare);
    listenToRoomInput(this);
    return true;
}

bool Hand_View::onTouchBegan(const eng::Touch& touch) {
    header.touchBegan(touchPoint(this, touch));
    return true;
}

void Hand_View::onTouchMoved(const eng::Touch& /*touch*/) {}

void Hand_View::onTouchEnded(const eng::Touch& /*touch*/) {}

void Hand_View::onKeyReleased(eng::KeyCode /*key*/) {
    roomKeyReleased(this);
}

void Hand_View::Tool_Come_Sound(float /*elapsed*/) {
    playEffectOnce(kToolComeSound);
}

void Hand_View::Appreciation_Sound(float /*elapsed*/) {
    playCompliment();
}

void Hand_View::Touch_Method(float /*elapsed*/) {
    touchLock = 0;
}

void Hand_View::View_Cmplt_Method(float /*elapsed*/) {
    completionParticles = completeRoom(header);
}
