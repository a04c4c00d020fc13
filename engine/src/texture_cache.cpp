#include "engine/texture_cache.h"

#include "engine/file_utils.h"
#include "engine/platform.h"

namespace eng {

const Texture* TextureCache::addImage(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second.get();
    auto texture = std::make_unique<Texture>();
    texture->name = name;
    texture->path = FileUtils::instance().fullPath(name);
    if (!name.empty() && FileUtils::instance().request(name)) {
        const ImageInfo info = platform().imageInfo(texture->path);
        texture->ok = info.ok;
        texture->pixelWidth = info.ok ? info.width : 0;
        texture->pixelHeight = info.ok ? info.height : 0;
    }
    const Texture* raw = texture.get();
    textures_.emplace(name, std::move(texture));
    return raw;
}

void TextureCache::clear() {
    textures_.clear();
}

}  // namespace eng
