/*
 * Converts between view pixels, whose y grows downwards, and design coordinates, whose y grows
 * upwards, with a separate scale for each axis.
 */
#include "engine/glview.h"

#include "engine/platform.h"

namespace eng {

GLView* GLView::create(std::string_view name, Size frameSize) {
    auto* view = new GLView(name, frameSize);
    view->autorelease();
    return view;
}

GLView* GLView::create(std::string_view name) {
    return create(name, platform().surfaceSize());
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    // A size that is not positive leaves the earlier design size in force.
    if (width <= 0 || height <= 0) return;
    design_ = {width, height};
    hasDesign_ = true;
}

float GLView::getScaleX() const {
    const Size d = getDesignResolutionSize();
    return d.width > 0 ? frame_.width / d.width : 1;
}

float GLView::getScaleY() const {
    const Size d = getDesignResolutionSize();
    return d.height > 0 ? frame_.height / d.height : 1;
}

Vec2 GLView::viewToDesign(Vec2 pixel) const {
    // With a frame 1920 high and a scale of 2, pixel y 1900 becomes (1920 - 1900) / 2 = 10.
    return {pixel.x / getScaleX(), (frame_.height - pixel.y) / getScaleY()};
}

Vec2 GLView::designToView(Vec2 design) const {
    return {design.x * getScaleX(), frame_.height - design.y * getScaleY()};
}

}  // namespace eng
