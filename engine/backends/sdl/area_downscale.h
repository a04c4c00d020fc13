#pragma once
// A picture made smaller by averaging the area each new pixel covers, with colours weighted
// by their alpha: a clear pixel's colour (black, in most files) then adds nothing, so an
// edge that meets transparency keeps its own colour instead of darkening, and pieces cut
// from one picture rebuild it without a rim. Pixels are 32-bit ARGB, straight alpha.

#include <cstdint>

struct SDL_Surface;

namespace eng::sdl {

struct PixelView {
    std::uint32_t* pixels;
    int width, height;
    int pitch;  // pixels from one row to the next
};

// Fills `to` from `from`, which is at least as large on each axis.
void downscaleArea(const PixelView& from, const PixelView& to);

// A new ARGB8888 surface of `width` x `height` from an ARGB8888 one at least that large;
// nullptr when none can be made.
SDL_Surface* downscaledSurface(SDL_Surface* argb, int width, int height);

}  // namespace eng::sdl
