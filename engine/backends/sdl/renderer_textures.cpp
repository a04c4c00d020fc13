#include "renderer_textures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/texture_cache.h"

namespace eng::sdl {

// What one cache entry holds: its upload to each renderer that drew it.
class TextureUploads {
  public:
    struct Upload {
        SDL_Renderer* renderer;
        SDL_Texture* texture;  // nullptr: the file could not be read
    };
    ~TextureUploads() {
        for (const Upload& u : uploads)
            if (u.texture) SDL_DestroyTexture(u.texture);
    }
    Upload* find(SDL_Renderer* r) {
        auto it = std::find_if(uploads.begin(), uploads.end(),
                               [r](const Upload& u) { return u.renderer == r; });
        return it == uploads.end() ? nullptr : &*it;
    }
    void forget(SDL_Renderer* r) {
        std::erase_if(uploads, [r](const Upload& u) {
            if (u.renderer != r) return false;
            if (u.texture) SDL_DestroyTexture(u.texture);
            return true;
        });
    }
    std::vector<Upload> uploads;
};

namespace {

SDL_Texture* upload(SDL_Renderer* renderer, const std::string& path) {
    SDL_Surface* image = IMG_Load(path.c_str());
    if (!image) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, image);
    SDL_FreeSurface(image);
    if (texture) preparePicture(renderer, texture);
    return texture;
}

}  // namespace

void preparePicture(SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

RendererTextures::~RendererTextures() {
    for (const auto& weak : holders_)
        if (auto holder = weak.lock()) holder->forget(renderer_);
}

SDL_Texture* RendererTextures::get(const Texture& texture) {
    // The handle belongs to the cache entry; drawing fills it in on first use.
    auto& handle = const_cast<Texture&>(texture).backendHandle;
    auto holder = std::static_pointer_cast<TextureUploads>(handle);
    if (!holder) {
        holder = std::make_shared<TextureUploads>();
        handle = holder;
    }
    if (TextureUploads::Upload* u = holder->find(renderer_)) return u->texture;

    SDL_Texture* uploaded = texture.ok ? upload(renderer_, texture.path) : nullptr;
    holder->uploads.push_back({renderer_, uploaded});
    ++uploads_;
    std::erase_if(holders_, [](const auto& weak) { return weak.expired(); });
    holders_.push_back(holder);
    return uploaded;
}

}  // namespace eng::sdl
