// The fridge: a towel wipes its door, a tap opens it, the fruit panel rises and each fruit goes
// onto its own shadow on the shelves; the fifth closes the fridge and completes the room.

#include "rooms/kit/room_kit.h"
#include "rooms/kitchen/kitchen_cleaning_view.h"
#include "rooms/kitchen/kitchen_layout.h"
#include "rooms/kitchen/kitchen_sounds.h"

using namespace kitchen;

namespace {

// The fridge towel's state once the door is clean; a fruit on its shadow; fruit 1's state once
// the room is complete, so that the completion cannot run twice.
constexpr int kTowelDone = 2;
constexpr int kFruitPlaced = 2;
constexpr int kFruitsDone = 4;

// Beyond the right edge, where the fridge towel goes.
constexpr float kOffRightX = 1200;

}  // namespace

void Kitchen_Cleaning_View::pickUpFridgeTowel(eng::Vec2 p) {
    if (!fridgeTowel.takes(nodes.fridgeTowel, p)) return;
    takeTowel(fridgeTowel, nodes.fridgeTowel, nodes.fridgeTowelPointer);
}

void Kitchen_Cleaning_View::dragFridgeTowel(eng::Vec2 p) {
    if (!fridgeTowel.held()) return;
    nodes.fridgeTowel->setPosition(p);
    if (wipeWithTowel(nodes.fridgeTowel, nodes.fridgeDust)) finishFridgeTowel();
}

void Kitchen_Cleaning_View::finishFridgeTowel() {
    stopToolSound(towelSoundId);
    fridgeTowel.finish(kTowelDone);
    nodes.fridgeTowelPointer->setVisible(false);
    nodes.fridgeTowel->runAction(after(
        0.5f, easedMove(0.5f, {kOffRightX * layout.ratioX, nodes.fridgeTowel->getPositionY()})));
    // The fridge can be opened now.
    nodes.fridgePointer->runAction(showAfter(1.3f));
    SCHEDULE_ONCE(Appreciation_Sound, 0.5f);
    SCHEDULE_ONCE(Towel_Particle_Method, 0.5f);
    SCHEDULE_ONCE(Touch_Method, 1.3f);
}

void Kitchen_Cleaning_View::releaseFridgeTowel() {
    if (!fridgeTowel.held()) return;
    returnTowel(fridgeTowel, nodes.fridgeTowel, nodes.fridgeTowelPointer, at(kFridgeTowelHome));
}

// Only while its hint shows, so only once: the hint never shows again.
void Kitchen_Cleaning_View::openFridge(eng::Vec2 p) {
    if (!nodes.fridgePointer->isVisible() || !inside(nodes.fridgeOpen, p)) return;
    playEffectOnce(kFridgeOpenSound);
    lockTouches();
    nodes.fridgeOpen->setVisible(true);
    nodes.fridgePointer->setVisible(false);
    for (int i = 1; i <= kFruitCount; ++i) nodes.fruitShadow[i]->setVisible(true);
    nodes.fruitPanel->runAction(after(0.3f, easedMove(0.5f, at(kFruitPanelUp))));
    // The thumbs rise one after another, 0.3 s apart.
    for (int i = 1; i <= kFruitCount; ++i)
        nodes.fruitThumb[i]->runAction(
            after(0.3f * float(i + 1), easedMove(0.5f, at({kFruitX[i], kFruitUpY[i]}))));
    SCHEDULE_REPEATED(Tool_Come_Sound, {.after = 0.3f, .times = 7, .apart = 0.3f});
    SCHEDULE_ONCE(Touch_Method, 1.8f);
}

// One fruit per touch, the first whose thumb is under the finger. It shows where it last
// rested: below the canvas at its first pick-up, on its thumb's place after a return.
void Kitchen_Cleaning_View::pickUpFruit(eng::Vec2 p) {
    for (int i = 1; i <= kFruitCount; ++i) {
        if (fruitState[i] != kToolAtRest || !inside(nodes.fruitThumb[i], p)) continue;
        playEffectOnce(kButtonTouchSound);
        pickUpTool(fruitState[i], touchLock, nullptr);
        nodes.fruitThumb[i]->setVisible(false);
        nodes.fruitDrag[i]->setVisible(true);
        nodes.fruitPointer[i]->setVisible(true);
        return;
    }
}

// A fruit is tested against its own shadow only.
void Kitchen_Cleaning_View::dragFruit(eng::Vec2 p) {
    for (int i = 1; i <= kFruitCount; ++i) {
        if (fruitState[i] != kToolInHand) continue;
        nodes.fruitDrag[i]->setPosition(p);
        if (meets(nodes.fruitDrag[i], nodes.fruitShadow[i])) placeFruit(i);
    }
}

void Kitchen_Cleaning_View::placeFruit(int i) {
    playEffectOnce(kPiecePlacedSound);
    fruitState[i] = kFruitPlaced;
    lastFruit = i;
    nodes.fruitPointer[i]->stopAllActions();
    nodes.fruitPointer[i]->setVisible(false);
    nodes.fruitDrag[i]->runAction(
        eng::JumpTo::create(0.5f, nodes.fruitShadow[i]->getPosition(), 100, 1));
    // The fruit now covers its place.
    nodes.fruitShadow[i]->runAction(hideAfter(0.5f));
    SCHEDULE_ONCE(Touch_Method, 0.5f);
    SCHEDULE_ONCE(Appreciation_Sound, 0.5f);
    SCHEDULE_ONCE(Fruit_Partilce_Method, 0.5f);
}

void Kitchen_Cleaning_View::releaseFruit() {
    for (int i = 1; i <= kFruitCount; ++i) {
        if (fruitState[i] != kToolInHand) continue;
        returnTool(fruitState[i], nodes.fruitDrag[i], fruitHome[i]);
        nodes.fruitDrag[i]->runAction(hideAfter(kToolReturnSeconds));
        nodes.fruitPointer[i]->setVisible(false);
        nodes.fruitThumb[i]->runAction(showAfter(kToolReturnSeconds));
        SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
    }
}

// At the shadow of the fruit placed last when this runs; then the end of the room, once.
void Kitchen_Cleaning_View::Fruit_Partilce_Method(float /*elapsed*/) {
    burst(kFruitParticles, nodes.fruitShadow[lastFruit]->getPosition());
    for (int i = 1; i <= kFruitCount; ++i)
        if (fruitState[i] != kFruitPlaced) return;
    finishRoomAtFridge();
}

// The fridge closes with the fruit inside.
void Kitchen_Cleaning_View::finishRoomAtFridge() {
    runAction(after(0.8f, eng::CallFunc::create([] { playEffectOnce(kFridgeCloseSound); })));
    fruitState[1] = kFruitsDone;
    nodes.fruitPanel->runAction(easedMove(0.5f, at(kFruitPanelWaiting)));
    for (int i = 1; i <= kFruitCount; ++i) nodes.fruitDrag[i]->runAction(hideAfter(0.8f));
    nodes.fridgeOpen->runAction(hideAfter(0.8f));
    SCHEDULE_ONCE(Fruit_End_Partilce_Method, 1.2f);
    SCHEDULE_ONCE(View_Cmplt_Method, 1.6f);
}

void Kitchen_Cleaning_View::Fruit_End_Partilce_Method(float /*elapsed*/) {
    playEffectOnce(kDirtGoneSound);
    burst(kSuccessParticles, nodes.fridgeDust->getPosition());
}
