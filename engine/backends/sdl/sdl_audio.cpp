#include "sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/whole_file.h"
#include "loop_loader.h"
#include "mp3_gapless.h"

namespace eng::sdl {

namespace {

// A voice packs the channel into its low byte and the channel's play count above it.
constexpr int kPlayCountLimit = 1 << 22;

int voiceOf(int channel, int play) {
    return play * SdlAudio::kMaxChannels + channel;
}

Uint8 panLevel(float side) {
    return Uint8(std::lround(std::clamp(side, 0.0f, 1.0f) * 255.0f));
}

double secondsNow() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

// Enough of an MP3 for its LAME tag.
constexpr std::size_t kTagBytes = 4096;

std::optional<LameTag> tagOf(const std::string& path) {
    const std::string head = readFileStart(path, kTagBytes).value_or("");
    return readLameTag(reinterpret_cast<const std::uint8_t*>(head.data()), head.size());
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // Always at our sounds' rate, whatever the device's (a browser's is often 48 kHz): SDL
    // converts the mix as it goes, and no sound is converted whole when it is loaded.
    if (Mix_OpenAudioDevice(kRate, MIX_DEFAULT_FORMAT, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL_mixer marks a paused channel with the tick count, and a pause in SDL's first
    // millisecond (tick 0) would not hold.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    audio->plays_.assign(size_t(Mix_AllocateChannels(kChannels)), 0);
    Mix_ReserveChannels(kMusicChannels);
    return audio;
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [path, m] : music_)
        if (m) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A loop is decoded whole, a piece at a time (advance()), and played on its own channel, which
// wraps without a seam whatever the decoder; the mixer's music stream restarts its decoder at
// the end, and the web's would play the encoder's delay and padding there, a gap every time
// round.
void SdlAudio::playMusic(const std::string& path, bool loop) {
    stopMusic();
    if (loop) {
        if (!chunks_.count(path)) loop_ = LoopLoader::start(path);
        loopPath_ = path;
        loopPaused_ = false;
        if (!loop_) playLoop();
        return;
    }
    auto it = music_.find(path);
    if (it == music_.end()) it = music_.emplace(path, Mix_LoadMUS(path.c_str())).first;
    if (!it->second) return;
    Mix_PlayMusic(it->second, 0);
}

void SdlAudio::playLoop() {
    Mix_Chunk* sound = chunk(loopPath_);
    if (!sound || Mix_PlayChannel(kMusicChannel, sound, -1) != kMusicChannel) return;
    Mix_Volume(kMusicChannel, int(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
    if (loopPaused_) Mix_Pause(kMusicChannel);
}

// The game may step several times in one of the browser's frames: the loop's pieces are
// decoded within a few milliseconds of each 1/60 s, not so many a step.
void SdlAudio::advance() {
    if (!loop_) return;
    const double now = secondsNow();
    if (now - windowStart_ >= kDecodeWindow) {
        windowStart_ = now;
        decodeSpent_ = 0;
    }
    bool more = true;
    while (more && decodeSpent_ < kDecodeBudget) {
        const double start = secondsNow();
        more = loop_->step();
        decodeSpent_ += secondsNow() - start;
    }
    if (more) return;
    // A loop whose pieces did not decode is decoded whole instead.
    if (Mix_Chunk* sound = loop_->finish()) chunks_.emplace(loopPath_, sound);
    loop_.reset();
    playLoop();
}

void SdlAudio::stopMusic() {
    loop_.reset();
    loopPath_.clear();
    Mix_HaltMusic();
    Mix_HaltChannel(kMusicChannel);
}

void SdlAudio::pauseMusic() {
    loopPaused_ = true;
    Mix_PauseMusic();
    Mix_Pause(kMusicChannel);
}

void SdlAudio::resumeMusic() {
    loopPaused_ = false;
    Mix_ResumeMusic();
    Mix_Resume(kMusicChannel);
}

bool SdlAudio::isMusicPlaying() const {
    // Paused music counts as playing, and a loop on its way in.
    return loop_ || Mix_PlayingMusic() != 0 || Mix_Playing(kMusicChannel) != 0;
}

void SdlAudio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    const int level = int(std::lround(musicVolume_ * MIX_MAX_VOLUME));
    Mix_Volume(kMusicChannel, level);  // the mixer's master volume mutes it
    if (!muted_) Mix_VolumeMusic(level);
}

void SdlAudio::setMuted(bool muted) {
    muted_ = muted;
    // The mixer's master volume scales every channel (the looped music's too) but not the
    // music stream.
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
    Mix_VolumeMusic(muted ? 0 : int(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) {
        Mix_Chunk* sound = Mix_LoadWAV(path.c_str());
        if (sound)
            if (const auto tag = tagOf(path)) cutToMeantSamples(*sound, *tag);
        it = chunks_.emplace(path, sound).first;
    }
    return it->second;
}

int SdlAudio::startOnFreeChannel(Mix_Chunk* sound, bool loop) {
    const int loops = loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, sound, loops);
    // Every channel busy: add more rather than drop a sound the game started.
    while (channel < 0 && Mix_Playing(-1) >= channels() - kMusicChannels &&
           channels() < kMaxChannels) {
        plays_.resize(size_t(Mix_AllocateChannels(std::min(kMaxChannels, channels() * 2))), 0);
        channel = Mix_PlayChannel(-1, sound, loops);
    }
    return channel;
}

int SdlAudio::playEffect(const std::string& path, bool loop, float /*pitch*/, float pan,
                         float gain) {
    Mix_Chunk* sound = chunk(path);
    if (!sound) return -1;
    const int channel = startOnFreeChannel(sound, loop);
    if (channel < 0 || channel >= channels()) return -1;
    Mix_Volume(channel, int(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // Full on both sides takes the panning effect off the channel again.
    Mix_SetPanning(channel, panLevel(1 - pan), panLevel(1 + pan));
    int& play = plays_[size_t(channel)];
    play = (play + 1) % kPlayCountLimit;
    return voiceOf(channel, play);
}

int SdlAudio::channelOf(int voice) const {
    if (voice < 0) return -1;
    const int channel = voice % kMaxChannels;
    if (channel >= channels() || plays_[size_t(channel)] != voice / kMaxChannels) return -1;
    return channel;
}

void SdlAudio::pauseVoice(int voice) {
    if (const int c = channelOf(voice); c >= 0) Mix_Pause(c);
}

void SdlAudio::resumeVoice(int voice) {
    if (const int c = channelOf(voice); c >= 0) Mix_Resume(c);
}

void SdlAudio::stopVoice(int voice) {
    if (const int c = channelOf(voice); c >= 0) Mix_HaltChannel(c);
}

bool SdlAudio::voiceFinished(int voice) const {
    const int c = channelOf(voice);
    return c < 0 || Mix_Playing(c) == 0;
}

}  // namespace eng::sdl
