#pragma once
// Rows of 32-bit surfaces, for the frame renderer's own drawing.

#include <SDL.h>

namespace eng::sdl {

inline Uint32* pixelRow(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}

inline const Uint32* pixelRow(const SDL_Surface* s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}

// Asks for `count` pixels from `first` on to be fetched for writing: rows of a frame lie a
// pitch apart, too far for the cache to see them coming, so drawing asks a row or two ahead.
inline void prefetchRow(const Uint32* first, int count) {
    for (int i = 0; i < count; i += 16) __builtin_prefetch(first + i, 1);
}

}  // namespace eng::sdl
