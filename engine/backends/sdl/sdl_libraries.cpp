#include "sdl_libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace eng::sdl {

SdlLibraries::SdlLibraries() {
    // Renderer and surfaces work without a video subsystem; SDL itself must be initialised
    // for its hints and error state.
    const bool sdl = SDL_Init(0) == 0;
    const bool image = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    const bool ttf = TTF_Init() == 0;
    ok_ = sdl && image && ttf;
}

SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace eng::sdl
