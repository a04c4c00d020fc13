/*
 * Sets up the garden and passes each touch to its tasks: the car wash, the flower pot, the litter
 * and the slide puzzle. A press may open a pop-up or pick something up, moves drag what is held,
 * and lifting the finger lets it go. Steps that need time lock touches and schedule Touch_Method
 * for when they end. The helpers lower down open and close pop-ups, delay steps and return tools
 * for those tasks.
 */
#include "rooms/garden/garden_clean_view.h"

#include <utility>

#include "rooms/garden/garden_layout.h"
#include "rooms/kit/room_kit.h"

using namespace garden;

eng::Scene* Garden_Clean_View::createScene() {
    return createScreenScene<Garden_Clean_View>();
}

Garden_Clean_View* Garden_Clean_View::create() {
    return createScreen<Garden_Clean_View>();
}

Garden_Clean_View::Garden_Clean_View() : Room(RoomId::Garden) {
    exposeArray("dustState", dustState, kLitterCount);
    exposeField("dustInBin", dustInBin);
    exposeArray("pieceState", pieceState, kSlidePieceCount);
    exposeArray("flowerState", flowerState, kFlowerCount);
    exposeField("brushState", brush.state);
    exposeField("showerState", shower.state);
    exposeField("towelState", towel.state);
    exposeField("sprayState", spray.state);
    exposeField("bubblesBrushed", bubblesBrushed);
    exposeField("bubblesRinsed", bubblesRinsed);
    exposeField("dropsWiped", dropsWiped);
    exposeField("scratchesSprayed", scratchesSprayed);
    exposeSoundId("brushSoundId", brush.soundId);
    exposeSoundId("towelSoundId", towel.soundId);
}

Garden_Clean_View::~Garden_Clean_View() = default;

// The house front is drawn over the car. Touches stay locked until the bin is nearly in.
bool Garden_Clean_View::init() {
    if (!beginRoom({{"garden_view_bg.png"},
                    {"car_bg.png", "car", eng::Vec2{255.999908f, 348.000305f}},
                    {"garden_view_bg_home.png", "houseFront"}}))
        return false;
    // Found by the name given to beginRoom above, so that call has to come first.
    car = dynamic_cast<eng::Sprite*>(getChildByName("car"));
    lockTouches();
    buildNodes(gardenRoomRows(), this, layout, nodes);
    // The homes are read from the nodes, so this must follow buildNodes and come before anything
    // moves them.
    for (int i = 1; i <= kLitterCount; ++i) dustHome[i] = nodes.litter[i]->getPosition();
    for (int i = 1; i <= kSlidePieceCount; ++i)
        slidePieceHome[i] = nodes.trayPiece[i]->getPosition();
    for (int i = 1; i <= kFlowerCount; ++i) flowerHome[i] = nodes.flowerThumb[i]->getPosition();
    startBin();
    // The first wilted flower is the first to tap out.
    nodes.wiltedFlower[1]->setOpacity(kTouchedOpacity);
    nodes.tapHint->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(0.3f, -20), eng::RotateTo::create(0.3f, 0))));
    // Dimming is also the lock: pickUpCarTools takes these three only from a card at full opacity.
    // The brush's card is left out, as the wash starts with it.
    for (eng::Sprite* card : {nodes.showerThumb, nodes.towelThumb, nodes.sprayThumb})
        card->setOpacity(kDimmedCard);
    // The swoosh as the bin starts to slide in.
    SCHEDULE_ONCE(Tool_Come_Sound, 0.5f);
    SCHEDULE_ONCE(Touch_Method, 1.0f);
    return finishRoom();
}

// Each check acts on its own; one that sets the touch lock does not stop the ones after it.
void Garden_Clean_View::touchBegan(eng::Vec2 p) {
    // A tap that starts a pop-up growing cannot also pick a tool from it, because isOpen stays
    // false until it has reached full size.
    tapCar(p);
    if (isOpen(nodes.carPopup)) pickUpCarTools(p);
    tapPot(p);
    if (isOpen(nodes.potPopup)) pickUpFreshFlowers(p);
    litter().pickUp(*this, p);
    tapSlide(p);
    if (isOpen(nodes.slidePopup) && slidePuzzle().pickUp(p)) lockTouches();
    tapWiltedFlowers(p);
}

