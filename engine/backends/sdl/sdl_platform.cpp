/*
 * Answers the engine's questions about pictures, text and sizes from files, fonts and the window,
 * and passes the scene noted by draw() on through takeFrame().
 */
#include "sdl_platform.h"

#include "engine/director.h"
#include "engine/png_header.h"
#include "picture_surface.h"
#include "renderer_textures.h"
#include "sdl_window.h"

#include <algorithm>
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

float SdlPlatform::pictureScale() const {
    const Size design = Director::instance().getWinSize();
    const Size frame = window_.frameSize();
    // An empty design or frame gives no usable ratio, so the result is 0.
    if (design.width <= 0 || design.height <= 0 || frame.width <= 0 || frame.height <= 0) return 0;
    return std::min(1.0f, drawnPictureScale(frame, design));
}

std::shared_ptr<BackendPicture> SdlPlatform::decodePicture(const std::string& path,
                                                           float scale) const {
    // Qualified, since the bare name would find this method itself.
    return sdl::decodePicture(path, scale);
}

Scene* SdlPlatform::takeFrame() {
    // Cleared on taking, so a second call without a new draw() returns nullptr.
    Scene* scene = pending_;
    pending_ = nullptr;
    return scene;
}

}  // namespace eng::sdl
