#pragma once
// Frames drawn off-screen by SDL's software renderer into a surface, saved as PNG. Needs no
// display, so headless runs take screenshots of exactly what a window would show.

#include <memory>
#include <string>

#include "engine/geometry.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {
class Scene;
struct ShownAds;
}  // namespace eng

namespace eng::sdl {

class AdOverlay;
class FontCache;
class SceneRenderer;

// The simulated ads to mark over the frame.
struct AdView {
    const ShownAds& shown;
    int bannerHeight;
};

class ShotRenderer {
  public:
    // `captionFont` labels the ad strips.
    explicit ShotRenderer(FontCache& fonts, std::string captionFont = "");
    ~ShotRenderer();
    ShotRenderer(const ShotRenderer&) = delete;
    ShotRenderer& operator=(const ShotRenderer&) = delete;

    // Draws a frame of `pixels` (the canvas `design` stretched over it); the surface stays
    // valid until the next call. nullptr when no surface can be made.
    SDL_Surface* render(Scene* scene, Size design, Size pixels, const AdView* ads = nullptr);
    bool save(const std::string& file, Scene* scene, Size design, Size pixels,
              const AdView* ads = nullptr);

  private:
    bool prepare(int width, int height);
    void release();

    FontCache& fonts_;
    std::string captionFont_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<AdOverlay> overlay_;
};

}  // namespace eng::sdl
