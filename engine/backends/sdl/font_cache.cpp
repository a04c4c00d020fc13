/*
 * Opens fonts on first use and keeps them, so the pointers handed out belong to the cache and last
 * only as long as it does. measure works on the enlarged font and divides by the image scale to
 * get back to design units.
 */
#include "font_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/texture_cache.h"

namespace eng::sdl {

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

int FontCache::pixelSize(float designSize) {
    return std::max(1, int(std::lround(designSize * TextureCache::imageScale())));
}

TTF_Font* FontCache::font(const std::string& path, float designSize) {
    const auto key = std::make_pair(path, pixelSize(designSize));
    auto it = fonts_.find(key);
    // A failed open is stored as nullptr too, so a missing file is tried once per pixel size, not
    // at every call.
    if (it == fonts_.end()) it = fonts_.emplace(key, TTF_OpenFont(path.c_str(), key.second)).first;
    return it->second;
}

std::optional<Size> FontCache::measure(const std::string& path, float designSize,
                                       std::string_view text) {
    TTF_Font* f = font(path, designSize);
    if (!f) return std::nullopt;
    int w = 0, h = 0;
    if (text.empty()) {
        // Empty text still has the height of a line, with width 0.
        h = TTF_FontHeight(f);
    } else if (TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h) != 0) {
        return std::nullopt;
    }
    return Size{float(w) / TextureCache::imageScale(), float(h) / TextureCache::imageScale()};
}

}  // namespace eng::sdl
