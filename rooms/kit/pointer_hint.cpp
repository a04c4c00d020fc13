/*
 * Builds the hand pointers and the looping actions that move them. A pointer is added hidden and
 * can then bob about a spot or run the drag loop. Only the bob carries a tag here, so it can be
 * replaced alone, while parking stops whatever is running.
 */
#include "rooms/kit/pointer_hint.h"

#include "engine/actions.h"
#include "shell/node_helpers.h"

namespace {

eng::Vec2 shift(Bob direction, float distance) {
    switch (direction) {
        case Bob::Down:
            return {0, -distance};
        case Bob::Up:
            return {0, distance};
        case Bob::Left:
            return {-distance, 0};
        case Bob::Right:
            return {distance, 0};
    }
    return {};
}

}  // namespace

eng::Sprite* addPointer(eng::Node* parent, eng::Vec2 position, float scale, float rotation,
                        std::string_view name, int z) {
    eng::Sprite* pointer = addSprite(parent, kPointerImage, position, scale, name, z);
    pointer->setRotation(rotation);
    pointer->setVisible(false);
    return pointer;
}

// The first move starts from wherever the node stands, so it must already be at `rest` for the
// first round to match the later ones; a round lasts 1.9 s.
eng::ActionPtr dragHintLoop(eng::Vec2 rest, eng::Vec2 target) {
    return eng::RepeatForever::create(eng::Sequence::create(
        eng::Show::create(), eng::MoveTo::create(0.5f, target), eng::DelayTime::create(0.5f),
        eng::Hide::create(), eng::MoveTo::create(0.1f, rest), eng::DelayTime::create(0.5f),
        eng::Show::create(), eng::DelayTime::create(0.3f)));
}

void startBob(eng::Node* pointer, Bob direction, float distance) {
    // Read once, as both moves are absolute: from {100, 200}, Down by 20 runs between y 180 and
    // 200.
    const eng::Vec2 from = pointer->getPosition();
    const eng::Vec2 by = shift(direction, distance);
    eng::ActionPtr bob = eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveTo::create(0.5f, {from.x + by.x, from.y + by.y}),
                              eng::MoveTo::create(0.5f, from)));
    bob->setTag(kBobTag);
    pointer->runAction(std::move(bob));
}

void bobAt(eng::Node* pointer, eng::Vec2 place, Bob direction, float distance) {
    // Left running, the old bob would pull the pointer back to its former place.
    pointer->stopAllActionsByTag(kBobTag);
    pointer->setPosition(place);
    startBob(pointer, direction, distance);
}

void parkHint(eng::Node* hint, ParkHidden hidden) {
    hint->stopAllActions();
    if (hidden == ParkHidden::Yes) hint->setVisible(false);
    hint->setPosition(kHintParked);
}
