#pragma once

#include <SDL.h>

#include "engine/node.h"

namespace eng::sdl {

// A node's colour and opacity as the vertex colour its picture is multiplied by.
inline SDL_Color tintOf(const Node& node) {
    const Color3B c = node.getColor();
    return {c.r, c.g, c.b, Uint8(node.getOpacity())};
}

}  // namespace eng::sdl
