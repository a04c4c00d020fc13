#pragma once
// An upright picture copied pixel for pixel into a 32-bit ARGB surface, blended exactly as
// SDL's own blit blends (SDL_BLENDMODE_BLEND), so frames look as before, but several times
// faster: runs of clear and of solid pixels cost next to nothing.

#include <SDL.h>

namespace eng::sdl {

// Copies `picture` with its top-left corner at target pixel (x, y), clipped to the target;
// `blend` false copies the pixels as they are. Both surfaces are ARGB8888.
void blitSoftPicture(SDL_Surface* target, const SDL_Surface* picture, int x, int y, bool blend);

}  // namespace eng::sdl