void Garden_Clean_View::touchMoved(eng::Vec2 p) {
    // No isOpen check is needed for the car tools, as each moves only while it is held.
    dragCarTools(p);
    dragFreshFlowers(p);
    dragSlidePieces(p);
    if (litter().drag(*this, p)) announceSlide();
}

void Garden_Clean_View::touchEnded(eng::Vec2 /*p*/) {
    litter().release(*this);
    // One unlock serves however many pieces were let go, timed for the end of their return.
    if (slidePuzzle().releaseAll()) SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
    releaseFreshFlowers();
    releaseCarTools();
}

bool Garden_Clean_View::isOpen(const eng::Layer* popup) const {
    // The comparison is exact, so a pop-up still growing or shrinking counts as closed: with s()
    // at 0.8, a scale of 0.79 is not open. An opening animation must therefore end on s() itself.
    return popup->getScaleX() == s() && popup->getScaleY() == s();
}

void Garden_Clean_View::later(float seconds, std::function<void()> step) {
    // Each call runs its own action on the room, so several steps can wait side by side, as the
    // 1.5 and 2 second ones at the end of the spray do.
    runAction(after(seconds, eng::CallFunc::create(std::move(step))));
}

void Garden_Clean_View::stepBurst(const char* file, eng::Vec2 where) {
    // burst may give null, in which case there is nothing to raise.
    if (eng::ParticleSystem* particles = burst(file, where))
        particles->setLocalZOrder(kAbovePopupsZ);
}

void Garden_Clean_View::openPopup(eng::Layer* popup) {
    playEffectOnce(kPopupOnSound);
    popup->runAction(growOpen({.scale = s()}));
    lockTouches();
    SCHEDULE_ONCE(Touch_Method, 0.5f);
}

// The move and the shrink run together, so the pop-up is gone half a second after the wait: a wait
// of 1 ends at 1.5 seconds. Pass home in design units, since at() is applied here.
void Garden_Clean_View::closePopup(eng::Layer* popup, float wait, eng::Vec2 home) {
    popup->runAction(after(wait, eng::Spawn::create(eng::MoveTo::create(0.5f, at(home)),
                                                    eng::ScaleTo::create(0.5f, 0))));
}

// Unlike closePopup, this takes a home already converted with at(); converting it again would
// misplace the tool.
void Garden_Clean_View::backToTray(int& state, eng::Sprite* held, eng::Vec2 home,
                                   eng::Sprite* card) {
    playEffectOnce(kReturnToolSound);
    // The tool counts as at rest while it is still gliding back; its card reappears, and
    // Touch_Method runs, only when the glide's time is up.
    state = kToolAtRest;
    held->runAction(
        eng::Sequence::create(easedMove(kToolReturnSeconds, home), eng::Hide::create()));
    card->runAction(showAfter(kToolReturnSeconds));
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}

// Each drop trickles down, vanishes, jumps back up and shows again, for ever; the drops' own
// delays let them drift apart.
void Garden_Clean_View::Water_Drop_Show(float /*elapsed*/) {
    for (int i = 1; i <= kDropCount; ++i) {
        const DropPath& path = kDropPath[i];
        std::vector<eng::ActionPtr> cycle;
        // A negative delay means no pause at all. The pause sits inside the repeated cycle, so the
        // lag grows each round: without it a cycle lasts 2.1 seconds, with 0.3 it lasts 2.4, and
        // after ten rounds the two drops are 3 seconds apart.
        if (path.delay >= 0) cycle.push_back(eng::DelayTime::create(path.delay));
        cycle.push_back(eng::MoveTo::create(1.0f, at(path.bottom)));
        cycle.push_back(eng::DelayTime::create(0.5f));
        cycle.push_back(eng::Hide::create());
        cycle.push_back(eng::MoveTo::create(0.1f, at(path.top)));
        cycle.push_back(eng::Show::create());
        cycle.push_back(eng::DelayTime::create(0.5f));
        // The cycle has no end of its own; wipeDrops stops it with stopAllActions when the towel
        // catches the drop.
        nodes.waterDrop[i]->runAction(
            eng::RepeatForever::create(eng::Sequence::create(std::move(cycle))));
    }
}
