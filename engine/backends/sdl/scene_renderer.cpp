/*
 * Walks the node tree once per frame and turns each visible node into draws on an SDL renderer.
 * draw() measures the viewport, sets the design-to-pixel transform and clears. drawNode() then
 * multiplies transforms down the tree, and drawSelf() picks the drawing by node kind. Pictures end
 * in drawQuad(), which either writes straight into the software target or queues geometry through
 * batch_ for SDL. Both ways paint the same frame, so SDL's queue is flushed before each direct
 * write to keep the z-order.
 */
#include "scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/node_grid.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "node_tint.h"
#include "soft_blit.h"
#include "soft_quad.h"

namespace eng::sdl {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontCache& fonts)
    : renderer_(renderer), textures_(renderer), labels_(renderer, fonts) {}

// The SDL renderer has to outlive this object: SDL frees a renderer's textures along with it, and
// the grid targets would then be destroyed a second time.
SceneRenderer::~SceneRenderer() {
    for (SDL_Texture* t : gridTargets_) SDL_DestroyTexture(t);
}

void SceneRenderer::draw(Scene* scene, Size design) {
    SDL_Rect frame{};
    SDL_RenderGetViewport(renderer_, &frame);
    pixelWidth_ = frame.w;
    pixelHeight_ = frame.h;
    // An empty design size falls back to one unit per pixel, which also keeps the divisions below
    // from dividing by zero.
    if (design.width <= 0 || design.height <= 0) design = {float(pixelWidth_), float(pixelHeight_)};
    const float unitX = float(pixelWidth_) / design.width;
    const float unitY = float(pixelHeight_) / design.height;
    // Design y runs up and pixel y runs down, hence the negative scale and the shift by the frame
    // height. With a 512 x 384 design on a 1024 x 768 frame, both units are 2 and the design's
    // top, y = 384, lands at 768 - 2 * 384 = 0.
    view_ = {unitX, 0, 0, -unitY, 0, float(pixelHeight_)};
    // Has to come before any node is drawn, since a picture's first draw makes its copy at this
    // scale.
    textures_.setDrawnScale(drawnPictureScale({float(pixelWidth_), float(pixelHeight_)}, design));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (scene) drawNode(scene, view_);
    labels_.endFrame();
}

