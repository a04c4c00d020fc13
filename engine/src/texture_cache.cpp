/*
 * Keeps one shared texture per name, so repeated requests cost a lookup and share one picture's
 * data.
 */
#include "engine/texture_cache.h"

#include "engine/file_utils.h"
#include "engine/platform.h"

namespace eng {

TextureRef TextureCache::addImage(const std::string& name) {
    if (TextureRef known = find(name)) return known;
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->path = FileUtils::instance().fullPath(name);
    if (!name.empty() && FileUtils::instance().request(name)) {
        const ImageInfo info = platform().imageInfo(texture->path);
        texture->ok = info.ok;
        texture->pixelWidth = info.ok ? info.width : 0;
        texture->pixelHeight = info.ok ? info.height : 0;
    }
    // Failed images are stored too, with ok false and no size, so they are not tried again until
    // removed.
    textures_.emplace(name, texture);
    return texture;
}

TextureRef TextureCache::find(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::releaseUnused() {
    // A count of 1 means that only the cache itself still holds the texture.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::clear() {
    textures_.clear();
}

}  // namespace eng
