#pragma once
// Background music and sound effects. The engine keeps the effect ids and the pause-all
// bookkeeping; a backend only plays voices.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

// A platform's sound device.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    // A voice handle, or -1 when the sound cannot be played.
    virtual int playEffect(const std::string& path, bool loop, float pitch, float pan,
                           float gain) = 0;
    virtual void pauseVoice(int voice) = 0;
    virtual void resumeVoice(int voice) = 0;
    virtual void stopVoice(int voice) = 0;
    // True once a voice has played to its end (never for a looped one).
    virtual bool voiceFinished(int voice) const = 0;
    // Silences everything (the player's sound switch) without pausing it.
    virtual void setMuted(bool /*muted*/) {}
    // Once a frame: work a backend spreads over frames.
    virtual void advance() {}
};

// What the game did with sound, for logs and tests.
struct AudioEvent {
    enum class Kind {
        Effect,
        Pause,
        Resume,
        Stop,
        PauseAll,
        ResumeAll,
        StopAll,
        Music,
        MusicStop,
        MusicVolume,
        MusicPause,
        MusicResume,
        Mute
    };
    Kind kind;
    std::string file;  // Effect, Music
    bool loop = false;
    unsigned id = 0;  // Effect, Pause, Resume, Stop
    float value = 0;  // MusicVolume; Mute: 1 muted, 0 sound on
};

enum class EffectState { None, Playing, Paused };

class AudioEngine {
  public:
    static AudioEngine& instance();

    // Music whose file is not there yet (still downloading) starts once it is, as the game
    // last asked: paused if it paused it, not at all if it stopped it meanwhile.
    void playBackgroundMusic(std::string_view file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    // Returns the effect's id (never 0). Unknown and finished ids are ignored below.
    unsigned playEffect(std::string_view file, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    // Resume-all resumes exactly the effects pause-all paused.
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    EffectState effectState(unsigned id) const;
    size_t activeEffects() const { return effects_.size(); }
    // Releases the ids of effects that played to their end, and lets the backend go on with
    // what it spreads over frames; called once a frame.
    void collectFinished();
    // Drops every effect and the music (between tests, at exit).
    void reset();

    // The player's sound switch: music and effects go on, unheard.
    void setMuted(bool muted);
    bool isMuted() const { return muted_; }

    void setObserver(std::function<void(const AudioEvent&)> observer) {
        observer_ = std::move(observer);
    }

  private:
    struct Effect {
        int voice;
        bool paused;
        bool pausedByAll;
    };
    void notify(AudioEvent e) const;
    void startWaitingMusic();

    std::unordered_map<unsigned, Effect> effects_;
    unsigned nextId_ = 1;
    float musicVolume_ = 1.0f;
    bool muted_ = false;
    std::function<void(const AudioEvent&)> observer_;
    std::vector<unsigned> finishedScratch_;
    // The music asked for before its file was there; an empty name when there is none.
    struct WaitingMusic {
        std::string name;
        std::filesystem::path path;  // kept, so the once-a-frame look allocates nothing
        bool loop = false;
        bool paused = false;
    } waitingMusic_;
};

}  // namespace eng
