#pragma once
// Images loaded once by name. Every image is drawn at imageScale() pixels per design unit (two,
// or in a browser what its page chose: one, or two on a dense screen), so a texture's size in
// design units is its pixel size divided by that.
// The nodes that show a texture share it with the cache; what no node holds any more is
// let go when a scene is replaced.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/geometry.h"

namespace eng {

// What a backend keeps with a texture, each backend deriving its own kind; the engine only
// holds them, and a backend knows its own again by their type.
class BackendTexture {  // what the backend made to draw the texture (its uploads)
  public:
    virtual ~BackendTexture() = default;
};
class BackendPicture {  // a picture the backend decoded ahead of its first draw
  public:
    virtual ~BackendPicture() = default;
};

struct Texture {
    std::string name;  // as the game asked for it
    std::string path;
    bool ok = false;  // false: unreadable; drawn as the engine's fallback
    int pixelWidth = 0;
    int pixelHeight = 0;
    // A backend's uploaded copy, made on first draw and freed with the texture; textures are
    // shared read-only, so only these slots may change after loading.
    mutable std::shared_ptr<BackendTexture> backendHandle;
    // The picture decoded ahead of its first draw (PicturePreloader), until drawing takes it.
    mutable std::shared_ptr<BackendPicture> decoded;

    Size designSize() const;
};

using TextureRef = std::shared_ptr<const Texture>;

class TextureCache {
  public:
    static float imageScale() { return imageScale_; }
    // Before the first picture loads: every picture on disk has this many pixels per unit.
    static void setImageScale(float scale) { imageScale_ = scale; }

    // The texture for an asset name; an unreadable file gives a texture with ok = false.
    TextureRef addImage(const std::string& name);
    // The texture if it is loaded, else null.
    TextureRef find(const std::string& name) const;
    // Lets go of every texture that only the cache holds.
    void releaseUnused();
    void clear();
    size_t size() const { return textures_.size(); }

  private:
    static inline float imageScale_ = SN_PICTURE_SCALE;  // as the asset build drew them
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

inline Size Texture::designSize() const {
    return {float(pixelWidth) / TextureCache::imageScale(),
            float(pixelHeight) / TextureCache::imageScale()};
}

}  // namespace eng
