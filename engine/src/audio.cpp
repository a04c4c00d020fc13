/*
 * Passes the game's sound calls on to the platform's audio and keeps the state that the game can
 * ask about. Calls that change sound report an event to the observer before they reach the
 * platform. Effects are known to the game by id, and effects_ maps each id to a platform voice and
 * its pause flags. Music whose file cannot be had yet is held in waitingMusic_. The Director calls
 * collectFinished() on each pass of its main loop, which starts that music once its file exists
 * and forgets effects that have ended.
 */
#include "engine/audio.h"

#include "engine/file_utils.h"
#include "engine/platform.h"

namespace eng {

namespace {
AudioEvent event(AudioEvent::Kind kind, std::string file = "", bool loop = false, unsigned id = 0,
                 float value = 0) {
    return {kind, std::move(file), loop, id, value};
}
}  // namespace

AudioEngine& AudioEngine::instance() {
    static AudioEngine audio;
    return audio;
}

void AudioEngine::notify(AudioEvent e) const {
    if (observer_) observer_(e);
}

void AudioEngine::playBackgroundMusic(std::string_view file, bool loop) {
    std::string name(file);
    notify(event(AudioEvent::Kind::Music, name, loop));
    FileUtils& files = FileUtils::instance();
    if (!files.request(name)) {
        // There is room for one waiting track, so a newer request replaces an older one. Music
        // that is already playing is not stopped here.
        waitingMusic_ = {name, files.fullPath(name), loop, false};
        return;
    }
    // Cancels an older wait; otherwise its file could turn up later and replace the track started
    // here.
    waitingMusic_.name.clear();
    platform().audio().playMusic(files.fullPath(name), loop);
}

void AudioEngine::startWaitingMusic() {
    // An empty name means that nothing is waiting; the other fields count only while a name is
    // set.
    if (waitingMusic_.name.empty()) return;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(waitingMusic_.path, ec)) return;
    // Takes the request out and resets the member before playing, so the next pass does not start
    // the same track again.
    WaitingMusic music = std::move(waitingMusic_);
    waitingMusic_ = {};
    FileUtils::instance().request(music.name);
    platform().audio().playMusic(music.path.string(), music.loop);
    // A pause asked for while the file was missing takes effect now, after playMusic, since there
    // was no track to pause before.
    if (music.paused) platform().audio().pauseMusic();
}

void AudioEngine::stopBackgroundMusic() {
    notify(event(AudioEvent::Kind::MusicStop));
    waitingMusic_.name.clear();
    platform().audio().stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    notify(event(AudioEvent::Kind::MusicPause));
    // Kept for a track that is still waiting. A new wait begins with the flag false, so an old
    // pause does not carry over.
    waitingMusic_.paused = true;
    platform().audio().pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    notify(event(AudioEvent::Kind::MusicResume));
    waitingMusic_.paused = false;
    platform().audio().resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return platform().audio().isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    notify(event(AudioEvent::Kind::MusicVolume, "", false, 0, volume));
    platform().audio().setMusicVolume(volume);
}

unsigned AudioEngine::playEffect(std::string_view file, bool loop, float pitch, float pan,
                                 float gain) {
    std::string name(file);
    const unsigned id = nextId_++;
    // When the unsigned counter wraps round to 0 it moves on to 1, because 0 is what events
    // without an effect carry as their id.
    if (nextId_ == 0) nextId_ = 1;
    notify(event(AudioEvent::Kind::Effect, name, loop, id));
    // A voice of -1 marks an effect that the platform is not playing; the other methods check for
    // it before they pass a voice on.
    int voice = -1;
    if (FileUtils::instance().request(name))
        voice = platform().audio().playEffect(FileUtils::instance().fullPath(name), loop, pitch,
                                              pan, gain);
    // A sound that cannot play still gets its id, so the game's bookkeeping stays the same.
    effects_[id] = {voice, false, false};
    return id;
}

void AudioEngine::pauseEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it == effects_.end()) return;
    notify(event(AudioEvent::Kind::Pause, "", false, id));
    if (!it->second.paused && it->second.voice >= 0)
        platform().audio().pauseVoice(it->second.voice);
    it->second.paused = true;
    // A pause by id outranks the pause of all: after pauseAllEffects(), pauseEffect(5) and
    // resumeAllEffects(), effect 5 is still paused.
    it->second.pausedByAll = false;
}

void AudioEngine::resumeEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it == effects_.end()) return;
    notify(event(AudioEvent::Kind::Resume, "", false, id));
    if (it->second.paused && it->second.voice >= 0)
        platform().audio().resumeVoice(it->second.voice);
    it->second.paused = false;
    it->second.pausedByAll = false;
}

void AudioEngine::stopEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it == effects_.end()) return;
    notify(event(AudioEvent::Kind::Stop, "", false, id));
    if (it->second.voice >= 0) platform().audio().stopVoice(it->second.voice);
    effects_.erase(it);
}

void AudioEngine::pauseAllEffects() {
    notify(event(AudioEvent::Kind::PauseAll));
    for (auto& [id, e] : effects_) {
        // Effects the game paused itself keep pausedByAll false, so resumeAllEffects() leaves them
        // paused.
        if (e.paused) continue;
        if (e.voice >= 0) platform().audio().pauseVoice(e.voice);
        e.paused = true;
        e.pausedByAll = true;
    }
}

void AudioEngine::resumeAllEffects() {
    notify(event(AudioEvent::Kind::ResumeAll));
    for (auto& [id, e] : effects_) {
        if (!e.pausedByAll) continue;
        if (e.voice >= 0) platform().audio().resumeVoice(e.voice);
        e.paused = false;
        e.pausedByAll = false;
    }
}

void AudioEngine::stopAllEffects() {
    notify(event(AudioEvent::Kind::StopAll));
    for (auto& [id, e] : effects_)
        if (e.voice >= 0) platform().audio().stopVoice(e.voice);
    effects_.clear();
}

EffectState AudioEngine::effectState(unsigned id) const {
    auto it = effects_.find(id);
    // An id that was stopped, has finished or was never given out gives None alike.
    if (it == effects_.end()) return EffectState::None;
    return it->second.paused ? EffectState::Paused : EffectState::Playing;
}

void AudioEngine::collectFinished() {
    startWaitingMusic();
    platform().audio().advance();
    finishedScratch_.clear();
    // Ids are gathered first and erased afterwards, because erasing inside this loop would
    // invalidate its iterator. Paused effects are passed over, and an entry without a voice stays
    // until it is stopped.
    for (const auto& [id, e] : effects_)
        if (e.voice >= 0 && !e.paused && platform().audio().voiceFinished(e.voice))
            finishedScratch_.push_back(id);
    for (unsigned id : finishedScratch_) effects_.erase(id);
}

void AudioEngine::setMuted(bool muted) {
    muted_ = muted;
    notify(event(AudioEvent::Kind::Mute, "", false, 0, muted ? 1.0f : 0.0f));
    platform().audio().setMuted(muted);
}

void AudioEngine::reset() {
    // The voice numbers are known only through this map, so the voices must be stopped before it
    // is cleared. Unlike stopAllEffects(), this sends no event to the observer.
    for (auto& [id, e] : effects_)
        if (e.voice >= 0) platform().audio().stopVoice(e.voice);
    effects_.clear();
    waitingMusic_ = {};
    platform().audio().stopMusic();
    musicVolume_ = 1.0f;
    muted_ = false;
}

}  // namespace eng
