// The toys: once the lamp is mended they rise on the shelf panel, and each is dragged onto its
// shadow on the toy shelf. The last one completes the room.

#include "rooms/bedroom/bedroom_cleaning_view.h"
#include "rooms/bedroom/bedroom_layout.h"
#include "rooms/bedroom/bedroom_sounds.h"
#include "rooms/kit/room_kit.h"

using namespace bedroom;

namespace {

constexpr int kToyPlaced = 2;
// Toy 1's state once all three are on the shelf, so that the ending runs once.
constexpr int kAllToysPlaced = 3;
constexpr int kSparkleZ = 30;

}  // namespace

// A toy's shadow and hint show only while it is held.
void Bedroom_Cleaning_View::pickUpToys(eng::Vec2 p) {
    for (int i = 1; i <= kToyCount; ++i) {
        if (toyState[i] != kToolAtRest || !inside(nodes.toy[i], p)) continue;
        playEffectOnce(kRubbishPickUpSound);
        pickUpTool(toyState[i], touchLock, nullptr);
        nodes.toyShadow[i]->setVisible(true);
        nodes.toyPointer[i]->setVisible(true);
    }
}

void Bedroom_Cleaning_View::dragToys(eng::Vec2 p) {
    for (int i = 1; i <= kToyCount; ++i) {
        if (toyState[i] != kToolInHand) continue;
        nodes.toy[i]->setPosition(p);
        if (meets(nodes.toy[i], nodes.toyShadow[i])) placeToy(i);
    }
}

void Bedroom_Cleaning_View::placeToy(int i) {
    playEffectOnce(kPiecePlacedSound);
    toyState[i] = kToyPlaced;
    lastToy = i;
    nodes.toy[i]->runAction(eng::JumpTo::create(0.5f, nodes.toyShadow[i]->getPosition(), 100, 1));
    nodes.toyShadow[i]->runAction(hideAfter(0.5f));
    nodes.toyPointer[i]->setVisible(false);
    SCHEDULE_ONCE(Toy_Paricle_End_Method, 0.5f);
    SCHEDULE_ONCE(Appreciation_Sound, 0.5f);
    SCHEDULE_ONCE(Touch_Method, 0.5f);
    for (int toy = 1; toy <= kToyCount; ++toy)
        if (toyState[toy] != kToyPlaced) return;
    // All three are on the shelf: the panel sinks away and the room is complete.
    toyState[1] = kAllToysPlaced;
    playAfter(1.0f, kToolComeSound);
    nodes.toyLayer->runAction(after(1.0f, easedMove(0.5f, at(kToyLayerDown))));
    SCHEDULE_ONCE(View_Cmplt_Method, 2.0f);
}

void Bedroom_Cleaning_View::releaseToys() {
    for (int i = 1; i <= kToyCount; ++i) {
        if (toyState[i] != kToolInHand) continue;
        eng::Vec2 home = at(kToyHome[i]);
        if (i == 2) home.x += kSecondToyOffset;
        returnTool(toyState[i], nodes.toy[i], home);
        nodes.toyShadow[i]->setVisible(false);
        nodes.toyPointer[i]->setVisible(false);
        SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
    }
}

void Bedroom_Cleaning_View::Toy_Paricle_End_Method(float /*elapsed*/) {
    eng::ParticleSystem* sparkle =
        burst(kToyPlacedParticles, nodes.toyShadow[lastToy]->getPosition());
    if (sparkle) sparkle->setLocalZOrder(kSparkleZ);
}
