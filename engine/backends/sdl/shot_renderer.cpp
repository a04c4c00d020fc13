/*
 * Keeps one surface, with the renderers and overlay that draw into it, from shot to shot for as
 * long as the pixel size stays the same. Saving goes through render(), which has prepare() rebuild
 * the whole set on a new size.
 */
#include "shot_renderer.h"

#include <SDL.h>

#include <cmath>

#include "png_file.h"
#include "scene_renderer.h"

namespace eng::sdl {

ShotRenderer::ShotRenderer(FontCache& fonts, OverlayMaker overlay)
    : fonts_(fonts), makeOverlay_(std::move(overlay)) {}

ShotRenderer::~ShotRenderer() {
    release();
}

void ShotRenderer::release() {
    // Users go before what they use: overlay and scene, then the renderer, then its surface. The
    // nulls below make a repeated call harmless.
    overlay_.reset();
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

bool ShotRenderer::prepare(int width, int height) {
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    release();
    if (width <= 0 || height <= 0) return false;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return false;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        release();
        return false;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_, fonts_);
    scene_->setSoftwareTarget(surface_);
    if (makeOverlay_) overlay_ = makeOverlay_(renderer_);
    return true;
}

SDL_Surface* ShotRenderer::render(Scene* scene, Size design, Size pixels) {
    // Rounded, not cut: 639.6 gives 640, while 0.4 gives 0, which prepare() refuses.
    if (!prepare(int(std::lround(pixels.width)), int(std::lround(pixels.height)))) return nullptr;
    scene_->draw(scene, design);
    if (overlay_) overlay_->draw();
    // SDL may still hold queued draws; the pixels are complete only once these are flushed.
    SDL_RenderFlush(renderer_);
    return surface_;
}

std::string ShotRenderer::save(const std::string& file, Scene* scene, Size design, Size pixels) {
    SDL_Surface* frame = render(scene, design, pixels);
    return frame ? savePng(frame, file) : "no surface for the frame";
}

}  // namespace eng::sdl
