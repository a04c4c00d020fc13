#pragma once
// PNG files written whole or not at all reported as written: the picture is encoded in memory
// first, so a failed encoding or a short write (a full disk) is seen.

#include <string>

struct SDL_Surface;

namespace eng::sdl {

// False when `surface` cannot be encoded or `file` cannot be written in full.
bool savePng(SDL_Surface* surface, const std::string& file);

}  // namespace eng::sdl
