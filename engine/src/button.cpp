/*
 * Turns touches inside the button's box into listener calls and chooses the picture to show. A
 * touch is taken only if it begins inside; pressed_ then follows the finger in and out, and
 * letting go reports ENDED inside and CANCELED outside. The picture is worked out from enabled_
 * and pressed_ whenever it is asked for, so changing either needs no further step.
 */
#include "engine/button.h"

#include <new>

#include "engine/director.h"
#include "engine/input.h"

namespace eng {

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled) {
    auto* b = new (std::nothrow) Button();
    if (!b) return nullptr;
    if (!b->init(normal, pressed, disabled)) {
        // Gives up the reference the new object was born with, which frees it.
        b->release();
        return nullptr;
    }
    b->autorelease();
    return b;
}

bool Button::init(const std::string& normal, const std::string& pressed,
                  const std::string& disabled) {
    setAnchorPoint({0.5f, 0.5f});
    TextureCache& cache = Director::instance().textureCache();
    normal_ = cache.addImage(normal);
    pressedImage_ = pressed.empty() ? nullptr : cache.addImage(pressed);
    disabled_ = disabled.empty() ? nullptr : cache.addImage(disabled);
    // The normal picture alone sets the size, so the touch area stays the same when another
    // picture shows.
    setContentSize(normal_->designSize());

    TouchListener l;
    l.swallow = true;
    l.began = [this](const Touch& t) {
        if (!hit(t.location)) return false;
        pressed_ = true;
        report(TouchEventType::BEGAN);
        return true;
    };
    l.moved = [this](const Touch& t) {
        pressed_ = hit(t.location);
        report(TouchEventType::MOVED);
    };
    l.ended = [this](const Touch& t) {
        const bool inside = hit(t.location);
        pressed_ = false;
        report(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
    };
    l.cancelled = [this](const Touch&) {
        pressed_ = false;
        report(TouchEventType::CANCELED);
    };
    addTouchListener(std::move(l));
    return true;
}

// A hidden ancestor hides the button from touches too. A button disabled while held fails here, so
// its touch ends as CANCELED. The point is tested in the node's own space, where the box is
// upright even if the button is turned or scaled.
bool Button::hit(Vec2 worldPoint) const {
    if (!enabled_) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local);
}

void Button::report(TouchEventType type) {
    if (!listener_) return;
    RefGuard keep(this);  // the listener may remove the button
    // A copy is called, since the listener may replace listener_ and so destroy the function while
    // it runs.
    Listener l = listener_;
    l(this, type);
}

// Without a disabled picture, a disabled button falls through to the other two.
const Texture* Button::currentTexture() const {
    if (!enabled_ && disabled_) return disabled_.get();
    if (pressed_ && pressedImage_) return pressedImage_.get();
    return normal_.get();
}

const std::string& Button::imageFile() const {
    return currentTexture()->name;
}

}  // namespace eng
