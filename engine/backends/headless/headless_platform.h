#pragma once
// The platform without a window or a sound device: image sizes come from the files, sound is
// recorded, and time moves only when the caller advances it.

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/platform.h"

namespace eng {

// Keeps voice state so that the engine's bookkeeping can be checked; plays nothing.
class HeadlessAudio : public AudioBackend {
  public:
    struct Voice {
        std::string path;
        bool loop = false;
        bool paused = false;
        bool stopped = false;
    };
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override { musicPlaying_ = false; }
    void pauseMusic() override { musicPaused_ = true; }
    void resumeMusic() override { musicPaused_ = false; }
    bool isMusicPlaying() const override { return musicPlaying_; }
    void setMusicVolume(float v) override { volume_ = v; }
    int playEffect(const std::string& path, bool loop, float, float, float) override;
    void pauseVoice(int voice) override;
    void resumeVoice(int voice) override;
    void stopVoice(int voice) override;
    bool voiceFinished(int voice) const override;

    // Tests: make a one-shot voice reach its end.
    void finishVoice(int voice);
    const std::vector<Voice>& voices() const { return voices_; }
    const std::string& musicPath() const { return musicPath_; }
    bool musicPaused() const { return musicPaused_; }
    float musicVolume() const { return volume_; }

  private:
    std::vector<Voice> voices_;
    std::vector<bool> finished_;
    std::string musicPath_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float volume_ = 1;
};

class HeadlessPlatform : public Platform {
  public:
    ImageInfo imageInfo(const std::string& path) override;
    // Without a font renderer: a fixed advance per character, close to a rounded hand font.
    Size measureText(const std::string& fontPath, float fontSize, std::string_view text) override;
    AudioBackend& audio() override { return audio_; }
    Size surfaceSize() const override { return surface_; }
    void setSurfaceSize(Size pixels) { surface_ = pixels; }
    HeadlessAudio& headlessAudio() { return audio_; }

    // Runs whole frames of the director's interval covering `seconds` (rounded to the
    // nearest frame).
    static void advance(double seconds);
    static void advanceFrames(int frames);

    // Queues a touch given in design units; it is handled at the start of the next frame.
    static void touch(TouchPhase phase, float x, float y);
    static void keyBack();

  private:
    HeadlessAudio audio_;
    Size surface_{1024, 768};
};

}  // namespace eng
