#pragma once
// Frames written as PNG files, whole or not at all reported as written: the picture is
// encoded in memory first, so a failed encoding or a short write (a full disk) is seen. Fast
// compression: a shot takes a few milliseconds and is a little larger than at the default
// level.

#include <string>

struct SDL_Surface;

namespace eng::sdl {

// Writes an ARGB8888 surface as an 8-bit RGBA PNG. False when `surface` is of another format
// or cannot be encoded, or `file` cannot be written in full.
bool savePng(const SDL_Surface* surface, const std::string& file);

}  // namespace eng::sdl
