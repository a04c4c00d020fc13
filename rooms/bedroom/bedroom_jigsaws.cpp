// The wall and lamp jigsaws: a tap on the hole or the cracked lamp opens its pop-up, and its
// thumbs are dragged from the tray onto their targets. The two work alike; wallJigsaw() and
// lampJigsaw() say how they differ.
//
// A thumb's box is in its pop-up's space and is compared with the touch in the room's, as it
// stands, so a closed pop-up's tray places can still be touched: such a touch takes the thumb,
// which cannot move until its pop-up is open, and sends it back where it lies when the touch
// ends.

#include "rooms/bedroom/bedroom_cleaning_view.h"
#include "rooms/bedroom/bedroom_layout.h"
#include "rooms/bedroom/bedroom_sounds.h"
#include "rooms/kit/room_kit.h"

using namespace bedroom;

namespace {

constexpr int kThumbPlaced = 2;
constexpr int kThumbRewarded = 3;
// A jigsaw's counter once its last piece is in.
constexpr int kJigsawDone = 6;
constexpr int kLampThumbDragZ = 20;
constexpr int kWallThumbDragZ = 5;
constexpr int kSparkleOverLampZ = 100;
constexpr int kSparkleOverWallZ = 30;
// The lamp's opacity counts the jigsaws' ends: untouched, then one, then both.
constexpr int kLampAfterWall = 254;
constexpr int kLampAfterBoth = 253;

}  // namespace

// clang-format off
Bedroom_Cleaning_View::Jigsaw Bedroom_Cleaning_View::wallJigsaw() {
    return {.trigger = nodes.wallHole, .pointer = nodes.wallHolePointer, .popup = nodes.wallPopup,
            .closedAt = kWallPopupClosed, .thumb = nodes.wallThumb, .piece = nodes.wallPiece,
            .target = nodes.wallTarget, .state = wallThumbState, .placed = &wallPiecesPlaced,
            .home = wallThumbHome, .lands = nullptr, .count = kWallPieceCount,
            .dragZ = kWallThumbDragZ, .trayScale = kWallThumbTrayScale};
}

Bedroom_Cleaning_View::Jigsaw Bedroom_Cleaning_View::lampJigsaw() {
    return {.trigger = nodes.lamp, .pointer = nodes.lampPointer, .popup = nodes.lampPopup,
            .closedAt = kLampPopupClosed, .thumb = nodes.lampThumb, .piece = nodes.lampPiece,
            .target = nodes.lampTarget, .state = lampThumbState, .placed = &lampPiecesPlaced,
            .home = lampThumbHome, .lands = kLampThumbLands, .count = kLampPieceCount,
            .dragZ = kLampThumbDragZ, .trayScale = 0};
}
// clang-format on

// Open only once fully grown.
bool Bedroom_Cleaning_View::isOpen(const Jigsaw& jigsaw) const {
    return jigsaw.popup->getScale() == s();
}

void Bedroom_Cleaning_View::openJigsaw(const Jigsaw& jigsaw, eng::Vec2 p) {
    if (!jigsaw.pointer->isVisible() || !inside(jigsaw.trigger, p)) return;
    // The level and more buttons stay above the pop-up.
    const int above = jigsaw.popup->getLocalZOrder() + 1;
    header.levelButton->setLocalZOrder(above);
    header.moreButton->setLocalZOrder(above);
    playEffectOnce(kButtonTouchSound);
    playEffectOnce(kPopupOnSound);
    jigsaw.pointer->setVisible(false);
    lockTouches();
    jigsaw.popup->runAction(eng::MoveTo::create(0.5f, {0, 0}));
    jigsaw.popup->runAction(eng::ScaleTo::create(0.5f, s()));
    SCHEDULE_ONCE(Touch_Method, 0.5f);
}

// Every thumb under the finger is taken, whether its pop-up is open or not.
void Bedroom_Cleaning_View::pickUpThumbs(const Jigsaw& jigsaw, eng::Vec2 p) {
    for (int i = 1; i <= jigsaw.count; ++i) {
        if (jigsaw.state[i] != kToolAtRest || !inside(jigsaw.thumb[i], p)) continue;
        playEffectOnce(kButtonTouchSound);
        pickUpTool(jigsaw.state[i], touchLock, nullptr);
        jigsaw.thumb[i]->setLocalZOrder(0);
    }
}

// A thumb is accepted on its own target only; on another it keeps following the finger.
void Bedroom_Cleaning_View::dragThumbs(const Jigsaw& jigsaw, eng::Vec2 p) {
    if (!isOpen(jigsaw)) return;
    for (int i = 1; i <= jigsaw.count; ++i) {
        if (jigsaw.state[i] != kToolInHand) continue;
        eng::Sprite* thumb = jigsaw.thumb[i];
        thumb->setPosition(p);
        thumb->setLocalZOrder(jigsaw.dragZ);
        if (jigsaw.trayScale != 0) thumb->setScale(s());
        if (meets(thumb, jigsaw.target[i])) placeThumb(jigsaw, i);
    }
}

