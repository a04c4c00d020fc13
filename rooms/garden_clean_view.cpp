#include "rooms/garden_clean_view.h"

#include "rooms/room_kit.h"

eng::Scene* Garden_Clean_View::createScene() {
    return createScreenScene<Garden_Clean_View>();
}

Garden_Clean_View* Garden_Clean_View::create() {
    return createScreen<Garden_Clean_View>();
}

Garden_Clean_View::Garden_Clean_View() {
    exposeField("touchLock", touchLock);
}

Garden_Clean_View::~Garden_Clean_View() = default;

bool Garden_Clean_View::init() {
    if (!Layer::init()) return false;
    layout = beginRoomSetUp(this);
    const float s = layout.scale();
    background = addSprite(this, "garden_view_bg.png", layout.centre(), s, "background");
    car = addSprite(this, "car_bg.png", layout.at(255.999908f, 348.000305f), s, "car");
    houseFront = addSprite(this, "garden_view_bg_home.png", layout.centre(), s, "houseFront");
    header.build(this, layout, RoomId::Garden);
    listenToRoomInput(this);
    return true;
}

bool Garden_Clean_View::onTouchBegan(const eng::Touch& touch) {
    header.touchBegan(touchPoint(this, touch));
    return true;
}

void Garden_Clean_View::onTouchMoved(const eng::Touch& /*touch*/) {}

void Garden_Clean_View::onTouchEnded(const eng::Touch& /*touch*/) {}

void Garden_Clean_View::onKeyReleased(eng::KeyCode /*key*/) {
    roomKeyReleased(this);
}

void Garden_Clean_View::Tool_Come_Sound(float /*elapsed*/) {
    playEffectOnce(kToolComeSound);
}

void Garden_Clean_View::Appreciation_Sound(float /*elapsed*/) {
    playCompliment();
}

void Garden_Clean_View::Touch_Method(float /*elapsed*/) {
    touchLock = 0;
}

void Garden_Clean_View::View_Cmplt_Method(float /*elapsed*/) {
    completionParticles = completeRoom(header);
}
