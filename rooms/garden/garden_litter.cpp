// The litter carried into the bin, and the taps that open the three pop-ups once each task's
// hint shows.

#include "rooms/garden/garden_clean_view.h"
#include "rooms/garden/garden_layout.h"
#include "rooms/garden/garden_sounds.h"
#include "rooms/kit/room_kit.h"

using namespace garden;

// The bin's halves slide in as the swoosh plays; a second in, touches unlock and the hint runs.
void Garden_Clean_View::startBin() {
    for (eng::Sprite* half : {nodes.binBack, nodes.binFront})
        half->runAction(after(0.5f, easedMove(0.5f, at(kBinIn))));
    later(1.0f, [this] {
        touchLock = 0;
        nodes.litterHint->runAction(dragHintLoop(at(kLitterHintFrom), at(kLitterHintTo)));
    });
}

Litter Garden_Clean_View::litter() {
    return {.piece = nodes.litter,
            .state = dustState,
            .home = dustHome,
            .count = kLitterCount,
            .binned = &dustInBin,
            .binFront = nodes.binFront,
            .binBack = nodes.binBack,
            .hint = nodes.litterHint,
            .rule = kLitterBin};
}

// The bin has left: the slide is next.
void Garden_Clean_View::announceSlide() {
    SCHEDULE_ONCE(Tool_Come_Sound, 1.0f);
    nodes.slideHint->runAction(showAfter(1.5f));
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
