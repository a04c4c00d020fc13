#pragma once
// Frames drawn off-screen by SDL's software renderer into a surface, saved as PNG. Needs no
// display, so headless runs take screenshots of exactly what a window would show.

#include <functional>
#include <memory>
#include <string>

#include "engine/geometry.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {
class Scene;
}  // namespace eng

namespace eng::sdl {

class FontCache;
class SceneRenderer;

// What a program draws over its shots once the scene is drawn.
class FrameOverlay {
  public:
    virtual ~FrameOverlay() = default;
    // Over the renderer's viewport, the frame.
    virtual void draw() = 0;
};
// Made for each renderer the shots draw with, and dropped before it; may make none.
using OverlayMaker = std::function<std::unique_ptr<FrameOverlay>(SDL_Renderer*)>;

class ShotRenderer {
  public:
    explicit ShotRenderer(FontCache& fonts, OverlayMaker overlay = {});
    ~ShotRenderer();
    ShotRenderer(const ShotRenderer&) = delete;
    ShotRenderer& operator=(const ShotRenderer&) = delete;

    // Draws a frame of `pixels` (the canvas `design` stretched over it); the surface stays
    // valid until the next call. nullptr when no surface can be made.
    SDL_Surface* render(Scene* scene, Size design, Size pixels);
    // Draws and writes the frame as a PNG; "" when written, else why not.
    std::string save(const std::string& file, Scene* scene, Size design, Size pixels);

  private:
    bool prepare(int width, int height);
    void release();

    FontCache& fonts_;
    OverlayMaker makeOverlay_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<FrameOverlay> overlay_;
};

}  // namespace eng::sdl
