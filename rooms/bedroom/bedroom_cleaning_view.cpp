/*
 * Builds the bedroom from three tables of rows, starts its opening and offers each touch to the
 * steps of all the tasks in a fixed order. The room keeps no record of the current task: a step
 * such as pickUpMop() acts only when its own state and the touch point fit. Touches stay locked
 * while a tool flies home or hands over, until a scheduled Touch_Method ends the lock. The helpers
 * at the end are shared by the cleaning tools.
 */
#include "rooms/bedroom/bedroom_cleaning_view.h"

#include "engine/audio.h"
#include "rooms/bedroom/bedroom_layout.h"
#include "rooms/kit/room_kit.h"

using namespace bedroom;

eng::Scene* Bedroom_Cleaning_View::createScene() {
    return createScreenScene<Bedroom_Cleaning_View>();
}

Bedroom_Cleaning_View* Bedroom_Cleaning_View::create() {
    return createScreen<Bedroom_Cleaning_View>();
}

// Entry 0 of each array is unused, so the counts given here are one less than the array lengths:
// floorDustState has 5 entries for 4 bits of rubbish.
Bedroom_Cleaning_View::Bedroom_Cleaning_View() : Room(RoomId::Bedroom) {
    exposeArray("floorDustState", floorDustState, kRubbishCount);
    exposeField("binCount", binCount);
    exposeField("mopState", mopState);
    exposeField("broomState", broomState);
    exposeField("towelState", towelState);
    exposeField("dusterState", dusterState);
    exposeSoundId("floorToolSoundId", floorToolSoundId);
    exposeSoundId("wipeSoundId", wipeSoundId);
    exposeArray("wallThumbState", wallThumbState, kWallPieceCount);
    exposeArray("lampThumbState", lampThumbState, kLampPieceCount);
    exposeField("wallPiecesPlaced", wallPiecesPlaced);
    exposeField("lampPiecesPlaced", lampPiecesPlaced);
    exposeArray("toyState", toyState, kToyCount);
    exposeField("lastToy", lastToy);
}

Bedroom_Cleaning_View::~Bedroom_Cleaning_View() = default;

bool Bedroom_Cleaning_View::init() {
    if (!beginRoom({{"bedroom_background.png"}})) return false;
    lockTouches();
    buildNodes(bedroomRoomRows(), this, layout, nodes);
    // Both halves start at the same place, and each gets its own action with the same delay and
    // target, so they move as one bin.
    for (eng::Sprite* half : {nodes.binBack, nodes.binFront})
        half->runAction(after(0.5f, easedMove(1, at(kBinHome))));
    startOpening();
    buildNodes(bedroomToolRows(), this, layout, nodes);
    SCHEDULE_ONCE(Tool_Come_Sound, 1.0f);  // the bin arriving
    // The sweep runs from set-up while the pointer is still hidden, so showing the hint later
    // takes only setVisible(true).
    nodes.towelPointer->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveTo::create(0.5f, at(kTowelHintTop)),
                              eng::MoveTo::create(0.5f, at(kTowelHintBottom)))));
    buildNodes(bedroomPopupRows(), this, layout, nodes);
    startBob(nodes.lampPointer, Bob::Right, 10);
    // The second toy and its cushion stand a fixed number of points right of the first.
    const eng::Vec2 secondOffset{kSecondToyOffset, 0};
    nodes.panelButton[2]->setPosition(nodes.panelButton[1]->getPosition() + secondOffset);
    nodes.toy[2]->setPosition(nodes.toy[1]->getPosition() + secondOffset);
    // Homes are read back from the built nodes, so this must follow all three buildNodes() calls.
    // A thumb's home is in its pop-up's space, the same space releaseThumbs() sends it back in.
    for (int i = 1; i <= kRubbishCount; ++i) floorDustHome[i] = nodes.floorDust[i]->getPosition();
    for (int i = 1; i <= kWallPieceCount; ++i) wallThumbHome[i] = nodes.wallThumb[i]->getPosition();
    for (int i = 1; i <= kLampPieceCount; ++i) lampThumbHome[i] = nodes.lampThumb[i]->getPosition();
    return finishRoom();
}

// Touches reach the header only until the bin is in; then the bin's hint shows the way.
void Bedroom_Cleaning_View::startOpening() {
    runAction(after(kOpeningLockSeconds, eng::CallFunc::create([this] {
                        touchLock = 0;
                        nodes.binPointer->runAction(dragHintLoop(at(kBinHintFrom), at(kBinHintTo)));
                    })));
}

// Every step that matches runs; one that sets the touch lock does not stop the ones after it.
void Bedroom_Cleaning_View::touchBegan(eng::Vec2 p) {
    openJigsaw(wallJigsaw(), p);
    openJigsaw(lampJigsaw(), p);
    pickUpToys(p);
    rubbish().pickUp(*this, p);
    pickUpMop(p);
    pickUpBroom(p);
    pickUpTowel(p);
    pickUpDuster(p);
    pickUpThumbs(lampJigsaw(), p);
    pickUpThumbs(wallJigsaw(), p);
}

// The mop wipes twice in every move, before and after the duster, towel and rubbish.
void Bedroom_Cleaning_View::touchMoved(eng::Vec2 p) {
    dragToys(p);
    dragThumbs(wallJigsaw(), p);
    dragThumbs(lampJigsaw(), p);
    mopPass(p);
    dragDuster(p);
    dragTowel(p);
    if (rubbish().drag(*this, p)) bringMop();
    // A puddle under the mop loses 2 in each pass, so up to 4 in one move. The dry check follows
    // the second pass so that the move clearing the last puddle also brings the broom.
    mopPass(p);
    finishMopIfDry();
    dragBroom(p);
}

void Bedroom_Cleaning_View::touchEnded(eng::Vec2 /*p*/) {
    releaseToys();
    rubbish().release(*this);
    releaseMop();
    releaseBroom();
    releaseTowel();
    releaseDuster();
    releaseThumbs(lampJigsaw());
    releaseThumbs(wallJigsaw());
}

// Only x is scaled: getPositionY() is already in points, while kOffRightX is in design units.
void Bedroom_Cleaning_View::leaveRight(eng::Node* tool) {
    tool->runAction(
        after(0.5f, easedMove(0.5f, {kOffRightX * layout.ratioX, tool->getPositionY()})));
}

// The action keeps the pointer and not the text, so `file` must outlive the delay, as a string
// constant does.
void Bedroom_Cleaning_View::playAfter(float seconds, const char* file) {
    runAction(after(seconds, eng::CallFunc::create([file] { playEffectOnce(file); })));
}

void Bedroom_Cleaning_View::takeTool(int& state, unsigned& soundId, const char* loop) {
    playEffectOnce(kButtonTouchSound);
    startToolSound(soundId, loop, true);
    pickUpTool(state, touchLock, nullptr);
}

// `home` is in design units and converted here, unlike the thumbs' homes, which are already
// points.
void Bedroom_Cleaning_View::sendToolHome(int& state, eng::Node* tool, eng::Vec2 home) {
    eng::AudioEngine::instance().stopAllEffects();
    returnTool(state, tool, at(home));
    SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
}
