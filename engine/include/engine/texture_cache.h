#pragma once
// Images loaded once by name. Every image is drawn at kImageScale pixels per design unit (two,
// or one in the web build's smaller pictures), so a texture's size in design units is its
// pixel size divided by that.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/geometry.h"

namespace eng {

struct Texture {
    std::string name;  // as the game asked for it
    std::string path;
    bool ok = false;  // false: unreadable; drawn as the engine's fallback
    int pixelWidth = 0;
    int pixelHeight = 0;
    // A backend's uploaded copy, made on first draw and freed with the cache entry; textures
    // are shared read-only, so only this cache slot may change after loading.
    mutable std::shared_ptr<void> backendHandle;

    Size designSize() const;
};

class TextureCache {
  public:
#ifdef SN_PICTURE_SCALE
    static constexpr float kImageScale = SN_PICTURE_SCALE;
#else
    static constexpr float kImageScale = 2.0f;
#endif

    // The texture for an asset name; an unreadable file gives a texture with ok = false.
    const Texture* addImage(const std::string& name);
    void clear();
    size_t size() const {
        return textures_.size();
    }

  private:
    std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;
};

inline Size Texture::designSize() const {
    return {float(pixelWidth) / TextureCache::kImageScale,
            float(pixelHeight) / TextureCache::kImageScale};
}

}  // namespace eng
