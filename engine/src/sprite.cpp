/*
 * Shows an image file as a node, and plays a list of files as an action. Animate::update() works
 * out which frame is due and calls setTexture() on its target, which fetches the picture from the
 * shared texture cache.
 */
#include "engine/sprite.h"

#include <cmath>
#include <new>

#include "engine/director.h"

namespace eng {

Sprite* Sprite::create(const std::string& file) {
    Sprite* s = makeNode<Sprite>();
    if (s) s->setTexture(file);
    return s;
}

Sprite* Sprite::create() {
    return makeNode<Sprite>();
}

void Sprite::setTexture(const std::string& file) {
    texture_ = Director::instance().textureCache().addImage(file);
    // The node takes the new picture's size, so frames of different sizes resize it.
    setContentSize(texture_->designSize());
}

const std::string& Sprite::imageFile() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return texture_ ? texture_->name : none;
}

std::unique_ptr<Animate> Animate::create(std::vector<std::string> frames, float delayPerFrame,
                                         bool restoreOriginal) {
    return std::make_unique<Animate>(std::move(frames), delayPerFrame, restoreOriginal);
}

Animate::Animate(std::vector<std::string> frames, float delayPerFrame, bool restoreOriginal)
    : IntervalAction(double(delayPerFrame) * double(frames.size())),
      frames_(std::move(frames)),
      delay_(delayPerFrame),
      restore_(restoreOriginal) {}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // No frame has this index, so the first update sets a texture even for frame 0.
    shown_ = -1;
    if (auto* s = dynamic_cast<Sprite*>(target)) original_ = s->imageFile();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || frames_.empty()) return;
    if (t >= 1.0f && restore_) {
        sprite->setTexture(original_);
        return;
    }
    // Frame i shows from i * delay; the last one stays up at the end.
    const int n = int(frames_.size());
    // With 4 frames, t = 0.5 gives frame 2. The epsilon stops rounding from showing a frame late,
    // and t = 1 gives 4, which is cut back to 3.
    int index = int(std::floor(double(t) * n + kTimeEpsilon));
    if (index >= n) index = n - 1;
    if (index != shown_) {
        shown_ = index;
        sprite->setTexture(frames_[size_t(index)]);
    }
}

}  // namespace eng
