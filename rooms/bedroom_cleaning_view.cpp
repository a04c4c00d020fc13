#include "rooms/bedroom_cleaning_view.h"

#include "rooms/room_kit.h"

eng::Scene* Bedroom_Cleaning_View::createScene() {
    return createScreenScene<Bedroom_Cleaning_View>();
}

Bedroom_Cleaning_View* Bedroom_Cleaning_View::create() {
    return createScreen<Bedroom_Cleaning_View>();
}

Bedroom_Cleaning_View::Bedroom_Cleaning_View() {
    exposeField("touchLock", touchLock);
}

Bedroom_Cleaning_View::~Bedroom_Cleaning_View() = default;

bool Bedroom_Cleaning_View::init() {
    if (!Layer::init()) return false;
    layout = beginRoomSetUp(this);
    background =
        addSprite(this, "bedroom_background.png", layout.centre(), layout.scale(), "background");
    header.build(this, layout, RoomId::Bedroom);
    listenToRoomInput(this);
    return true;
}

bool Bedroom_Cleaning_View::onTouchBegan(const eng::Touch& touch) {
    header.touchBegan(touchPoint(this, touch));
    return true;
}

void Bedroom_Cleaning_View::onTouchMoved(const eng::Touch& /*touch*/) {}

void Bedroom_Cleaning_View::onTouchEnded(const eng::Touch& /*touch*/) {}

void Bedroom_Cleaning_View::onKeyReleased(eng::KeyCode /*key*/) {
    roomKeyReleased(this);
}

void Bedroom_Cleaning_View::Tool_Come_Sound(float /*elapsed*/) {
    playEffectOnce(kToolComeSound);
}

void Bedroom_Cleaning_View::Appreciation_Sound(float /*elapsed*/) {
    playCompliment();
}

void Bedroom_Cleaning_View::Touch_Method(float /*elapsed*/) {
    touchLock = 0;
}

void Bedroom_Cleaning_View::View_Cmplt_Method(float /*elapsed*/) {
    completionParticles = completeRoom(header);
}
