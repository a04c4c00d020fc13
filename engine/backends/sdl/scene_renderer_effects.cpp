// The progress, particle and grid nodes of the scene renderer.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/director.h"
#include "engine/node_grid.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "node_tint.h"
#include "progress_shape.h"
#include "scene_renderer.h"
#include "soft_quad.h"

namespace eng::sdl {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Particle descriptions name GL blend factors; GL_ONE as destination adds light.
constexpr int kGlOne = 1;

// The clamp comes before the scaling because a colour value outside 0 to 1 would not fit a Uint8
// and would wrap; 1.2 gives 255, -0.1 gives 0 and 0.5 gives 128.
Uint8 channel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Channels are multiplied as fractions of 255 and rounded down, so 255 leaves the other colour
// unchanged and 128 with 128 gives 64. Zero alpha on either side gives zero, which drawProgress
// uses to skip the node.
SDL_Color multiply(SDL_Color a, SDL_Color b) {
    return {Uint8(a.r * b.r / 255), Uint8(a.g * b.g / 255), Uint8(a.b * b.b / 255),
            Uint8(a.a * b.a / 255)};
}

}  // namespace

// A bar is an upright part of the picture, so it goes through drawQuad and can use the software
// target. A radial timer is a fan of triangles, which goes to SDL through the batch.
void SceneRenderer::drawProgress(ProgressTimer& timer, const Affine& toPixels) {
    Sprite* sprite = timer.getSprite();
    const SDL_Color tint = sprite ? multiply(tintOf(timer), tintOf(*sprite)) : tintOf(timer);
    if (!sprite || !sprite->getTexture() || sprite->getTexture()->name.empty() || tint.a == 0)
        return;
    Picture& picture = textures_.get(*sprite->getTexture(), sprite->isFlippedX());
    if (!picture.readable()) {
        drawFallback(toPixels, tint);
        return;
    }
    const Size size = timer.getContentSize();
    const bool flip = sprite->isFlippedX() && !textures_.software();  // else a mirrored copy
    if (timer.getType() == ProgressTimer::Type::Bar) {
        const Rect r = barShape(timer.getMidpoint(), timer.getBarChangeRate(),
                                timer.getPercentage(), timer.isReverseDirection());
        if (r.size.width <= 0 || r.size.height <= 0) return;
        // A flipped picture shows column u at x = 1 - u.
        const UvRect uv = flip ? UvRect{1 - r.maxX(), 1 - r.maxY(), 1 - r.minX(), 1 - r.minY()}
                               : UvRect{r.minX(), 1 - r.maxY(), r.maxX(), 1 - r.minY()};
        // The shape is in fractions of the picture with y up, while v runs down. A bar over the
        // bottom quarter has y from 0 to 0.25 and so takes v from 0.75 to 1; on a node 200 high it
        // covers 50 units.
        drawQuad(picture, toPixels,
                 {r.minX() * size.width, r.minY() * size.height, r.size.width * size.width,
                  r.size.height * size.height},
                 uv, tint, flip);
        return;
    }
    const RadialShape fan =
        radialShape(timer.getMidpoint(), timer.getPercentage(), timer.isReverseDirection());
    // Flipping changes only u, so the picture is mirrored while the sweep keeps its direction: a
    // point at x = 0.25 reads u = 0.75 when flipped.
    auto corner = [&](Vec2 p) {
        return GeometryBatch::Corner{toPixels.apply({p.x * size.width, p.y * size.height}),
                                     flip ? 1 - p.x : p.x, 1 - p.y};
    };
    // Point 0 is shared by all triangles and the others follow the outline, so five points make
    // three triangles and fewer than three make none.
    for (int i = 1; i + 1 < fan.count; ++i)
        batch_.addTriangle(corner(fan.points[size_t(i)]), corner(fan.points[size_t(i + 1)]),
                           corner(fan.points[0]), tint);
    // The upload may hold only its pixels so far, and the batch can draw only from an SDL texture.
    textures_.needTexture(picture);
    batch_.submit(renderer_, picture.texture);
}

