#pragma once
// A picture file read into a 32-bit ARGB surface, optionally scaled down and mirrored, ready
// for a renderer that draws without a GPU: there a copy at the drawn size in the frame's own
// pixel format takes SDL's fastest blit, where a scaled or mirrored copy takes its slowest.

#include <memory>
#include <string>

#include "engine/texture_cache.h"

struct SDL_Surface;

namespace eng::sdl {

// nullptr when the file cannot be read or its header claims more than a picture may take
// (readPngSize). `scale` below 1 shrinks the picture (area-averaged, alpha-weighted: see
// area_downscale.h).
SDL_Surface* loadPicture(const std::string& path, float scale, bool mirrored);

// Left to right, in place.
void mirrorPicture(SDL_Surface* argb);

// True when no pixel lets anything through.
bool isOpaque(const SDL_Surface* argb);

// A picture decoded ahead of its first draw (eng::PicturePreloader), at the scale the frame
// renderer's copies are made.
class DecodedPicture final : public BackendPicture {
  public:
    DecodedPicture(SDL_Surface* pixels, float scale);
    ~DecodedPicture() override;
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;

    // Whether it was made for copies drawn at `scale` (loadPicture's factor).
    bool madeFor(float scale) const;
    bool opaque() const { return opaque_; }
    // The pixels, now the caller's to free.
    SDL_Surface* release();

  private:
    SDL_Surface* pixels_;
    float scale_;
    bool opaque_;
};

// Decodes for the preloader: null when the file cannot be read.
std::shared_ptr<BackendPicture> decodePicture(const std::string& path, float scale);

}  // namespace eng::sdl
