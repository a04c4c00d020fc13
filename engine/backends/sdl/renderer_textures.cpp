#include "renderer_textures.h"

#include <SDL.h>

#include <algorithm>

#include "engine/director.h"
#include "engine/texture_cache.h"
#include "picture_surface.h"

namespace eng::sdl {

// What one cache entry holds: its uploads to each renderer that drew it.
class TextureUploads final : public BackendTexture {
  public:
    struct Upload {
        SDL_Renderer* renderer;
        bool mirrored;
        Picture picture;
    };
    ~TextureUploads() override {
        for (const Upload& u : uploads) release(u.picture);
    }
    static void release(const Picture& p) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        if (p.pixels) SDL_FreeSurface(p.pixels);
    }
    Upload* find(SDL_Renderer* r, bool mirrored) {
        auto it = std::find_if(uploads.begin(), uploads.end(), [&](const Upload& u) {
            return u.renderer == r && u.mirrored == mirrored;
        });
        return it == uploads.end() ? nullptr : &*it;
    }
    void forget(SDL_Renderer* r) {
        std::erase_if(uploads, [r](const Upload& u) {
            if (u.renderer != r) return false;
            release(u.picture);
            return true;
        });
    }
    std::vector<Upload> uploads;
};

void preparePicture(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The nearest pixel, as the software renderer and the shots take it: a window then shows
    // exactly what a shot of the same frame shows, and a picture drawn at its own size on
    // whole pixels is copied, never blurred between two.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
}

void RendererTextures::enlarge(Picture& p, bool smooth) const {
    if (software_ || !p.texture || p.smooth == smooth) return;
    // What is queued was meant with the filtering it had.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(p.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    p.smooth = smooth;
}

RendererTextures::RendererTextures(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Must run while the renderer still exists, because SDL destroys a renderer's textures along with
// it.
RendererTextures::~RendererTextures() {
    for (const auto& weak : holders_)
        if (auto holder = weak.lock()) holder->forget(renderer_);
}

float drawnPictureScale(Size frame, Size design) {
    return std::max(frame.width / design.width, frame.height / design.height) /
           TextureCache::imageScale();
}

// The picture decoded ahead for this size, if there is one; it goes to the caller.
SDL_Surface* RendererTextures::decodedAhead(const Texture& texture, bool mirrored,
                                            bool& opaque) const {
    const std::shared_ptr<BackendPicture> ahead =
        Director::instance().picturePreloader().take(texture);
    auto* picture = dynamic_cast<DecodedPicture*>(ahead.get());
    if (!picture || !picture->madeFor(drawnScale_)) return nullptr;
    opaque = picture->opaque();
    SDL_Surface* pixels = picture->release();
    if (mirrored) mirrorPicture(pixels);
    return pixels;
}

Picture RendererTextures::upload(const Texture& texture, bool mirrored) const {
    Picture p;
    if (!texture.ok) return p;
    mirrored = mirrored && software_;
    SDL_Surface* pixels = decodedAhead(texture, mirrored, p.opaque);
    if (!pixels) {
        pixels = loadPicture(texture.path, drawnScale_, mirrored);
        if (!pixels) return p;
        p.opaque = isOpaque(pixels);
    }
    p.width = pixels->w;
    p.height = pixels->h;
    if (software_) {
        p.pixels = pixels;
        if (!pixelsOnly_) needTexture(p);
        return p;
    }
    p.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (p.texture) preparePicture(p.texture);
    SDL_FreeSurface(pixels);
    return p;
}

void RendererTextures::needTexture(Picture& p) const {
    if (p.texture || !p.pixels) return;
    p.texture = SDL_CreateTextureFromSurface(renderer_, p.pixels);
    if (p.texture) preparePicture(p.texture);
}

Picture& RendererTextures::get(const Texture& texture, bool mirrored) {
    mirrored = mirrored && software_;  // a GPU mirrors in the geometry
    // The handle belongs to the cache entry; drawing fills it in on first use.
    auto& handle = texture.backendHandle;
    auto* uploads = dynamic_cast<TextureUploads*>(handle.get());
    if (!uploads) {
        auto made = std::make_shared<TextureUploads>();
        uploads = made.get();
        handle = std::move(made);
    }
    if (TextureUploads::Upload* u = uploads->find(renderer_, mirrored)) return u->picture;
    const std::shared_ptr<TextureUploads> holder(handle, uploads);

    holder->uploads.push_back({renderer_, mirrored, upload(texture, mirrored)});
    ++uploads_;
    std::erase_if(holders_, [](const auto& weak) { return weak.expired(); });
    holders_.push_back(holder);
    return holder->uploads.back().picture;
}

}  // namespace eng::sdl