void SceneRenderer::drawParticles(ParticleSystem& system, const Affine& toPixels) {
    const int count = system.getParticleCount();
    if (!system.isValid() || count == 0 || system.getOpacity() == 0) return;
    const Texture* file = system.getTexture();
    // Stands in when the system names no picture. It has neither pixels nor texture, so the
    // particles take the batch path as plain coloured squares.
    Picture none;
    Picture& picture = file && !file->name.empty() ? textures_.get(*file) : none;
    const bool additive = system.config().blendDestination == kGlOne;
    const bool soft = drawsSoftly() && picture.pixels;
    // Soft quads are written to the surface at once, while SDL may still have earlier draws
    // queued; without the flush those would land on top of the particles.
    if (soft) SDL_RenderFlush(renderer_);

    // Free particles stay where they were emitted in the world; relative ones move with the
    // emitter.
    const bool free = system.positionType() == ParticleSystem::PositionType::Free;
    // Goes from world to pixels and back into the emitter's space. When the emitter moves right by
    // 10, the emission point moves left by 10 in its space, so the particle stays put once
    // toPixels is applied.
    const Affine worldToLocal = toPixels.inverted() * view_;
    const float opacity = float(system.getOpacity()) / 255.0f;
    const Particle* particles = system.particles();
    for (int i = 0; i < count; ++i) {
        const Particle& p = particles[i];
        const Vec2 centre = free ? worldToLocal.apply(p.emitFrom) + p.pos : p.pos;
        // The quad below runs from -1 to 1, so half the size is its scale: size 16 reaches 8 units
        // to each side of the centre.
        const float half = p.size * 0.5f;
        const float rad = p.rotation * kDegToRad;
        const float c = std::cos(rad) * half, s = std::sin(rad) * half;
        // Clockwise turn in a y-up space: x' = x c + y s, y' = -x s + y c.
        const Affine quad{c, -s, s, c, centre.x, centre.y};
        const SDL_Color colour{channel(p.color.r), channel(p.color.g), channel(p.color.b),
                               channel(p.color.a * opacity)};
        if (soft)
            drawSoftQuad(softTarget_, picture.pixels,
                         {toPixels * quad, {-1, -1, 2, 2}, {}, colour, additive});
        else
            batch_.addQuad(toPixels * quad, {-1, -1, 2, 2}, {}, colour);
    }
    if (soft) return;
    textures_.needTexture(picture);
    const SDL_BlendMode mode = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Blend modes are taken when a draw is queued, so the picture can be shared with sprites.
    if (picture.texture) SDL_SetTextureBlendMode(picture.texture, mode);
    // Geometry without a texture takes the renderer's own blend mode, so both modes are set to
    // cover particles with and without a picture.
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    batch_.submit(renderer_, picture.texture);
    // Sprites share this upload and count on finding it in blend mode, as drawQuad changes the
    // mode only for opaque pictures.
    if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Texture* SceneRenderer::gridTarget(size_t depth) {
    if (gridTargetWidth_ != pixelWidth_ || gridTargetHeight_ != pixelHeight_) {
        for (SDL_Texture* t : gridTargets_) SDL_DestroyTexture(t);
        gridTargets_.clear();
        gridTargetWidth_ = pixelWidth_;
        gridTargetHeight_ = pixelHeight_;
    }
    while (gridTargets_.size() <= depth) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, pixelWidth_, pixelHeight_);
        if (!t) return nullptr;
        // Blending into a clear target leaves colours multiplied by their alpha; laying the
        // target over the frame must not multiply them again. SDL's software renderer knows
        // only its own blend modes, so there the target is turned back into plain colours.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        if (SDL_SetTextureBlendMode(t, premultiplied) != 0) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            gridTargetsPlain_ = true;
        }
        gridTargets_.push_back(t);
    }
    return gridTargets_[depth];
}

void SceneRenderer::unpremultiply(SDL_Texture* target) {
    gridPixels_.resize(size_t(pixelWidth_) * size_t(pixelHeight_));
    const int pitch = pixelWidth_ * 4;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, gridPixels_.data(),
                             pitch) != 0)
        return;
    for (std::uint32_t& p : gridPixels_) {
        const Uint32 a = p >> 24;
        if (a == 0 || a == 255) continue;
        auto plain = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
        p = a << 24 | plain(p >> 16 & 0xff) << 16 | plain(p >> 8 & 0xff) << 8 | plain(p & 0xff);
    }
    SDL_UpdateTexture(target, nullptr, gridPixels_.data(), pitch);
}

// The children are drawn into an off-screen picture of the frame, which is then laid over
// the grid's mesh; a lifted vertex comes towards the viewer in a perspective view of the
// canvas.
void SceneRenderer::drawGrid(NodeGrid& grid, const Affine& toPixels) {
    SDL_Texture* target = gridTarget(gridDepth_);
    if (!target) {
        drawChildren(&grid, toPixels, false);
        return;
    }
    SDL_Texture* outer = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    ++gridDepth_;
    drawChildren(&grid, toPixels, false);
    --gridDepth_;
    if (gridTargetsPlain_) unpremultiply(target);
    SDL_SetRenderTarget(renderer_, outer);

    const Size win = Director::instance().getWinSize();
    const Vec2 centre{win.width * 0.5f, win.height * 0.5f};
    const float eye = win.height / 1.1566f;  // a 60-degree field of view over the canvas
    const float w = float(pixelWidth_), h = float(pixelHeight_);
    auto corner = [&](int c, int r) {
        const Vec3& o = grid.originalVertex(c, r);
        const Vec3& v = grid.vertex(c, r);
        const float k = eye / std::max(eye - v.z, eye * 0.1f);
        const Vec2 from = toPixels.apply({o.x, o.y});
        return GeometryBatch::Corner{toPixels.apply(centre + (Vec2{v.x, v.y} - centre) * k),
                                     from.x / w, from.y / h};
    };
    const SDL_Color white{255, 255, 255, 255};
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.columns(); ++c) {
            const auto bl = corner(c, r), br = corner(c + 1, r), tl = corner(c, r + 1),
                       tr = corner(c + 1, r + 1);
            batch_.addTriangle(bl, br, tl, white);
            batch_.addTriangle(br, tr, tl, white);
        }
    batch_.submit(renderer_, target);
}

}  // namespace eng::sdl
