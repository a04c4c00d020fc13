#pragma once
// Draws an eng::Scene into any SDL renderer (a window's or a software one on a surface), in
// z-order: children below zero, the node, the rest. Every node kind of the engine is drawn;
// a picture that cannot be read shows the engine's fallback mark instead.

#include <cstdint>
#include <vector>

#include "engine/affine.h"
#include "engine/geometry.h"
#include "geometry_batch.h"
#include "label_textures.h"
#include "renderer_textures.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {
class Label;
class Node;
class NodeGrid;
class ParticleSystem;
class ProgressTimer;
class Scene;
struct Texture;
}  // namespace eng

namespace eng::sdl {

class FontCache;

class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, FontCache& fonts);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the output and draws `scene` (may be null) with the design canvas `design`
    // stretched over the renderer's viewport (by default the whole output) on each axis.
    void draw(Scene* scene, Size design);
    // The ARGB8888 surface a software renderer draws into: turned, tinted and added pictures
    // are then drawn into it directly, much faster than SDL's software renderer draws them.
    // Pictures then keep only their pixels until SDL itself has to draw them.
    void setSoftwareTarget(SDL_Surface* surface) {
        softTarget_ = surface;
        textures_.setPixelsOnly(surface != nullptr);
    }

    SDL_Renderer* renderer() const { return renderer_; }
    const RendererTextures& textures() const { return textures_; }
    // Side of the fallback mark, in design units.
    static constexpr float kFallbackSize = 24;
    // For a whole upright picture drawn at its own size, moves `toPixels` so that the picture's
    // pixels land one for one on whole frame pixels (its corner on the nearest one) and answers
    // true: every renderer then draws it the same, sharp, and pieces of one picture meet
    // exactly. False, `toPixels` untouched, for any other.
    static bool onWholePixels(const Picture& picture, Affine& toPixels, const Rect& local,
                              UvRect uv);

  private:
    void drawNode(Node* node, const Affine& parentToPixels);
    void drawChildren(Node* node, const Affine& toPixels, bool withSelf);
    void drawSelf(Node* node, const Affine& toPixels);
    void drawPicture(const Texture* texture, const Affine& toPixels, Size content, bool flipX,
                     SDL_Color tint);
    void drawQuad(Picture& picture, const Affine& toPixels, const Rect& local, UvRect uv,
                  SDL_Color tint, bool mirrorX);
    bool outsideFrame(const Affine& toPixels, Size content) const;
    void drawFallback(const Affine& toPixels, SDL_Color tint);
    // Whether pictures can be drawn into the software target now (not inside a grid).
    bool drawsSoftly() const { return softTarget_ && gridDepth_ == 0; }
    void drawLabel(Label& label, const Affine& toPixels);
    void drawProgress(ProgressTimer& timer, const Affine& toPixels);
    void drawParticles(ParticleSystem& particles, const Affine& toPixels);
    void drawGrid(NodeGrid& grid, const Affine& toPixels);
    SDL_Texture* gridTarget(size_t depth);
    // Divides the colours of the grid target being drawn by their alpha.
    void unpremultiply(SDL_Texture* target);

    SDL_Renderer* renderer_;
    RendererTextures textures_;
    LabelTextures labels_;
    GeometryBatch batch_;
    Affine view_;  // design units to output pixels
    int pixelWidth_ = 0, pixelHeight_ = 0;
    std::vector<SDL_Texture*> gridTargets_;  // one per nesting depth of grid nodes
    int gridTargetWidth_ = 0, gridTargetHeight_ = 0;
    size_t gridDepth_ = 0;
    bool gridTargetsPlain_ = false;          // the renderer cannot lay premultiplied colours
    std::vector<std::uint32_t> gridPixels_;  // a grid target's pixels while they are made plain
    SDL_Surface* softTarget_ = nullptr;
};

}  // namespace eng::sdl
