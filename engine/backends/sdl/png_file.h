#pragma once
// Frames written as PNG files, whole or not at all: the picture is encoded in memory first,
// then written as a whole file (eng::writeWholeFile), so a failed encoding or a short write
// (a full disk) is seen and leaves nothing behind. Fast
// compression: a shot takes a few milliseconds and is a little larger than at the default
// level.

#include <string>

struct SDL_Surface;

namespace eng::sdl {

// Writes an ARGB8888 surface as an 8-bit RGBA PNG; "" when written, else why not (`surface`
// of another format, not encoded, or `file` not written in full).
std::string savePng(const SDL_Surface* surface, const std::string& file);

}  // namespace eng::sdl
