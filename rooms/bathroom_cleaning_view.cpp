#include "rooms/bathroom_cleaning_view.h"

#include "rooms/room_kit.h"

eng::Scene* BathRoom_Cleaning_View::createScene() {
    return createScreenScene<BathRoom_Cleaning_View>();
}

BathRoom_Cleaning_View* BathRoom_Cleaning_View::create() {
    return createScreen<BathRoom_Cleaning_View>();
}

BathRoom_Cleaning_View::BathRoom_Cleaning_View() {
    exposeField("touchLock", touchLock);
}

BathRoom_Cleaning_View::~BathRoom_Cleaning_View() = default;

bool BathRoom_Cleaning_View::init() {
    if (!Layer::init()) return false;
    layout = beginRoomSetUp(this);
    background = addSprite(this, "bathroom_bg.png", layout.centre(), layout.scale(), "background");
    header.build(this, layout, RoomId::Bathroom);
    listenToRoomInput(this);
    return true;
}

bool BathRoom_Cleaning_View::onTouchBegan(const eng::Touch& touch) {
    header.touchBegan(touchPoint(this, touch));
    return true;
}

void BathRoom_Cleaning_View::onTouchMoved(const eng::Touch& /*touch*/) {}

void BathRoom_Cleaning_View::onTouchEnded(const eng::Touch& /*touch*/) {}

void BathRoom_Cleaning_View::onKeyReleased(eng::KeyCode /*key*/) {
    roomKeyReleased(this);
}

void BathRoom_Cleaning_View::Tool_Come_Sound(float /*elapsed*/) {
    playEffectOnce(kToolComeSound);
}

void BathRoom_Cleaning_View::Appreciation_Sound(float /*elapsed*/) {
    playCompliment();
}

void BathRoom_Cleaning_View::Touch_Method(float /*elapsed*/) {
    touchLock = 0;
}

void BathRoom_Cleaning_View::View_Cmplt_Method(float /*elapsed*/) {
    completionParticles = completeRoom(header);
}

void BathRoom_Cleaning_View::Popup_Close_Sound(float /*elapsed*/) {
    playEffectOnce(kPopupCloseSound);
}
