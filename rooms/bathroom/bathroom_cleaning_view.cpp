/*
 * Builds the bathroom and passes each touch on to its tasks. init() makes the nodes from the
 * layout table, then sets the colours the table does not give and notes where the puzzle pieces
 * belong. A touch is offered to the tasks one after another as it starts, moves and ends, so each
 * handler has to tell for itself whether it is concerned.
 */
#include "rooms/bathroom/bathroom_cleaning_view.h"

#include "rooms/bathroom/bathroom_layout.h"
#include "rooms/kit/room_kit.h"

using namespace bathroom;

eng::Scene* BathRoom_Cleaning_View::createScene() {
    return createScreenScene<BathRoom_Cleaning_View>();
}

BathRoom_Cleaning_View* BathRoom_Cleaning_View::create() {
    return createScreen<BathRoom_Cleaning_View>();
}

// Runs before any node exists, so it gives out state members only; `nodes` is filled later, in
// init().
BathRoom_Cleaning_View::BathRoom_Cleaning_View() : Room(RoomId::Bathroom) {
    exposeArray("itemState", itemState, kItemCount);
    exposeField("mopState", mop.state);
    exposeField("towelState", towel.state);
    exposeArray("mirrorPieceState", mirrorPieceState, kMirrorPieceCount);
    exposeArray("pipePieceState", pipePieceState, kPipePieceCount);
    exposeField("tapCount", tapCount);
    exposeField("sprayState", spray.state);
    exposeField("germsKilled", germsKilled);
    exposeField("brushState", brush.state);
    exposeField("tubDustCleaned", tubDustCleaned);
    exposeSoundId("mopSoundId", mop.soundId);
    exposeSoundId("towelSoundId", towel.soundId);
    exposeSoundId("brushSoundId", brush.soundId);
    exposeSoundId("spraySoundId", spray.soundId);
}

BathRoom_Cleaning_View::~BathRoom_Cleaning_View() = default;

bool BathRoom_Cleaning_View::init() {
    if (!beginRoom({{"bathroom_bg.png"}})) return false;
    buildNodes(bathroomRoomRows(), this, layout, nodes);
    // Set after buildNodes(), as there is no stream to colour before it.
    constexpr eng::Color4F kBlue{0, 0, 1, 1};
    nodes.tapStream->setStartColor(kBlue);
    nodes.tapStream->setEndColor(kBlue);
    nodes.tubWater->setColor(kDirtyWater);
    // Taken from the thumbs, where the hidden pieces start too, before any of them can be dragged;
    // entry 0 stays unused.
    for (int i = 1; i <= kMirrorPieceCount; ++i)
        mirrorPieceHome[i] = nodes.mirrorThumb[i]->getPosition();
    for (int i = 1; i <= kPipePieceCount; ++i) pipePieceHome[i] = nodes.pipeThumb[i]->getPosition();
    return finishRoom();
}

// Each check acts on its own; one that sets the touch lock does not stop the ones after it.
void BathRoom_Cleaning_View::touchBegan(eng::Vec2 p) {
    pickUpSpray(p);
    tapTub(p);
    // Asked after tapTub(), so it goes by whatever that call may have just changed.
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
}

void BathRoom_Cleaning_View::touchMoved(eng::Vec2 p) {
    dragSpray(p);
    dragBrush(p);
    dragPipePieces(p);
    dragMirrorPieces(p);
    dragTowel(p);
    dragMop(p);
    dragItems(p);
}

// The releases get no point, so they have to go by what the drags left behind.
void BathRoom_Cleaning_View::touchEnded(eng::Vec2 /*p*/) {
    releaseSpray();
    releaseBrush();
    releasePieces(pipePuzzle());
    releasePieces(mirrorPuzzle());
    releaseTowel();
    releaseMop();
    releaseItems();
}

void BathRoom_Cleaning_View::Popup_Close_Sound(float /*elapsed*/) {
    playEffectOnce(kPopupCloseSound);
}
