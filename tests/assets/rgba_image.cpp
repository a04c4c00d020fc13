/*
 * Loads a picture file with SDL_image and copies it into a tightly packed RGBA vector. A failure
 * at either SDL step returns early with the error text and ok still false.
 */
#include "rgba_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace sn::asset_tests {

RgbaImage loadRgba(const std::string& path) {
    RgbaImage image;
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    SurfacePtr loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) {
        image.error = IMG_GetError();
        return image;
    }
    // RGBA32 names the byte order in memory, so bytes 0 to 3 are red, green, blue and alpha on any
    // processor.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                    SDL_FreeSurface);
    if (!rgba) {
        image.error = SDL_GetError();
        return image;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by pitch, since SDL may pad them beyond 4 * w bytes.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* p = row + 4 * x;
            image.pixels[static_cast<size_t>(y) * rgba->w + x] = {p[0], p[1], p[2], p[3]};
        }
    }
    image.ok = true;
    return image;
}

}  // namespace sn::asset_tests
