#pragma once
// An image from the texture cache. A missing image gives a sprite of size 0 that draws the
// engine's fallback mark.

#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/node.h"
#include "engine/texture_cache.h"

namespace eng {

class Sprite : public Node {
  public:
    static Sprite* create(const std::string& file);
    static Sprite* create();  // no image
    NodeKind kind() const override { return NodeKind::Sprite; }

    // Swaps the image; the content size follows the new image.
    void setTexture(const std::string& file);
    const Texture* getTexture() const { return texture_.get(); }
    const TextureRef& textureRef() const { return texture_; }
    // The file shown now ("" for none).
    const std::string& imageFile() const;
    void setFlippedX(bool flip) { flipX_ = flip; }
    bool isFlippedX() const { return flipX_; }

  public:
    Sprite() { setAnchorPoint({0.5f, 0.5f}); }

  private:
    TextureRef texture_;
    bool flipX_ = false;
};

// Frame animation: shows each image for `delayPerFrame` seconds.
class Animate : public IntervalAction {
  public:
    static std::unique_ptr<Animate> create(std::vector<std::string> frames, float delayPerFrame,
                                           bool restoreOriginal = false);
    Animate(std::vector<std::string> frames, float delayPerFrame, bool restoreOriginal);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(frames_, delay_, restore_); }

  private:
    std::vector<std::string> frames_;
    float delay_;
    bool restore_;
    int shown_ = -1;
    std::string original_;
};

}  // namespace eng
