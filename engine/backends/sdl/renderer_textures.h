#pragma once
// Each picture is uploaded once per SDL renderer and kept with its texture-cache entry
// (eng::Texture::backendHandle), so it goes when the cache lets the picture go. A cache entry
// can outlive a renderer (and a renderer can draw for several caches in turn): when a
// renderer goes, it takes its uploads out of every entry that still holds one.

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {
struct Texture;
}

namespace eng::sdl {

class TextureUploads;

// Blending and filtering for a picture drawn by `renderer`: linear filtering on a GPU; the
// software renderer samples the nearest pixel, as its filtered copies cost five times as much.
void preparePicture(SDL_Renderer* renderer, SDL_Texture* texture);

class RendererTextures {
  public:
    explicit RendererTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~RendererTextures();
    RendererTextures(const RendererTextures&) = delete;
    RendererTextures& operator=(const RendererTextures&) = delete;

    // The uploaded picture; nullptr when the file cannot be read (asked once only).
    SDL_Texture* get(const Texture& texture);
    // How many pictures this renderer has uploaded so far (each at most once).
    int uploads() const { return uploads_; }

  private:
    SDL_Renderer* renderer_;
    std::vector<std::weak_ptr<TextureUploads>> holders_;
    int uploads_ = 0;
};

}  // namespace eng::sdl
