#pragma once
// A picture file read into a 32-bit ARGB surface, optionally scaled down and mirrored, ready
// for a renderer that draws without a GPU: there a copy at the drawn size in the frame's own
// pixel format takes SDL's fastest blit, where a scaled or mirrored copy takes its slowest.

#include <string>

struct SDL_Surface;

namespace eng::sdl {

// nullptr when the file cannot be read. `scale` below 1 shrinks the picture (filtered).
SDL_Surface* loadPicture(const std::string& path, float scale, bool mirrored);

// True when no pixel lets anything through.
bool isOpaque(const SDL_Surface* argb);

}  // namespace eng::sdl
