/*
 * Forwards sound calls to the device once there is one, and until then remembers the music state
 * last asked for. open replays that state; from then on the device alone knows the music and the
 * kept fields are no longer updated, except for muting, which is recorded either way.
 */
#include "deferred_audio.h"

#include "sdl_audio.h"

namespace eng::sdl {

DeferredAudio::DeferredAudio() = default;
// Defined here, where SdlAudio is complete: the unique_ptr needs the whole type to delete it.
DeferredAudio::~DeferredAudio() = default;

bool DeferredAudio::open() {
    if (device_) return true;
    device_ = SdlAudio::open();
    if (!device_) return false;
    // Muting and volume go first, so that the music starts at the right level; pausing comes after
    // playMusic, since it acts on music already started.
    device_->setMuted(muted_);
    device_->setMusicVolume(musicVolume_);
    if (musicPlaying_) {
        device_->playMusic(musicPath_, musicLoop_);
        if (musicPaused_) device_->pauseMusic();
    }
    return true;
}

void DeferredAudio::setMuted(bool muted) {
    muted_ = muted;
    if (device_) device_->setMuted(muted);
}

void DeferredAudio::playMusic(const std::string& path, bool loop) {
    if (device_) return device_->playMusic(path, loop);
    musicPath_ = path;
    musicLoop_ = loop;
    musicPlaying_ = true;
    musicPaused_ = false;
}

void DeferredAudio::advance() {
    if (device_) device_->advance();
}

void DeferredAudio::stopMusic() {
    if (device_) return device_->stopMusic();
    musicPlaying_ = false;
}

void DeferredAudio::pauseMusic() {
    if (device_) return device_->pauseMusic();
    musicPaused_ = true;
}

void DeferredAudio::resumeMusic() {
    if (device_) return device_->resumeMusic();
    musicPaused_ = false;
}

bool DeferredAudio::isMusicPlaying() const {
    // Without a device, paused music still counts as playing until stopMusic.
    return device_ ? device_->isMusicPlaying() : musicPlaying_;
}

void DeferredAudio::setMusicVolume(float volume) {
    if (device_) return device_->setMusicVolume(volume);
    musicVolume_ = volume;
}

int DeferredAudio::playEffect(const std::string& path, bool loop, float pitch, float pan,
                              float gain) {
    // -1 stands for no voice; without a device voiceFinished is true for any number, so nobody
    // waits for an effect that was not heard.
    return device_ ? device_->playEffect(path, loop, pitch, pan, gain) : -1;
}

void DeferredAudio::pauseVoice(int voice) {
    if (device_) device_->pauseVoice(voice);
}

void DeferredAudio::resumeVoice(int voice) {
    if (device_) device_->resumeVoice(voice);
}

void DeferredAudio::stopVoice(int voice) {
    if (device_) device_->stopVoice(voice);
}

bool DeferredAudio::voiceFinished(int voice) const {
    return !device_ || device_->voiceFinished(voice);
}

}  // namespace eng::sdl
