/*
 * Sets up the bathroom's nodes and passes touches on to the task handlers. A press goes to the
 * taps and pick-ups, a move to the drags and an end to the releases; state fields, not this
 * routing, record what is held. Taking a tool or opening a puzzle sets touchLock, which blocks
 * further presses until a scheduled Touch_Method clears it.
 */
#include "rooms/bathroom_cleaning_view.h"

#include "rooms/bathroom_layout.h"
#include "rooms/room_kit.h"

eng::Scene* BathRoom_Cleaning_View::createScene() {
    return createScreenScene<BathRoom_Cleaning_View>();
}

BathRoom_Cleaning_View* BathRoom_Cleaning_View::create() {
    return createScreen<BathRoom_Cleaning_View>();
}

BathRoom_Cleaning_View::BathRoom_Cleaning_View() {
    exposeField("touchLock", touchLock);
    exposeArray("itemState", itemState, kItemCount);
    exposeField("mopState", mopState);
    exposeField("towelState", towelState);
    exposeArray("mirrorPieceState", mirrorPieceState, kMirrorPieceCount);
    exposeArray("pipePieceState", pipePieceState, kPipePieceCount);
    exposeField("tapCount", tapCount);
    exposeField("sprayState", sprayState);
    exposeField("germsKilled", germsKilled);
    exposeField("brushState", brushState);
    exposeField("tubDustCleaned", tubDustCleaned);
    // The ids are the audio engine's unsigned values; the dump reads them through their signed
    // counterpart, which may alias them.
    exposeField("mopSoundId", reinterpret_cast<const int&>(mopSoundId));
    exposeField("towelSoundId", reinterpret_cast<const int&>(towelSoundId));
    exposeField("brushSoundId", reinterpret_cast<const int&>(brushSoundId));
    exposeField("spraySoundId", reinterpret_cast<const int&>(spraySoundId));
}

BathRoom_Cleaning_View::~BathRoom_Cleaning_View() = default;

bool BathRoom_Cleaning_View::init() {
    if (!Layer::init()) return false;
    layout = beginRoomSetUp(this);
    background = addSprite(this, "bathroom_bg.png", layout.centre(), s(), "background");
    header.build(this, layout, RoomId::Bathroom);
    // Fills `nodes`, so it must come before the lines below that read them, and after `layout` is
    // set, which gives positions and scale.
    buildNodes(bathroomRoomRows(), this, layout, nodes);
    constexpr eng::Color4F kBlue{0, 0, 1, 1};
    nodes.tapStream->setStartColor(kBlue);
    nodes.tapStream->setEndColor(kBlue);
    // The homes are read back from the built thumbs, already in points, so releasePieces() uses
    // them without at(). Slot 0 stays unused.
    for (int i = 1; i <= kMirrorPieceCount; ++i)
        mirrorPieceHome[i] = nodes.mirrorThumb[i]->getPosition();
    for (int i = 1; i <= kPipePieceCount; ++i) pipePieceHome[i] = nodes.pipeThumb[i]->getPosition();
    listenToRoomInput(this);
    return true;
}

// Each check acts on its own; one that sets the touch lock does not stop the ones after it.
bool BathRoom_Cleaning_View::onTouchBegan(const eng::Touch& touch) {
    const eng::Vec2 p = touchPoint(this, touch);
    header.touchBegan(p);
    // Only new presses are locked out; the header has already had the touch, and moves and ends
    // still reach a held tool.
    if (touchLock != 0) return true;
    pickUpSpray(p);
    tapTub(p);
    if (tubOpen()) {
        pickUpBrush(p);
        tapTap(p);
    }
    tapPipe(p);
    pickUpPieces(pipePuzzle(), p);
    tapMirror(p);
    pickUpPieces(mirrorPuzzle(), p);
    pickUpTowel(p);
    pickUpMop(p);
    pickUpItems(p);
    return true;
}

void BathRoom_Cleaning_View::onTouchMoved(const eng::Touch& touch) {
    const eng::Vec2 p = touchPoint(this, touch);
    dragSpray(p);
    dragBrush(p);
    dragPipePieces(p);
    dragMirrorPieces(p);
    dragTowel(p);
    dragMop(p);
    dragItems(p);
}

// A piece or item placed during the drag is already past state 1, so its release does nothing and
// the jump onto its place plays on.
void BathRoom_Cleaning_View::onTouchEnded(const eng::Touch& /*touch*/) {
    releaseSpray();
    releaseBrush();
    releasePieces(pipePuzzle());
    releasePieces(mirrorPuzzle());
    releaseTowel();
    releaseMop();
    releaseItems();
}

void BathRoom_Cleaning_View::onKeyReleased(eng::KeyCode /*key*/) {
    roomKeyReleased(this);
}

eng::ParticleSystem* BathRoom_Cleaning_View::burst(const char* file, eng::Vec2 where) {
    return addParticles(this, file, where, s(), file);
}

// Timed to the middle of a tool's slide: the towel waits 1 s and moves for 1 s, and this runs at
// 1.5 s.
void BathRoom_Cleaning_View::Tool_Come_Sound(float /*elapsed*/) {
    playEffectOnce(kToolComeSound);
}

void BathRoom_Cleaning_View::Appreciation_Sound(float /*elapsed*/) {
    playCompliment();
}

// Scheduled to match the animation it waits for, such as 2 s for the towel's arrival.
void BathRoom_Cleaning_View::Touch_Method(float /*elapsed*/) {
    touchLock = 0;
}

void BathRoom_Cleaning_View::View_Cmplt_Method(float /*elapsed*/) {
    completionParticles = completeRoom(header);
}

// Runs at 0.6 s, just as closePopup() begins to shrink the pop-up.
void BathRoom_Cleaning_View::Popup_Close_Sound(float /*elapsed*/) {
    playEffectOnce(kPopupCloseSound);
}
