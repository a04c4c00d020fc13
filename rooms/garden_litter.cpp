// The litter carried into the bin, and the taps that open the three pop-ups once each task's
// hint shows.

#include "rooms/garden_clean_view.h"
#include "rooms/garden_layout.h"
#include "rooms/garden_sounds.h"
#include "rooms/room_kit.h"

using namespace garden;

namespace {

// A piece of litter on the lawn, held, or in the bin; the count past the last piece.
constexpr int kInBin = 2;
constexpr int kBinEmptied = kLitterCount + 1;

// For ever: shown over the first piece, to the bin's mouth, hidden back.
eng::ActionPtr litterHintLoop(eng::Vec2 from, eng::Vec2 to) {
    return eng::RepeatForever::create(eng::Sequence::create(
        eng::Show::create(), eng::MoveTo::create(0.5f, to), eng::DelayTime::create(0.5f),
        eng::Hide::create(), eng::MoveTo::create(0.1f, from), eng::DelayTime::create(0.5f),
        eng::Show::create(), eng::DelayTime::create(0.3f)));
}

// The bin rocks and stretches up once as a piece falls in.
eng::ActionPtr binWobble(const ScreenLayout& layout) {
    const float x = layout.ratioX;
    const float y = layout.ratioY;
    auto step = [](float sx, float sy, float degrees) {
        return eng::Spawn::create(eng::ScaleTo::create(0.2f, sx, sy),
                                  eng::RotateTo::create(0.2f, degrees));
    };
    return eng::Sequence::create(step(x, y * 1.1f, -2), step(x, y * 1.2f, 0), step(x, y * 1.1f, 2),
                                 step(x, y, 0));
}

}  // namespace

// The bin's halves slide in as the swoosh plays; a second in, touches unlock and the hint runs.
void Garden_Clean_View::startBin() {
    for (eng::Sprite* half : {nodes.binBack, nodes.binFront})
        half->runAction(after(0.5f, easedMove(0.5f, at(kBinIn))));
    later(1.0f, [this] {
        touchLock = 0;
        nodes.litterHint->runAction(litterHintLoop(at(kLitterHintFrom), at(kLitterHintTo)));
    });
}

// Every piece under the finger is taken: two overlapping pieces go together.
void Garden_Clean_View::pickUpLitter(eng::Vec2 p) {
    for (int i = 1; i <= kLitterCount; ++i) {
        if (dustState[i] != kToolAtRest || !inside(nodes.litter[i], p)) continue;
        playEffectOnce(kLitterPickUpSound);
        dustState[i] = kToolInHand;
        lockTouches();
    }
}

// The bin takes a piece wherever it stands, also while it is still sliding in.
void Garden_Clean_View::dragLitter(eng::Vec2 p) {
    for (int i = 1; i <= kLitterCount; ++i) {
        if (dustState[i] != kToolInHand) continue;
        nodes.litter[i]->setPosition(p);
        if (meets(nodes.litter[i], nodes.binBack)) dropIntoBin(i);
    }
}

void Garden_Clean_View::dropIntoBin(int i) {
    eng::Sprite* piece = nodes.litter[i];
    playEffectOnce(kLitterInBinSound);
    dustState[i] = kInBin;
    nodes.litterHint->stopAllActions();
    nodes.litterHint->setVisible(false);
    ++dustInBin;
    // It falls in between the bin's halves.
    piece->setLocalZOrder(nodes.binFront->getLocalZOrder() - 1);
    piece->setPosition(at(kBinMouth));
    piece->runAction(
        eng::Sequence::create(eng::JumpBy::create(0.7f, {0, 0}, 100, 1), eng::Hide::create()));
    piece->runAction(eng::RotateBy::create(0.7f, 360));
    nodes.binBack->runAction(binWobble(layout));
    nodes.binFront->runAction(binWobble(layout));
    burst(kBinParticles, piece->getPosition());
    SCHEDULE_ONCE(Appreciation_Sound, 0.7f);
    SCHEDULE_ONCE(Touch_Method, 0.7f);
    if (dustInBin != kLitterCount) return;
    // The last piece: the bin leaves and the slide is next.
    dustInBin = kBinEmptied;
    for (eng::Sprite* half : {nodes.binBack, nodes.binFront})
        half->runAction(leaveLeft(half, layout, 1.0f));
    SCHEDULE_ONCE(Tool_Come_Sound, 1.0f);
    nodes.slideHint->runAction(showAfter(1.5f));
}

void Garden_Clean_View::releaseLitter() {
    for (int i = 1; i <= kLitterCount; ++i) {
        if (dustState[i] != kToolInHand) continue;
        returnTool(dustState[i], nodes.litter[i], dustHome[i]);
        SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
    }
}

// From the slide on, the level and more buttons are drawn above every pop-up.
void Garden_Clean_View::tapSlide(eng::Vec2 p) {
    if (!nodes.slideHint->isVisible() || !inside(nodes.brokenSlide, p)) return;
    const int abovePopups = nodes.carPopup->getLocalZOrder() + 1;
    header.levelButton->setLocalZOrder(abovePopups);
    header.moreButton->setLocalZOrder(abovePopups);
    nodes.slideHint->stopAllActions();
    nodes.slideHint->setVisible(false);
    openPopup(nodes.slidePopup);
}

void Garden_Clean_View::tapPot(eng::Vec2 p) {
    if (!nodes.potHint->isVisible() || nodes.potPopup->getScale() != 0 ||
        !inside(nodes.dirtyPot, p))
        return;
    nodes.potHint->stopAllActions();
    nodes.potHint->setVisible(false);
    openPopup(nodes.potPopup);
}

void Garden_Clean_View::tapCar(eng::Vec2 p) {
    if (!nodes.carHint->isVisible() || !inside(car, p)) return;
    nodes.carHint->setVisible(false);
    openPopup(nodes.carPopup);
}
