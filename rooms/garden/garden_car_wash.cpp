// The car wash: brush, shower, towel and spray, in that order only. The next tool's card is
// bright and pulses, the others are dimmed; a finished tool lights the next card a second
// later. Counts and marks outlive a release, so a task can take several touches.

#include "engine/audio.h"
#include "rooms/garden/garden_clean_view.h"
#include "rooms/garden/garden_layout.h"
#include "rooms/garden/garden_sounds.h"
#include "rooms/kit/room_kit.h"

using namespace garden;

namespace {

constexpr int kToolDone = 2;
constexpr int kBright = 255;
// Drawn above the car wash, as the scratches' sparkle.
constexpr int kSparkleZ = 110;
// The garden car once its wash is done.
constexpr const char* kCleanCarImage = "car_bg_clean.png";
// A scratch loses this much opacity a move; one found below 20 is gone.
constexpr RubRule kSprayRub{.step = 5,
                            .resumeLoop = OnContact::Never,
                            .hideHint = OnContact::AtFinish,
                            .pauseAtFinish = false};

void stopAllEffects() {
    eng::AudioEngine::instance().stopAllEffects();
}

void playLooped(const char* file) {
    eng::AudioEngine::instance().playEffect(file, true);
}

// The card gives way to its tool; the card's pulse ends with the tool's first pick-up.
void takeFromCard(eng::Sprite* tool, eng::Sprite* card, float s) {
    card->setVisible(false);
    tool->setVisible(true);
    if (!isUntouched(tool)) return;
    markTouched(tool);
    card->stopAllActions();
    card->setScale(s);
}

}  // namespace

void Garden_Clean_View::pickUpCarTools(eng::Vec2 p) {
    const auto takes = [&](const HandTool& tool, eng::Sprite* card) {
        return tool.state == kToolAtRest && card->getOpacity() == kBright && inside(card, p);
    };
    if (takes(spray, nodes.sprayThumb)) {
        playEffectOnce(kButtonTouchSound);
        playLooped(kSpraySound);
        for (int i = 1; i <= kScratchCount; ++i) nodes.scratchPointer[i]->setVisible(true);
        spray.pickUp(touchLock);
        takeFromCard(nodes.spray, nodes.sprayThumb, s());
    }
    if (takes(towel, nodes.towelThumb)) {
        playEffectOnce(kButtonTouchSound);
        towel.startLoop(kTowelSound, Loop::Paused);
        towel.pickUp(touchLock);
        takeFromCard(nodes.towel, nodes.towelThumb, s());
    }
    if (takes(shower, nodes.showerThumb)) {
        playLooped(kShowerSound);
        shower.pickUp(touchLock);
        takeFromCard(nodes.shower, nodes.showerThumb, s());
    }
    // The brush's card is bright from the start.
    if (brush.state == kToolAtRest && inside(nodes.brushThumb, p)) {
        playEffectOnce(kButtonTouchSound);
        brush.startLoop(kSpongeSound, Loop::Paused);
        brush.pickUp(touchLock);
        takeFromCard(nodes.brush, nodes.brushThumb, s());
    }
}

void Garden_Clean_View::dragCarTools(eng::Vec2 p) {
    const auto jetAt = [&](eng::Vec2 offset) {
        return eng::Vec2{p.x + offset.x * layout.ratioX, p.y + offset.y * layout.ratioY};
    };
    if (spray.held()) {
        nodes.spray->setPosition(p);
        nodes.sprayJet->setPosition(jetAt(kSprayJetOffset));
        nodes.nozzle->setPosition(jetAt(kSprayJetOffset));
        sprayScratches();
    }
    if (towel.held()) {
        nodes.towel->setPosition(p);
        wipeDrops();
    }
    if (shower.held()) {
        nodes.shower->setPosition(p);
        nodes.showerJet->setPosition(jetAt(kShowerWaterOffset));
        nodes.nozzle->setPosition(jetAt(kShowerJetOffset));
        rinseBubbles();
    }
    if (brush.held()) {
        nodes.brush->setPosition(p);
        brushBubbles();
    }
}

// A bubble waiting at scale 0 is its point, so the brush raises it when its box covers it.
void Garden_Clean_View::brushBubbles() {
    for (int i = 1; i <= kBubbleCount; ++i) {
        eng::Sprite* bubble = nodes.bubble[i];
        if (!meets(nodes.brush, bubble)) continue;
        brush.resumeLoop();
        if (!isUntouched(bubble)) continue;
        nodes.carDirt->setOpacity(nodes.carDirt->getOpacity() - kMudPerBubble);
        playEffectOnce(kBubbleUpSound);
        ++bubblesBrushed;
        markTouched(bubble);
        bubble->runAction(eng::Sequence::create(
            eng::ScaleTo::create(0.3f, s()),
            eng::CallFunc::create([bubble, scale = s()] { bubble->runAction(makePulse(scale)); })));
    }
    if (bubblesBrushed != kBubbleCount) return;
    brush.stopLoop();
    bubblesBrushed = kBubbleCount + 1;
    nodes.carDirt->setOpacity(0);
    finishCarTool(brush, nodes.brush, kBrushHome, nodes.brushThumb, nodes.showerThumb);
}

