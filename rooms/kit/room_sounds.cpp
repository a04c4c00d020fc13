/*
 * Plays single effects and keeps a looped one's id in the caller's field, where 0 means that none
 * is held.
 */
#include "rooms/kit/room_sounds.h"

#include "engine/audio.h"
#include "engine/random.h"

void playEffectOnce(const char* file) {
    eng::AudioEngine::instance().playEffect(file);
}

void playCompliment() {
    playEffectOnce(kCompliments[eng::random() % std::size(kCompliments)]);
}

void startToolSound(unsigned& soundId, const char* file, bool paused) {
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    stopToolSound(soundId);
    soundId = audio.playEffect(file, true);
    if (paused) audio.pauseEffect(soundId);
}

void stopToolSound(unsigned& soundId) {
    // A second stop in a row finds 0 and does nothing.
    if (soundId != 0) eng::AudioEngine::instance().stopEffect(soundId);
    soundId = 0;
}
