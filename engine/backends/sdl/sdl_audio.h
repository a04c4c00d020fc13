#pragma once
// Music and effects through SDL_mixer. Each effect, and the looped music, plays on a mixer
// channel (the music's kept for it); a voice names an effect's channel together with which
// play on it this was, so a channel reused by a later effect never answers for an earlier
// one. Pitch is not supported by the mixer and ignored.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng::sdl {

class LoopLoader;

class SdlAudio final : public AudioBackend {
  public:
    // At least this many effects play at once; more channels are added when all are busy.
    static constexpr int kChannels = 32;
    static constexpr int kMaxChannels = 256;
    // Channel 0 is kept for the looped music; effects never take it.
    static constexpr int kMusicChannels = 1;
    static constexpr int kMusicChannel = 0;
    // The mixer's rate, our sounds' own.
    static constexpr int kRate = 44100;

    // Opens the sound device; nullptr when there is none (the caller plays silently).
    static std::unique_ptr<SdlAudio> open();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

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

    // Silences music and effects alike; the game's volumes are kept for when it ends.
    void setMuted(bool muted) override;

    int channels() const { return int(plays_.size()); }
    // The mixer channel a voice still holds, or -1 when it has ended.
    int channelOf(int voice) const;

  private:
    SdlAudio() = default;
    Mix_Chunk* chunk(const std::string& path);
    void playLoop();
    int startOnFreeChannel(Mix_Chunk* sound, bool loop);

    std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: could not be read
    std::map<std::string, Mix_Music*> music_;
    std::unique_ptr<LoopLoader> loop_;  // the loop still being decoded
    std::string loopPath_;              // the loop asked for
    bool loopPaused_ = false;
    // Seconds of decoding the loop may take in each window of time, and how they went.
    static constexpr double kDecodeWindow = 1.0 / 60, kDecodeBudget = 0.004;
    double windowStart_ = 0;
    double decodeSpent_ = 0;
    std::vector<int> plays_;  // per channel: how many effects it has started
    float musicVolume_ = 1;   // as the game set it, while muted too
    bool muted_ = false;
};

}  // namespace eng::sdl
