#pragma once
// Whether an asset file can be decoded the way the game's platforms read it: pictures by
// their PNG header first (a size past the limits is refused before a decoder sees it), then
// SDL_image, sounds by libmpg123 (the MP3 decoder behind SDL_mixer) or SDL's WAV reader,
// particle descriptions by the engine's reader, fonts by SDL_ttf. The strict asset check
// runs it once on every asset the game asks for.

#include <string>

namespace eng::sdl {

// Why the file at `path` cannot be decoded; "" when it can, or when its kind is not known.
std::string undecodable(const std::string& path);

}  // namespace eng::sdl
