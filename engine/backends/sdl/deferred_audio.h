#pragma once
// The window's sound, whose device is opened only once the first frame is on screen: opening
// it can take longer than drawing that frame. Until then, and for good when there is no
// device, it keeps what the game asked of the music, so the music starts as asked once the
// device is there; an effect asked for before that is not heard. Muting holds either way.

#include <memory>
#include <string>

#include "engine/audio.h"

namespace eng::sdl {

class SdlAudio;

class DeferredAudio final : public AudioBackend {
  public:
    DeferredAudio();
    ~DeferredAudio() override;
    DeferredAudio(const DeferredAudio&) = delete;
    DeferredAudio& operator=(const DeferredAudio&) = delete;

    // Opens the sound device and hands it the music; false when there is none.
    bool open();
    bool isOpen() const { return device_ != nullptr; }
    void setMuted(bool muted) override;
    bool isMuted() const { return muted_; }

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    void advance() override;
    int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void pauseVoice(int voice) override;
    void resumeVoice(int voice) override;
    void stopVoice(int voice) override;
    bool voiceFinished(int voice) const override;

  private:
    std::unique_ptr<SdlAudio> device_;
    // What the game asked of the music while there was no device.
    std::string musicPath_;
    bool musicLoop_ = false;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    bool muted_ = false;
};

}  // namespace eng::sdl
