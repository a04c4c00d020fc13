/*
 * Turns a picture file into a 32-bit ARGB surface, scaled down and mirrored on request, and wraps
 * it for later use. loadPicture checks the header, decodes, converts, shrinks and then mirrors,
 * freeing each surface that the next one replaces. decodePicture puts the result into a
 * DecodedPicture, which owns the pixels until release hands them on.
 */
#include "picture_surface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "area_downscale.h"
#include "engine/png_header.h"
#include "pixel_rows.h"

namespace eng::sdl {

// Works in place and takes each pixel as one Uint32, so the surface must have 4 bytes a pixel.
// Rows are found by pitch, as they may be longer than w pixels.
void mirrorPicture(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        std::reverse(row, row + s->w);
    }
}

namespace {

// The decoders' byte-order RGB and RGBA rearranged here as SDL would, without its table of
// fast converters (the web build leaves them out); anything else goes through SDL.
SDL_Surface* argbOf(SDL_Surface* file) {
    const Uint32 format = file->format->format;
    const bool alpha = format == SDL_PIXELFORMAT_RGBA32;
    // A colour key would be lost in the plain copy below, and a surface that needs locking has no
    // pixels to read until it is locked.
    if ((!alpha && format != SDL_PIXELFORMAT_RGB24) || SDL_HasColorKey(file) || SDL_MUSTLOCK(file))
        return SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* argb =
        SDL_CreateRGBSurfaceWithFormat(0, file->w, file->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!argb) return nullptr;
    if (!alpha) SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);  // as SDL's copy of it
    const int step = alpha ? 4 : 3;
    for (int y = 0; y < file->h; ++y) {
        const Uint8* in = static_cast<const Uint8*>(file->pixels) + y * file->pitch;
        Uint32* out = pixelRow(argb, y);
        for (int x = 0; x < file->w; ++x, in += step) {
            const Uint32 a = alpha ? in[3] : 0xff;
            // Built by value, not byte by byte, so it is right on either byte order: bytes 10 20
            // 30 with no alpha become 0xff102030.
            out[x] = a << 24 | Uint32(in[0]) << 16 | Uint32(in[1]) << 8 | in[2];
        }
    }
    return argb;
}

}  // namespace

SDL_Surface* loadPicture(const std::string& path, float scale, bool mirrored) {
    // The header first: a decoder believes whatever size it claims.
    if (!readPngSize(path).ok) return nullptr;
    SDL_Surface* file = IMG_Load(path.c_str());
    if (!file) return nullptr;
    SDL_Surface* argb = argbOf(file);
    SDL_FreeSurface(file);
    if (!argb) return nullptr;
    if (scale < 1) {
        // A thin picture keeps at least one pixel: a height of 1 at scale 0.25 would round to 0.
        const int w = std::max(1, int(std::lround(float(argb->w) * scale)));
        const int h = std::max(1, int(std::lround(float(argb->h) * scale)));
        // If the smaller copy cannot be made, the picture is returned at full size.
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

// Takes over the surface, which must not be null, as isOpaque reads it at once. The scale is
// capped at 1 because loadPicture never enlarges: a picture made for 1.5 is the same as one for 2,
// and madeFor caps its argument likewise.
DecodedPicture::DecodedPicture(SDL_Surface* pixels, float scale)
    : pixels_(pixels), scale_(std::min(scale, 1.0f)), opaque_(isOpaque(pixels)) {}

DecodedPicture::~DecodedPicture() {
    if (pixels_) SDL_FreeSurface(pixels_);
}

bool DecodedPicture::madeFor(float scale) const {
    return pixels_ && std::min(scale, 1.0f) == scale_;
}

// The caller must free the surface from here on; the destructor then has nothing to free and
// madeFor is false for every scale.
SDL_Surface* DecodedPicture::release() {
    return std::exchange(pixels_, nullptr);
}

std::shared_ptr<BackendPicture> decodePicture(const std::string& path, float scale) {
    SDL_Surface* pixels = loadPicture(path, scale, false);
    if (!pixels) return nullptr;
    return std::make_shared<DecodedPicture>(pixels, scale);
}

}  // namespace eng::sdl
