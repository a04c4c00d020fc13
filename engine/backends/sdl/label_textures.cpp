#include "label_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/file_utils.h"
#include "engine/label.h"
#include "font_cache.h"
#include "renderer_textures.h"

namespace eng::sdl {

namespace {
// Frames a label may go undrawn before its texture is let go.
constexpr unsigned long kKeepFrames = 120;
}  // namespace

LabelTextures::~LabelTextures() {
    for (auto& [label, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* LabelTextures::get(const Label& label) {
    Entry& e = entries_[&label];
    e.lastFrame = frame_;
    // A label freed and another made at the same address compares by content, so a stale
    // entry is never shown.
    if (e.made && e.text == label.getString() && e.font == label.fontFile() &&
        e.size == label.fontSize())
        return e.texture;
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
    e.made = true;
    e.text = label.getString();
    e.font = label.fontFile();
    e.size = label.fontSize();
    TTF_Font* font =
        e.text.empty() ? nullptr : fonts_.font(FileUtils::instance().fullPath(e.font), e.size);
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, e.text.c_str(), {255, 255, 255, 255});
    if (!surface) return nullptr;
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (e.texture) preparePicture(e.texture);
    return e.texture;
}

void LabelTextures::endFrame() {
    ++frame_;
    if (frame_ % kKeepFrames != 0) return;
    std::erase_if(entries_, [this](const auto& item) {
        const Entry& e = item.second;
        if (frame_ - e.lastFrame < kKeepFrames) return false;
        if (e.texture) SDL_DestroyTexture(e.texture);
        return true;
    });
}

}  // namespace eng::sdl
