#include "picture_surface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "area_downscale.h"
#include "engine/png_header.h"

namespace eng::sdl {

void mirrorPicture(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        std::reverse(row, row + s->w);
    }
}

SDL_Surface* loadPicture(const std::string& path, float scale, bool mirrored) {
    // The header first: a decoder believes whatever size it claims.
    if (!readPngSize(path).ok) return nullptr;
    SDL_Surface* file = IMG_Load(path.c_str());
    if (!file) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(file);
    if (!argb) return nullptr;
    if (scale < 1) {
        const int w = std::max(1, int(std::lround(float(argb->w) * scale)));
        const int h = std::max(1, int(std::lround(float(argb->h) * scale)));
        if (SDL_Surface* small = downscaledSurface(argb, w, h)) {
            SDL_FreeSurface(argb);
            argb = small;
        }
    }
    if (mirrored) mirrorPicture(argb);
    return argb;
}

bool isOpaque(const SDL_Surface* argb) {
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

DecodedPicture::DecodedPicture(SDL_Surface* pixels, float scale)
    : pixels_(pixels), scale_(std::min(scale, 1.0f)), opaque_(isOpaque(pixels)) {}

DecodedPicture::~DecodedPicture() {
    if (pixels_) SDL_FreeSurface(pixels_);
}

bool DecodedPicture::madeFor(float scale) const {
    return pixels_ && std::min(scale, 1.0f) == scale_;
}

SDL_Surface* DecodedPicture::release() {
    return std::exchange(pixels_, nullptr);
}

std::shared_ptr<BackendPicture> decodePicture(const std::string& path, float scale) {
    SDL_Surface* pixels = loadPicture(path, scale, false);
    if (!pixels) return nullptr;
    return std::make_shared<DecodedPicture>(pixels, scale);
}

}  // namespace eng::sdl