void Garden_Clean_View::rinseBubbles() {
    for (int i = 1; i <= kBubbleCount; ++i) {
        eng::Sprite* bubble = nodes.bubble[i];
        if (!meets(nodes.nozzle, bubble) || isMarkedFinished(bubble)) continue;
        ++bubblesRinsed;
        bubble->stopAllActions();
        markFinished(bubble);
        bubble->runAction(eng::ScaleTo::create(0.3f, 0));
    }
    if (bubblesRinsed != kBubbleCount) return;
    stopAllEffects();
    bubblesRinsed = kBubbleCount + 1;
    nodes.showerJet->setPosition(kJetDone);
    // The rinse water starts to trickle.
    SCHEDULE_ONCE(Water_Drop_Show, 0);
    for (int i = 1; i <= kDropCount; ++i) nodes.waterDrop[i]->setVisible(true);
    finishCarTool(shower, nodes.shower, kShowerHome, nodes.showerThumb, nodes.towelThumb);
}

// A drop is caught wherever it is on its trickle, also while it is hidden for its jump back.
void Garden_Clean_View::wipeDrops() {
    for (int i = 1; i <= kDropCount; ++i) {
        eng::Sprite* drop = nodes.waterDrop[i];
        if (!meets(nodes.towel, drop)) continue;
        towel.resumeLoop();
        if (!isUntouched(drop)) continue;
        ++dropsWiped;
        drop->stopAllActions();
        markTouched(drop);
        drop->runAction(eng::ScaleTo::create(0.3f, 0));
    }
    if (dropsWiped != kDropCount) return;
    towel.stopLoop();
    dropsWiped = kDropCount + 1;
    for (int i = 1; i <= kDropCount; ++i) nodes.waterDrop[i]->setScale(0);
    finishCarTool(towel, nodes.towel, kTowelHome, nodes.towelThumb, nodes.sprayThumb);
}

// Only scratches 1 to 3 and 8 are on the car, so four cleared finish the spray.
void Garden_Clean_View::sprayScratches() {
    constexpr int kScratchesOnCar = 4;
    for (int i = 1; i <= kScratchCount; ++i) {
        const DirtPatch scratch{nodes.scratch[i], nodes.scratchPointer[i]};
        if (rub(scratch, nodes.nozzle, kSprayRub, 0) != Rubbed::Finished) continue;
        playEffectOnce(kChangeSound);
        ++scratchesSprayed;
        if (eng::ParticleSystem* sparkle = burst(kFlowerParticles, scratch.dirt->getPosition()))
            sparkle->setLocalZOrder(kSparkleZ);
        SCHEDULE_ONCE(Appreciation_Sound, 0.2f);
    }
    if (scratchesSprayed != kScratchesOnCar) return;
    stopAllEffects();
    nodes.sprayJet->setPosition(kJetDone);
    finishCarTool(spray, nodes.spray, kSprayHome, nodes.sprayThumb, nullptr);
    // The last tool: the pop-up closes and the car in the garden sparkles.
    later(1.5f, [this] {
        playEffectOnce(kPopupCloseSound);
        nodes.carPopup->runAction(eng::Spawn::create(eng::ScaleTo::create(0.5f, 0),
                                                     eng::MoveTo::create(0.5f, at(kCarPopupAt))));
    });
    later(2.0f, [this] {
        car->setTexture(kCleanCarImage);
        stepBurst(kFlowerParticles, car->getPosition());
    });
    SCHEDULE_ONCE(View_Cmplt_Method, 3.0f);
}

void Garden_Clean_View::finishCarTool(HandTool& tool, eng::Sprite* node, eng::Vec2 home,
                                      eng::Sprite* card, eng::Sprite* nextCard) {
    tool.finish(kToolDone);
    node->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), easedMove(0.5f, at(home)),
                                          eng::Hide::create()));
    card->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::Show::create(),
                                          eng::FadeTo::create(0, kDimmedCard)));
    later(0.5f, [this] { stepBurst(kToolDoneParticles, nodes.carPanel->getPosition()); });
    if (nextCard) {
        nextCard->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::Show::create(),
                                                  eng::FadeTo::create(0, kBright)));
        later(1.0f, [this, nextCard] {
            playEffectOnce(kChangeSound);
            stepBurst(kFlowerParticles, nextCard->getPosition());
            nextCard->runAction(makePulse(s()));
        });
    }
    SCHEDULE_ONCE(Touch_Method, 0.5f);
    SCHEDULE_ONCE(Appreciation_Sound, 0.5f);
}

void Garden_Clean_View::releaseCarTools() {
    if (brush.held()) {
        brush.stopLoop();
        backToTray(brush.state, nodes.brush, at(kBrushHome), nodes.brushThumb);
    }
    if (shower.held()) {
        stopAllEffects();
        nodes.showerJet->setPosition(kJetIdle);
        backToTray(shower.state, nodes.shower, at(kShowerHome), nodes.showerThumb);
    }
    if (towel.held()) {
        stopAllEffects();
        backToTray(towel.state, nodes.towel, at(kTowelHome), nodes.towelThumb);
    }
    if (spray.held()) {
        stopAllEffects();
        for (int i = 1; i <= kScratchCount; ++i) nodes.scratchPointer[i]->setVisible(false);
        nodes.sprayJet->setPosition(kJetIdle);
        backToTray(spray.state, nodes.spray, at(kSprayHome), nodes.sprayThumb);
    }
}
