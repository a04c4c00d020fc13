#pragma once
// The view: the frame in pixels and the design canvas stretched over it.

#include <string>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace eng {

// The widest and tallest frame the engine takes, in pixels: 8K and a little more. A frame's
// buffers grow with its area; twice this on each side costs gigabytes a shot.
constexpr int kLargestFrameSide = 8192;

enum class ResolutionPolicy {
    ExactFit,  // each axis stretched on its own; nothing cropped, no border
};

class GLView : public Ref {
  public:
    static GLView* create(std::string_view name, Size frameSize);
    // A view over the platform's rendering surface.
    static GLView* create(std::string_view name);

    const std::string& getViewName() const { return name_; }
    Size getFrameSize() const { return frame_; }
    void setFrameSize(Size pixels) { frame_ = pixels; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    bool hasDesignResolution() const { return hasDesign_; }
    Size getDesignResolutionSize() const { return hasDesign_ ? design_ : frame_; }
    // Pixels per design unit on each axis.
    float getScaleX() const;
    float getScaleY() const;
    // View pixels (origin top-left, y down) to design units (origin lower-left, y up).
    Vec2 viewToDesign(Vec2 pixel) const;
    Vec2 designToView(Vec2 design) const;

  private:
    GLView(std::string_view name, Size frame) : name_(name), frame_(frame) {}
    std::string name_;
    Size frame_;
    Size design_;
    bool hasDesign_ = false;
};

}  // namespace eng