void Bedroom_Cleaning_View::placeThumb(const Jigsaw& jigsaw, int i) {
    eng::Sprite* thumb = jigsaw.thumb[i];
    playEffectOnce(kPiecePlacedSound);
    jigsaw.state[i] = kThumbPlaced;
    ++*jigsaw.placed;
    if (jigsaw.trayScale != 0) thumb->setLocalZOrder(0);
    jigsaw.piece[i]->runAction(showAfter(0.5f));
    const eng::Vec2 lands = jigsaw.lands ? at(jigsaw.lands[i]) : jigsaw.piece[i]->getPosition();
    thumb->runAction(
        eng::Sequence::create(eng::JumpTo::create(0.5f, lands, 100, 1), eng::Hide::create()));
    SCHEDULE_ONCE(Appreciation_Sound, 0.5f);
    SCHEDULE_ONCE(Touch_Method, 0.5f);
    SCHEDULE_ONCE(Lamp_Particle, 0.5f);
    endJigsaw(jigsaw);
}

// A thumb that never left a closed pop-up has no flight to wait for: it leaves a longer lock
// already pending (a tool handing over) as it is instead of cutting it short.
void Bedroom_Cleaning_View::releaseThumbs(const Jigsaw& jigsaw) {
    const bool open = isOpen(jigsaw);
    for (int i = 1; i <= jigsaw.count; ++i) {
        if (jigsaw.state[i] != kToolInHand) continue;
        eng::Sprite* thumb = jigsaw.thumb[i];
        returnTool(jigsaw.state[i], thumb, jigsaw.home[i]);
        thumb->setLocalZOrder(0);
        if (jigsaw.trayScale != 0) thumb->setScale(jigsaw.trayScale * s());
        if (open || !isScheduled("Touch_Method")) SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
    }
}

void Bedroom_Cleaning_View::endJigsaw(const Jigsaw& jigsaw) {
    if (*jigsaw.placed != jigsaw.count) return;
    *jigsaw.placed = kJigsawDone;
    jigsaw.popup->runAction(
        after(1.0f, eng::Spawn::create(eng::MoveTo::create(0.5f, at(jigsaw.closedAt)),
                                       eng::ScaleTo::create(0.5f, 0))));
    playAfter(1.0f, kPopupCloseSound);
    playAfter(1.5f, kDirtGoneSound);
    SCHEDULE_ONCE(Lamp_End_Particle_Method, 1.5f);
    if (jigsaw.popup == nodes.wallPopup)
        wallMended();
    else
        lampMended();
}

// The room's wall is whole again; the lamp is on offer next.
void Bedroom_Cleaning_View::wallMended() {
    nodes.wallHole->setVisible(false);
    nodes.lampPointer->runAction(showAfter(1.7f));
}

// The lamp lights, and the toy shelf rises with the toys.
void Bedroom_Cleaning_View::lampMended() {
    runAction(after(1.3f, eng::CallFunc::create([this] {
                        nodes.bulb->setTexture(kBulbLitImage);
                        nodes.lamp->setTexture(kLampMendedImage);
                    })));
    nodes.toyLayer->runAction(after(1.7f, easedMove(0.5f, {0, 0})));
    const float rises[kToyCount + 1] = {0, 2.0f, 2.3f, 2.6f};
    for (int i = 1; i <= kToyCount; ++i) {
        eng::Vec2 shelf = at(kToyShelf[i]);
        if (i == 2) shelf.x += kSecondToyOffset;
        nodes.toy[i]->runAction(after(rises[i], easedMove(0.5f, shelf)));
    }
    SCHEDULE_REPEATED(Tool_Come_Sound, {.after = 1.7f, .times = 4, .apart = 0.5f});
}

// Sparkles on every piece placed since the last call, in whichever pop-up is open.
void Bedroom_Cleaning_View::Lamp_Particle(float /*elapsed*/) {
    if (isOpen(lampJigsaw())) {
        eng::ParticleSystem* sparkle = burst(kPiecePlacedParticles, {0, 0});
        if (sparkle) sparkle->setLocalZOrder(kSparkleOverLampZ);
        for (int i = 1; i <= kLampPieceCount; ++i) {
            if (lampThumbState[i] != kThumbPlaced) continue;
            lampThumbState[i] = kThumbRewarded;
            if (sparkle) sparkle->setPosition(nodes.lampThumb[i]->getPosition());
        }
    }
    if (isOpen(wallJigsaw())) {
        eng::ParticleSystem* sparkle = burst(kPiecePlacedParticles, {0, 0});
        if (sparkle) sparkle->setLocalZOrder(kSparkleOverWallZ);
        for (int i = 1; i <= kWallPieceCount; ++i) {
            if (wallThumbState[i] != kThumbPlaced) continue;
            wallThumbState[i] = kThumbRewarded;
            if (sparkle) sparkle->setPosition(nodes.wallPiece[i]->getPosition());
        }
    }
}

// The lamp's opacity counts the calls: the first, after the wall, finds it untouched.
void Bedroom_Cleaning_View::Lamp_End_Particle_Method(float /*elapsed*/) {
    eng::ParticleSystem* sparkle = burst(kCleanParticles, {0, 0});
    if (sparkle) sparkle->setLocalZOrder(kSparkleOverWallZ);
    if (nodes.lamp->getOpacity() == kLampAfterWall) {
        nodes.lamp->setOpacity(kLampAfterBoth);
        if (sparkle) sparkle->setPosition(at(kLampSparkleAt));
    }
    if (nodes.lamp->getOpacity() == kUntouchedOpacity) {
        nodes.lamp->setOpacity(kLampAfterWall);
        if (sparkle) sparkle->setPosition(at(kWallSparkleAt));
    }
}