void SceneRenderer::drawNode(Node* node, const Affine& parentToPixels) {
    // Closed pop-ups stand at scale 0: nothing of theirs shows, so nothing is decoded for them.
    if (!node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return;
    const Affine toPixels = parentToPixels * node->nodeToParentTransform();
    // A grid node whose grid is not active falls through and is drawn like a plain container.
    if (node->kind() == NodeKind::Grid && static_cast<NodeGrid*>(node)->hasGrid()) {
        drawGrid(*static_cast<NodeGrid*>(node), toPixels);
        return;
    }
    drawChildren(node, toPixels, true);
}

void SceneRenderer::drawChildren(Node* node, const Affine& toPixels, bool withSelf) {
    const std::vector<Node*>& children = node->sortedChildren();
    size_t i = 0;
    // Relies on the children being sorted by z-order, as it stops at the first one that is not
    // negative. With orders -2, -1, 0, 3, the first two go behind the node and the rest in front
    // of it.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        drawNode(children[i], toPixels);
    if (withSelf) drawSelf(node, toPixels);
    for (; i < children.size(); ++i) drawNode(children[i], toPixels);
}

void SceneRenderer::drawSelf(Node* node, const Affine& toPixels) {
    // The casts below are unchecked, so each kind() value must match the node's real class.
    switch (node->kind()) {
        case NodeKind::Sprite: {
            auto* s = static_cast<Sprite*>(node);
            drawPicture(s->getTexture(), toPixels, s->getContentSize(), s->isFlippedX(),
                        tintOf(*s));
            break;
        }
        case NodeKind::Button: {
            auto* b = static_cast<Button*>(node);
            drawPicture(b->currentTexture(), toPixels, b->getContentSize(), false, tintOf(*b));
            break;
        }
        case NodeKind::Label:
            drawLabel(*static_cast<Label*>(node), toPixels);
            break;
        case NodeKind::Progress:
            drawProgress(*static_cast<ProgressTimer*>(node), toPixels);
            break;
        case NodeKind::Particles:
            drawParticles(*static_cast<ParticleSystem*>(node), toPixels);
            break;
        default:
            break;
    }
}

void SceneRenderer::drawPicture(const Texture* texture, const Affine& toPixels, Size content,
                                bool flipX, SDL_Color tint) {
    if (!texture || texture->name.empty() || tint.a == 0) return;
    // A picture wholly outside the frame (a tool waiting off the canvas) is neither drawn nor
    // decoded; a missing one's mark is drawn wherever its node is.
    if (texture->ok && outsideFrame(toPixels, content)) return;
    Picture& picture = textures_.get(*texture, flipX);
    if (!picture.readable()) {
        drawFallback(toPixels, tint);
        return;
    }
    // A mirrored copy needs no mirrored quad.
    drawQuad(picture, toPixels, {0, 0, content.width, content.height}, {}, tint,
             flipX && !textures_.software());
}

void SceneRenderer::drawQuad(Picture& picture, const Affine& toPixels, const Rect& local, UvRect uv,
                             SDL_Color tint, bool mirrorX) {
    Affine at = toPixels;
    const bool whole = onWholePixels(picture, at, local, uv);
    // d is negative for an upright picture because view_ flips y.
    const bool upright = at.b == 0 && at.c == 0 && at.a > 0 && at.d < 0;
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    // A picture with nothing to let through is copied without blending.
    const bool cover = picture.opaque && tint.a == 255;
    if (drawsSoftly() && picture.pixels && !mirrorX) {
        if (whole && plain) {
            // Draws still queued in SDL belong beneath this picture, so they must reach the
            // surface before it is written directly.
            SDL_RenderFlush(renderer_);
            const Vec2 corner = at.apply({local.minX(), local.maxY()});
            blitSoftPicture(softTarget_, picture.pixels, int(std::lround(corner.x)),
                            int(std::lround(corner.y)), !picture.opaque);
            return;
        }
        // Upright, untinted and scaled, SDL copies a picture fast; anything else is drawn
        // straight into the target.
        if (!(upright && plain)) {
            SDL_RenderFlush(renderer_);
            drawSoftQuad(softTarget_, picture.pixels, {at, local, uv, tint, false});
            return;
        }
    }
    textures_.needTexture(picture);
    if (!picture.texture) return;
    // Copies are never made larger than their files: past that, nearest pixels would show as
    // blocks.
    const float across = std::hypot(at.a, at.b) * local.size.width;
    // The length of the transformed axis, so a turned picture is measured by its true drawn size.
    const float down = std::hypot(at.c, at.d) * local.size.height;
    const float uvWidth = std::fabs(uv.u1 - uv.u0), uvHeight = std::fabs(uv.v1 - uv.v0);
    // Compares the drawn size with the pixels the uv range covers, with one pixel of slack for
    // rounding. Half of a 100-pixel-wide picture covers 50 pixels, so it is filtered linearly only
    // when drawn wider than 51.
    textures_.enlarge(picture, across > uvWidth * float(picture.width) + 1 ||
                                   down > uvHeight * float(picture.height) + 1);
    if (cover) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    batch_.addQuad(at, local, uv, tint, mirrorX);
    batch_.submit(renderer_, picture.texture);
    // Put back because the texture is shared by later draws of this picture, which may carry a
    // translucent tint.
    if (cover) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
}

bool SceneRenderer::outsideFrame(const Affine& toPixels, Size content) const {
    // The bounding box of a turned picture can touch the frame when the picture itself does not;
    // such a picture is still drawn, which costs time but loses nothing.
    const Rect box = toPixels.applyToRect({0, 0, content.width, content.height});
    return box.maxX() < 0 || box.maxY() < 0 || box.minX() > float(pixelWidth_) ||
           box.minY() > float(pixelHeight_);
}

bool SceneRenderer::onWholePixels(const Picture& picture, Affine& toPixels, const Rect& local,
                                  UvRect uv) {
    if (uv.u0 != 0 || uv.v0 != 0 || uv.u1 != 1 || uv.v1 != 1) return false;
    // Written as negated comparisons so that a scale that is not a number is refused too.
    if (toPixels.b != 0 || toPixels.c != 0 || !(toPixels.a > 0) || !(toPixels.d < 0)) return false;
    if (local.size.width <= 0 || local.size.height <= 0) return false;
    const float w = toPixels.a * local.size.width, h = -toPixels.d * local.size.height;
    // Copies are made at the drawn size, rounded: within a pixel of it, it is this picture's
    // own size.
    if (std::fabs(w - float(picture.width)) >= 1 || std::fabs(h - float(picture.height)) >= 1)
        return false;
    const Vec2 corner = toPixels.apply({local.minX(), local.maxY()});  // top left
    // Far off (or not a number), the corner would not fit an int: leave it to clipping.
    auto near = [](float v) { return v > -65536.0f && v < 65536.0f; };
    if (!near(corner.x) || !near(corner.y)) return false;
    const float x = std::round(corner.x), y = std::round(corner.y);
    // Stretches the picture to exactly its own pixel count. A 51-pixel copy of a 100-unit-wide
    // node at scale 0.508 would span 50.8 pixels; the scale becomes 0.51, and a left edge at 10.3
    // moves to 10.
    toPixels.a = float(picture.width) / local.size.width;
    toPixels.d = -float(picture.height) / local.size.height;
    toPixels.tx = x - toPixels.a * local.minX();
    // Solved so that the local top edge maps to y: with d = -1, maxY = 40 and y = 7, ty is 47, and
    // 47 - 40 gives 7 again.
    toPixels.ty = y - toPixels.d * local.maxY();
    return true;
}

// Concentric magenta, white and magenta squares at the node's origin, upright and unscaled so
// that a missing picture is seen wherever it is.
void SceneRenderer::drawFallback(const Affine& toPixels, SDL_Color tint) {
    const Vec2 at = toPixels.apply({0, 0});
    // The scale comes from view_ rather than the node, so only the node's position and the tint's
    // alpha affect the mark.
    const float unitX = view_.a, unitY = -view_.d;
    const Affine mark{unitX, 0, 0, -unitY, at.x, at.y};
    const SDL_Color magenta{255, 0, 255, tint.a}, white{255, 255, 255, tint.a};
    const float h = kFallbackSize / 2;
    // The squares are 24, 14.4 and 6 units wide, added largest first so that each smaller one is
    // painted over the last.
    batch_.addQuad(mark, {-h, -h, 2 * h, 2 * h}, {}, magenta);
    batch_.addQuad(mark, {-h * 0.6f, -h * 0.6f, 1.2f * h, 1.2f * h}, {}, white);
    batch_.addQuad(mark, {-h * 0.25f, -h * 0.25f, 0.5f * h, 0.5f * h}, {}, magenta);
    batch_.submit(renderer_, nullptr);
}

void SceneRenderer::drawLabel(Label& label, const Affine& toPixels) {
    const SDL_Color tint = tintOf(label);
    if (tint.a == 0) return;
    SDL_Texture* text = labels_.get(label);
    if (!text) return;
    const Size size = label.getContentSize();
    batch_.addQuad(toPixels, {0, 0, size.width, size.height}, {}, tint);
    // Text goes through SDL even when there is a software target; a later direct draw flushes it
    // first.
    batch_.submit(renderer_, text);
}

}  // namespace eng::sdl
