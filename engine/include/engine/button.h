#pragma once
// A push button of three images (normal, pressed, disabled). It takes every touch that begins
// inside it and reports the touch's course to its listener.

#include <array>
#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/texture_cache.h"

namespace eng {

class Button : public Node {
  public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using Listener = std::function<void(Button* sender, TouchEventType type)>;

    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    NodeKind kind() const override { return NodeKind::Button; }

    void addTouchEventListener(Listener listener) { listener_ = std::move(listener); }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isHighlighted() const { return pressed_; }
    // The image shown now.
    const Texture* currentTexture() const;
    // Its normal, pressed and disabled images (null where it has none).
    std::array<TextureRef, 3> textureRefs() const { return {normal_, pressedImage_, disabled_}; }
    const std::string& imageFile() const;

  public:
    Button() = default;

  private:
    using Node::init;  // the three-image init is an overload beside it, not a replacement
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);
    bool hit(Vec2 worldPoint) const;
    void report(TouchEventType type);

    TextureRef normal_;
    TextureRef pressedImage_;
    TextureRef disabled_;
    bool enabled_ = true;
    bool pressed_ = false;
    Listener listener_;
};

}  // namespace eng
