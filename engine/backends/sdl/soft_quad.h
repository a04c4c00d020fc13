#pragma once
// A picture drawn through an affine map straight into a 32-bit ARGB surface, tinted and
// blended as SDL blends (straight alpha, or added light). SDL 2.26's software renderer
// draws turned or tinted pictures through a generic per-pixel path several times slower
// than this; the frame renderer uses this for them when it draws into a surface of its own.

#include <SDL.h>

#include "engine/affine.h"
#include "engine/geometry.h"
#include "geometry_batch.h"

namespace eng::sdl {

struct SoftQuad {
    Affine toPixels;  // local units to target pixels (y down)
    Rect local;       // the quad in local units; its corners meet the picture's corners
    UvRect uv;        // the part of the picture shown
    SDL_Color tint;   // multiplies the picture's colour; tint.a its opacity
    bool additive = false;
};

// `picture` and `target` are ARGB8888.
void drawSoftQuad(SDL_Surface* target, const SDL_Surface* picture, const SoftQuad& quad);

}  // namespace eng::sdl
