#pragma once
// Each picture is uploaded once per SDL renderer and kept with its texture-cache entry
// (eng::Texture::backendHandle), so it goes when the cache lets the picture go. A cache entry
// can outlive a renderer (and a renderer can draw for several caches in turn): when a
// renderer goes, it takes its uploads out of every entry that still holds one.
//
// Every renderer gets the picture at the size it is drawn at scale 1 (2x art on a 1024 x 768
// frame needs only its 1x copy), decoded ahead when the preloader has it. A GPU renderer
// mirrors it in the geometry; the software renderer gets, for a flipped
// sprite, a mirrored copy: its unscaled, unmirrored blit is many times faster than the other
// kinds.

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

#include "engine/geometry.h"

namespace eng {
struct Texture;
}

namespace eng::sdl {

class TextureUploads;

// Frame pixels per picture pixel for `frame` pixels showing the canvas `design`.
float drawnPictureScale(Size frame, Size design);

// One upload of a picture.
struct Picture {
    // SDL's copy; with a software target only made once SDL draws the picture (see
    // setPixelsOnly), so most pictures are kept once.
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // software renderer only: what the texture is made of
    bool opaque = false;            // no pixel lets anything through
    int width = 0, height = 0;      // in pixels
    bool smooth = false;            // its texture filtered linearly (see enlarge)

    bool readable() const { return texture || pixels; }  // false: the file could not be read
};

// Blending and filtering (the nearest pixel, in every renderer) for a picture's texture.
void preparePicture(SDL_Texture* texture);

class RendererTextures {
  public:
    explicit RendererTextures(SDL_Renderer* renderer);
    ~RendererTextures();
    RendererTextures(const RendererTextures&) = delete;
    RendererTextures& operator=(const RendererTextures&) = delete;

    // True for SDL's software renderer: it wants mirrored copies rather than mirrored quads.
    bool software() const { return software_; }
    // Frame pixels per picture pixel at scale 1; copies are made this size (never larger than
    // the file). Taken when a picture is first uploaded.
    void setDrawnScale(float scale) { drawnScale_ = scale; }

    // The uploaded picture (mirrored left to right when asked); its texture is nullptr when
    // the file cannot be read (tried once only).
    // The reference holds until the next call.
    Picture& get(const Texture& texture, bool mirrored = false);
    // Software renderer: when true, uploads keep only their pixels (the frame renderer draws
    // most pictures from them itself) until needTexture() asks for SDL's copy too.
    void setPixelsOnly(bool on) { pixelsOnly_ = on && software_; }
    // Makes SDL's copy of a picture that has only its pixels yet.
    void needTexture(Picture& picture) const;
    // A GPU renderer's filtering for the picture's next draw: linear when it is drawn larger
    // than its pixels (`smooth`: the browser's 1x pictures on a dense screen), else nearest.
    void enlarge(Picture& picture, bool smooth) const;
    // How many uploads this renderer has made (each picture and mirroring at most once).
    int uploads() const { return uploads_; }

  private:
    Picture upload(const Texture& texture, bool mirrored) const;
    SDL_Surface* decodedAhead(const Texture& texture, bool mirrored, bool& opaque) const;

    SDL_Renderer* renderer_;
    bool software_ = false;
    float drawnScale_ = 1;
    bool pixelsOnly_ = false;
    std::vector<std::weak_ptr<TextureUploads>> holders_;
    int uploads_ = 0;
};

}  // namespace eng::sdl
