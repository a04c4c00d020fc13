// The flower pots: the wilted flowers tapped out one after another, then a fresh flower dragged
// into each pot. The wilted flower that may go next carries the touched mark; a fresh flower is
// planted only when it meets its own pot's target.

#include "rooms/garden/garden_clean_view.h"
#include "rooms/garden/garden_layout.h"
#include "rooms/garden/garden_sounds.h"
#include "rooms/kit/room_kit.h"

using namespace garden;

namespace {

constexpr int kPlanted = 2;
constexpr int kPotsDone = 3;
constexpr int kHeldZ = 20;

// For ever: from the first thumb up to its pot and back.
eng::ActionPtr flowerHintLoop(eng::Vec2 from, eng::Vec2 to) {
    return eng::RepeatForever::create(eng::Sequence::create(
        eng::Show::create(), eng::MoveTo::create(0.5f, to), eng::DelayTime::create(0.5f),
        eng::MoveTo::create(0.1f, from), eng::DelayTime::create(0.5f), eng::Show::create(),
        eng::DelayTime::create(0.3f)));
}

}  // namespace

// The first flower is next from the start; each tap makes the one after it next a second later.
void Garden_Clean_View::tapWiltedFlowers(eng::Vec2 p) {
    if (!nodes.tapHint->isVisible() || !isOpen(nodes.potPopup)) return;
    for (int i = 1; i <= kFlowerCount; ++i) {
        eng::Sprite* flower = nodes.wiltedFlower[i];
        if (flower->getOpacity() != kTouchedOpacity || !inside(flower, p)) continue;
        playEffectOnce(kFlowerOutSound);
        lockTouches();
        flower->setOpacity(kUntouchedOpacity);
        flower->runAction(eng::Sequence::create(
            eng::JumpBy::create(0.5f, {0, 0}, 100, 1),
            eng::MoveTo::create(0.5f, {flower->getPositionX(), -200 * layout.ratioY}),
            eng::Hide::create()));
        if (i < kFlowerCount) {
            nodes.wiltedFlower[i + 1]->runAction(
                after(1.0f, eng::FadeTo::create(1e-6f, kTouchedOpacity)));
            nodes.tapHint->runAction(eng::Sequence::create(
                eng::Hide::create(), eng::DelayTime::create(1.0f), eng::Show::create()));
            nodes.tapHint->setPosition(at(kTapHintAt[i + 1]));
        } else {
            // The last one out: the fresh flowers spin into the tray.
            parkHint(nodes.tapHint);
            for (int k = 1; k <= kFlowerCount; ++k)
                nodes.flowerThumb[k]->runAction(
                    after(1.5f, eng::Spawn::create(eng::ScaleTo::create(0.5f, s()),
                                                   eng::RotateBy::create(0.5f, 360))));
            later(2.0f, [this] {
                nodes.flowerHint->runAction(flowerHintLoop(at(kFlowerHintFrom), at(kFlowerHintTo)));
            });
        }
        SCHEDULE_ONCE(Touch_Method, 1.0f);
        SCHEDULE_ONCE(Appreciation_Sound, 1.0f);
    }
}

// A thumb still at scale 0 has no box, so nothing can be taken before the thumbs have grown.
void Garden_Clean_View::pickUpFreshFlowers(eng::Vec2 p) {
    for (int i = 1; i <= kFlowerCount; ++i) {
        if (flowerState[i] != kToolAtRest || !inside(nodes.flowerThumb[i], p)) continue;
        playEffectOnce(kLitterPickUpSound);
        flowerState[i] = kToolInHand;
        lockTouches();
        nodes.flowerThumb[i]->setVisible(false);
        eng::Sprite* flower = nodes.freshFlower[i];
        flower->setVisible(true);
        flower->setPosition(nodes.flowerThumb[i]->getPosition());
        flower->setLocalZOrder(0);
        // Its pot shows where it goes.
        nodes.potPointer[i]->setVisible(true);
    }
}

void Garden_Clean_View::dragFreshFlowers(eng::Vec2 p) {
    for (int i = 1; i <= kFlowerCount; ++i) {
        if (flowerState[i] != kToolInHand) continue;
        nodes.freshFlower[i]->setPosition(p);
        nodes.freshFlower[i]->setLocalZOrder(kHeldZ);
        if (meets(nodes.freshFlower[i], nodes.plantTarget[i])) plantFlower(i);
    }
}

void Garden_Clean_View::plantFlower(int i) {
    eng::Sprite* flower = nodes.freshFlower[i];
    playEffectOnce(kPiecePlacedSound);
    flowerState[i] = kPlanted;
    nodes.flowerHint->stopAllActions();
    nodes.flowerHint->setVisible(false);
    nodes.potPointer[i]->setVisible(false);
    flower->setLocalZOrder(0);
    flower->setPosition(at(kWiltedAt[i]));
    flower->runAction(eng::JumpBy::create(0.5f, {0, 0}, 100, 1));
    flower->runAction(showAfter(0.5f));
    later(0.5f, [this, i] { stepBurst(kPlantedParticles, at(kWiltedAt[i])); });
    SCHEDULE_ONCE(Touch_Method, 0.5f);
    finishPots();
    SCHEDULE_ONCE(Appreciation_Sound, 0.5f);
}

// Once all three are planted: the garden's pot is clean, the pop-up closes and the car is next.
void Garden_Clean_View::finishPots() {
    for (int i = 1; i <= kFlowerCount; ++i)
        if (flowerState[i] != kPlanted) return;
    nodes.dirtyPot->setTexture("pot_bg_clean.png");
    flowerState[1] = kPotsDone;
    closePopup(nodes.potPopup, 1.0f, kPotPopupClosed);
    later(1.5f, [this] {
        playEffectOnce(kChangeSound);
        stepBurst(kPlacedParticles, nodes.potBackdrop->getPosition());
    });
    nodes.carHint->runAction(showAfter(2.0f));
    SCHEDULE_ONCE(Touch_Method, 1.5f);
}

void Garden_Clean_View::releaseFreshFlowers() {
    for (int i = 1; i <= kFlowerCount; ++i) {
        if (flowerState[i] != kToolInHand) continue;
        nodes.potPointer[i]->setVisible(false);
        backToTray(flowerState[i], nodes.freshFlower[i], flowerHome[i], nodes.flowerThumb[i]);
    }
}
