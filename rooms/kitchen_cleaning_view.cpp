#include "rooms/kitchen_cleaning_view.h"

#include "rooms/room_kit.h"

eng::Scene* Kitchen_Cleaning_View::createScene() {
    return createScreenScene<Kitchen_Cleaning_View>();
}

Kitchen_Cleaning_View* Kitchen_Cleaning_View::create() {
    return createScreen<Kitchen_Cleaning_View>();
}

Kitchen_Cleaning_View::Kitchen_Cleaning_View() {
    exposeField("touchLock", touchLock);
}

Kitchen_Cleaning_View::~Kitchen_Cleaning_View() = default;

bool Kitchen_Cleaning_View::init() {
    if (!Layer::init()) return false;
    layout = beginRoomSetUp(this);
    background =
        addSprite(this, "kitchen_view_bg.png", layout.centre(), layout.scale(), "background");
    header.build(this, layout, RoomId::Kitchen);
    listenToRoomInput(this);
    return true;
}

bool Kitchen_Cleaning_View::onTouchBegan(const eng::Touch& touch) {
    header.touchBegan(touchPoint(this, touch));
    return true;
}

void Kitchen_Cleaning_View::onTouchMoved(const eng::Touch& /*touch*/) {}

void Kitchen_Cleaning_View::onTouchEnded(const eng::Touch& /*touch*/) {}

void Kitchen_Cleaning_View::onKeyReleased(eng::KeyCode /*key*/) {
    roomKeyReleased(this);
}

void Kitchen_Cleaning_View::Tool_Come_Sound(float /*elapsed*/) {
    playEffectOnce(kToolComeSound);
}

void Kitchen_Cleaning_View::Appreciation_Sound(float /*elapsed*/) {
    playCompliment();
}

void Kitchen_Cleaning_View::Touch_Method(float /*elapsed*/) {
    touchLock = 0;
}

void Kitchen_Cleaning_View::View_Cmplt_Method(float /*elapsed*/) {
    completionParticles = completeRoom(header);
}
