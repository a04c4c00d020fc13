#include "sdl_platform.h"

#include "sdl_window.h"
#include "ttf_headless_platform.h"

namespace eng::sdl {

ImageInfo SdlPlatform::imageInfo(const std::string& path) {
    return readPngSize(path);
}

Size SdlPlatform::measureText(const std::string& fontPath, float fontSize, std::string_view text) {
    return measureLine(fonts_, fontPath, fontSize, text);
}

Size SdlPlatform::surfaceSize() const {
    return window_.frameSize();
}

Scene* SdlPlatform::takeFrame() {
    Scene* scene = pending_;
    pending_ = nullptr;
    return scene;
}

}  // namespace eng::sdl
