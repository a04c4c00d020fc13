#pragma once
// The platform of the desktop window: picture sizes from the files, text from the font, sound
// through the given backend, and the frame's drawing left to the program's loop, which draws
// once after its catch-up frames.

#include "engine/platform.h"

namespace eng::sdl {

class FontCache;
class SdlWindow;

class SdlPlatform final : public Platform {
  public:
    SdlPlatform(const SdlWindow& window, AudioBackend& audio, FontCache& fonts)
        : window_(window), audio_(audio), fonts_(fonts) {}

    ImageInfo imageInfo(const std::string& path) override;
    Size measureText(const std::string& fontPath, float fontSize, std::string_view text) override;
    AudioBackend& audio() override { return audio_; }
    Size surfaceSize() const override;
    // Only notes the scene: the loop draws the last frame's scene once.
    void draw(Scene* scene) override { pending_ = scene; }
    // As the frame renderer's copies: one picture pixel per frame pixel, never larger.
    float pictureScale() const override;
    std::shared_ptr<BackendPicture> decodePicture(const std::string& path,
                                                  float scale) const override;

    // The scene to show, if a frame asked for drawing since the last call.
    Scene* takeFrame();

  private:
    const SdlWindow& window_;
    AudioBackend& audio_;
    FontCache& fonts_;
    Scene* pending_ = nullptr;
};

}  // namespace eng::sdl
