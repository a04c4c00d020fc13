/*
 * Builds the kitchen's nodes from tables, starts the hint animations and offers each touch to the
 * steps of the room's tasks in a fixed order. The steps share `nodes`, the tool states and the
 * touch lock, and a step judges from such state whether the touch is its own. Finishing one task
 * brings in what the next one needs: the pour, for example, sends the brush in. init has to come
 * first, since it fills the nodes and home places the steps use.
 */
#include "rooms/kitchen/kitchen_cleaning_view.h"

#include <string>

#include "rooms/kit/room_kit.h"
#include "rooms/kitchen/kitchen_layout.h"
#include "rooms/kitchen/kitchen_sounds.h"
#include "shell/pulse.h"

using namespace kitchen;

namespace {

// For ever round the basin, 0.8 s a leg.
eng::ActionPtr brushPath(const ScreenLayout& layout) {
    // The moves go to absolute places, so each new round starts with a leg from the last place
    // back to the first.
    std::vector<eng::ActionPtr> legs;
    for (eng::Vec2 to : kBrushPath) legs.push_back(eng::MoveTo::create(0.8f, layout.at(to)));
    return eng::RepeatForever::create(eng::Sequence::create(std::move(legs)));
}

// For ever between two places, 0.5 s each way.
eng::ActionPtr sweep(eng::Vec2 from, eng::Vec2 to) {
    // The first leg starts wherever the node stands, so it should already be at `from`.
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveTo::create(0.5f, to), eng::MoveTo::create(0.5f, from)));
}

}  // namespace

eng::Scene* Kitchen_Cleaning_View::createScene() {
    return createScreenScene<Kitchen_Cleaning_View>();
}

Kitchen_Cleaning_View* Kitchen_Cleaning_View::create() {
    return createScreen<Kitchen_Cleaning_View>();
}

Kitchen_Cleaning_View::Kitchen_Cleaning_View() : Room(RoomId::Kitchen) {
    exposeArray("dustItemState", dustItemState, kDustItemCount);
    exposeField("binCount", binCount);
    exposeField("mopState", mop.state);
    exposeField("backgroundTowelState", backgroundTowel.state);
    exposeField("cobwebToolState", cobwebTool.state);
    exposeField("bottleState", bottle.state);
    exposeField("brushState", brush.state);
    exposeField("bubblesBrushed", bubblesBrushed);
    exposeField("showerState", shower.state);
    exposeField("bubblesRinsed", bubblesRinsed);
    exposeField("basinRinsed", basinRinsed);
    exposeField("fridgeTowelState", fridgeTowel.state);
    exposeArray("fruitState", fruitState, kFruitCount);
    exposeField("lastFruit", lastFruit);
    exposeSoundId("mopSoundId", mop.soundId);
    exposeSoundId("towelSoundId", towelSoundId);
    exposeSoundId("cobwebSoundId", cobwebTool.soundId);
    exposeSoundId("basinSoundId", basinSoundId);
}

Kitchen_Cleaning_View::~Kitchen_Cleaning_View() = default;

bool Kitchen_Cleaning_View::init() {
    if (!beginRoom({{"kitchen_view_bg.png"}})) return false;
    // These rows come first because the bubbles and the next table are added to the basinPopup
    // they make.
    buildNodes(kitchenRoomRows(), this, layout, nodes);
    addBubbles();
    buildNodes(kitchenPopupRowsAfterBubbles(), nodes.basinPopup, layout, nodes);
    buildNodes(kitchenTowelRows(), this, layout, nodes);
    startHints();
    // Slot 0 stays unused, as in the state arrays, so item i flies back to home i.
    for (int i = 1; i <= kDustItemCount; ++i) dustItemHome[i] = at(kDustItemAt[i]);
    for (int i = 1; i <= kFruitCount; ++i) fruitHome[i] = at({kFruitX[i], kFruitHomeY[i]});
    return finishRoom();
}

// One picture for all 108, each at its own place and waiting at scale 0 to grow.
void Kitchen_Cleaning_View::addBubbles() {
    // Places count from 1 too: the span needs 109 entries for 108 bubbles.
    const std::span<const eng::Vec2> places = bubblePlaces();
    for (int i = 1; i <= kBubbleCount; ++i)
        nodes.bubble[i] = addSprite(nodes.basinPopup, kBubbleImage, at(places[size_t(i)]), 0,
                                    "bubble[" + std::to_string(i) + "]");
}

void Kitchen_Cleaning_View::startHints() {
    // Shown by its own first step: the room's opening hint.
    nodes.binPointer->runAction(dragHintLoop(at(kBinPointerAt), at(kBinPointerTo)));
    // Its path waits for the brush's first pick-up.
    nodes.brushPointer->runAction(brushPath(layout));
    // pickUpBrush resumes the path only while the brush is still unmarked; later pick-ups just
    // show the hint, already on its way.
    nodes.brushPointer->pause();
    nodes.fridgePointer->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(0.3f, 20), eng::RotateTo::create(0.3f, 0))));
    nodes.fridgeTowelPointer->runAction(
        sweep(at(kFridgeTowelPointerAt), at(kFridgeTowelPointerTop)));
    nodes.backgroundTowel->runAction(makePulse(s()));
    nodes.fridgeTowel->runAction(makePulse(s()));
}

// Every step that matches acts; one that sets the touch lock does not stop the ones after it.
void Kitchen_Cleaning_View::touchBegan(eng::Vec2 p) {
    pickUpCobwebTool(p);
    pickUpBackgroundTowel(p);
    pickUpMop(p);
    rubbish().pickUp(*this, p);
    pickUpFridgeTowel(p);
    openBasin(p);
    pickUpShower(p);
    pour(p);
    pickUpBottle(p);
    pickUpBrush(p);
    openFridge(p);
    pickUpFruit(p);
}

void Kitchen_Cleaning_View::touchMoved(eng::Vec2 p) {
    dragCobwebTool(p);
    dragBackgroundTowel(p);
    dragMop(p);
    // True from the drag is the cue for the next task's tool.
    if (rubbish().drag(*this, p)) bringMop();
    // From here down, a step does nothing unless its own tool is in hand.
    dragFridgeTowel(p);
    dragShower(p);
    dragBottle(p);
    dragBrush(p);
    dragFruit(p);
}

// The finger's last place is not needed, because a piece let go flies to a stored home. One placed
// during the drag stays put: a fruit on its shadow has state 2, not in hand, so releaseFruit skips
// it.
void Kitchen_Cleaning_View::touchEnded(eng::Vec2 /*p*/) {
    releaseMop();
    rubbish().release(*this);
    releaseFruit();
    releaseBrush();
    releaseBottle();
    releaseShower();
    releaseFridgeTowel();
    releaseBackgroundTowel();
    releaseCobwebTool();
}

// Both towels' reward: at the grease while the fridge towel has not been used, else at the
// fridge.
void Kitchen_Cleaning_View::Towel_Particle_Method(float /*elapsed*/) {
    playEffectOnce(kDirtGoneSound);
    // finishFridgeTowel sets the state to 2 before it schedules this for 0.5 s later, so its
    // reward lands on the fridge.
    eng::Sprite* dirt = fridgeTowel.state == kToolAtRest ? nodes.backgroundDust : nodes.fridgeDust;
    burst(kSuccessParticles, dirt->getPosition())->setLocalZOrder(100);
}
