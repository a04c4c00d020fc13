/*
 * Drives the hand-care room from set-up to the last bandage by passing each touch to the tools'
 * pick-up, drag and release steps. Progress is kept in state, not in the handlers: the shower,
 * bud, syringe and bandages each hold their own, while cotton, ice, spray and paste share
 * toolStep. A touch handler therefore offers the point to the tools in a fixed order, and the
 * state decides which of them responds. A bandage let go short is sent home here, and touches
 * reopen once it lands.
 */
#include "rooms/hand/hand_view.h"

#include <iterator>
#include <vector>

#include "rooms/hand/hand_layout.h"
#include "rooms/hand/hand_sounds.h"
#include "rooms/hand/hand_states.h"
#include "rooms/kit/game_finale.h"
#include "rooms/kit/room_kit.h"

using namespace handcare;
using namespace handcare::tool_step;

eng::Scene* Hand_View::createScene() {
    return createScreenScene<Hand_View>();
}

Hand_View* Hand_View::create() {
    return createScreen<Hand_View>();
}

Hand_View::Hand_View() : Room(RoomId::HandCare) {
    // The quoted names are what the dump shows; a member can be renamed without changing them.
    exposeField("showerState", shower.state);
    exposeField("budState", bud.state);
    exposeField("injectionState", injection.state);
    exposeField("pimplesInjected", pimplesInjected);
    exposeField("toolStep", toolStep);
    exposeField("bandage1State", bandage1.state);
    exposeField("bandage2State", bandage2.state);
    exposeSoundId("showerSoundId", shower.soundId);
    exposeSoundId("budSoundId", bud.soundId);
    exposeSoundId("cottonSoundId", cottonSoundId);
    exposeSoundId("iceSoundId", iceSoundId);
    exposeSoundId("spraySoundId", spraySoundId);
}

Hand_View::~Hand_View() = default;

bool Hand_View::init() {
    // A failed base set-up ends init here, before any node is built or any action scheduled.
    if (!beginRoom({{"hand_view_BG.png"}})) return false;
    buildNodes(handRoomRows(), this, layout, nodes);
    // The mist frames cycle for ever from the start, 0.1 s each, so the animation is already
    // running whenever the jet is shown.
    nodes.sprayJet->runAction(eng::RepeatForever::create(
        eng::Animate::create({std::begin(kSprayMistFrames), std::end(kSprayMistFrames)}, 0.1f)));
    // The first tool glides into the panel.
    nodes.shower->runAction(after(0.5f, easedMove(0.5f, at(kShowerHome))));
    // The same 0.5 s as the wait before the glide, so the sound comes as the shower sets off.
    SCHEDULE_ONCE(Tool_Come_Sound, 0.5f);
    return finishRoom();
}

// The base has answered the header buttons and found the touch lock open. Every step that
// matches runs; where the tools wait keeps more than one from matching.
void Hand_View::touchBegan(eng::Vec2 p) {
    pickUpShower(p);
    pickUpBud(p);
    pickUpSyringe(p);
    // toolStep is read once per touch, so a pick-up that advances it cannot also take the next
    // tool. While one of these tools is held, the value matches no case and falls to default.
    switch (toolStep) {
        case kCottonReady:
            if (inside(nodes.cotton, p)) pickUpCotton();
            break;
        case kIceReady:
            if (inside(nodes.ice, p)) pickUpIce();
            break;
        case kSprayReady:
            if (inside(nodes.spray, p)) pickUpSpray();
            break;
        case kPasteReady:
            if (inside(nodes.paste, p)) pickUpPaste();
            break;
        default:
            break;
    }
    pickUpBandage(bandage1, nodes.bandage1, nodes.bandage1Pointer, p);
    pickUpBandage(bandage2, nodes.bandage2, nodes.bandage2Pointer, p);
}

void Hand_View::touchMoved(eng::Vec2 p) {
    dragShower(p);
    dragBud(p);
    // An injection ends the move, so no later tool sees this point.
    if (dragSyringe(p)) return;
    // Each test reads toolStep afresh, so a drag that advances the counter is noticed by the tests
    // below it in the same move.
    if (toolStep == kCottonHeld) dragCotton(p);
    if (toolStep == kIceHeld) dragIce(p);
    if (toolStep == kSprayHeld) dragSpray(p);
    if (toolStep == kPasteHeld) dragPaste(p);
    // Not tied to kPasteHeld: it follows the paste drag on every move that gets this far.
    endPasteOnce();
    dragBandage1(p);
    dragBandage2(p);
}

void Hand_View::touchEnded(eng::Vec2 /*p*/) {
    releaseShower();
    releaseBud();
    releaseSyringe();
    if (toolStep == kCottonHeld) releaseCotton();
    if (toolStep == kIceHeld) releaseIce();
    if (toolStep == kSprayHeld) releaseSpray();
    if (toolStep == kPasteHeld) releasePaste();
    if (bandage1.held()) {
        nodes.bandage1Pointer->setVisible(false);
        bandage1.goHome(nodes.bandage1, at(kBandage1Home));
        // Touch_Method waits out the flight home, so touches open again as the bandage lands.
        SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
    }
    if (bandage2.held()) {
        nodes.bandage2Pointer->setVisible(false);
        bandage2.goHome(nodes.bandage2, at(kBandage2Home));
        SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
    }
}

void Hand_View::Particle_Method(float /*elapsed*/) {
    playEffectOnce(kDirtGoneSound);
    burst(kCleanParticles, nodes.syringe->getPosition());
}

void Hand_View::Game_End_Method(float /*elapsed*/) {
    celebrateGameEnd(header);
}
