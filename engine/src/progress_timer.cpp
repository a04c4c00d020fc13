/*
 * Provides a node that holds a percentage for its sprite, and two timed actions that move that
 * percentage.
 */
#include "engine/progress_timer.h"

#include <algorithm>

namespace eng {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    ProgressTimer* timer = makeNode<ProgressTimer>();
    if (!timer) return nullptr;
    timer->setAnchorPoint({0.5f, 0.5f});
    if (sprite) {
        // Retained here and released in the destructor, because the sprite is not added as a child
        // that the tree would keep.
        sprite->retain();
        timer->sprite_ = sprite;
        timer->setContentSize(sprite->getContentSize());
    }
    return timer;
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

void ProgressTimer::setPercentage(float p) {
    percentage_ = std::clamp(p, 0.0f, 100.0f);
}

std::unique_ptr<ProgressTo> ProgressTo::create(float duration, float percent) {
    return std::make_unique<ProgressTo>(duration, percent);
}

void ProgressTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // The starting value is read when the action starts, not when it is created, so it continues
    // from whatever is shown then.
    if (auto* p = dynamic_cast<ProgressTimer*>(target)) from_ = p->getPercentage();
}

void ProgressTo::update(float t) {
    // From 20 to 80, a t of 0.5 gives 50. At t = 1 the target is set directly, so rounding cannot
    // leave it slightly off. Other kinds of node are ignored.
    if (auto* p = dynamic_cast<ProgressTimer*>(target_))
        p->setPercentage(t == 1.0f ? to_ : from_ + (to_ - from_) * t);
}

std::unique_ptr<ProgressFromTo> ProgressFromTo::create(float duration, float from, float to) {
    return std::make_unique<ProgressFromTo>(duration, from, to);
}

void ProgressFromTo::update(float t) {
    if (auto* p = dynamic_cast<ProgressTimer*>(target_))
        p->setPercentage(t == 1.0f ? to_ : from_ + (to_ - from_) * t);
}

}  // namespace eng
