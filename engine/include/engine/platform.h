#pragma once
// What a platform provides under the engine: image sizes, text metrics, a sound device and
// the drawing of a frame. The headless and SDL2 platforms implement it side by side.

#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace eng {

class AudioBackend;
class BackendPicture;
class Scene;

struct ImageInfo {
    bool ok = false;
    int width = 0;  // pixels
    int height = 0;
};

class Platform {
  public:
    virtual ~Platform() = default;
    // Size of the image file at `path`; ok = false when it cannot be read.
    virtual ImageInfo imageInfo(const std::string& path) = 0;
    // Size in design units of one line of text.
    virtual Size measureText(const std::string& fontPath, float fontSize,
                             std::string_view text) = 0;
    virtual AudioBackend& audio() = 0;
    // The rendering surface in pixels (the window's backing store, or a headless frame).
    virtual Size surfaceSize() const { return {1024, 768}; }
    // Draws the running scene (the last phase of a frame).
    virtual void draw(Scene* /*scene*/) {}

    // Pictures decoded ahead of drawing (PicturePreloader). The factor pictures are decoded at
    // for the frame as it is now, at most 1; 0 when this platform does not decode pictures.
    virtual float pictureScale() const { return 0; }
    // The picture at `path` decoded as this platform draws it, shrunk by `scale`; null when it
    // cannot be read. Runs on a worker thread, so it touches nothing shared.
    virtual std::shared_ptr<BackendPicture> decodePicture(const std::string& /*path*/,
                                                          float /*scale*/) const {
        return nullptr;
    }
};

// The platform in force; the headless one unless another was installed.
Platform& platform();
void setPlatform(Platform* p);  // not owned; nullptr restores the headless default

}  // namespace eng
