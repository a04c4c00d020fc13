/*
 * Pauses and resumes the sound and the director as a pair, with `held_` recording whether this
 * object did the pausing.
 */
#include "shell/screen_hold.h"

#include "engine/audio.h"
#include "engine/director.h"

void ScreenHold::hold() {
    eng::Director& director = eng::Director::instance();
    if (held_ || director.isPaused()) return;
    held_ = true;
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    audio.pauseAllEffects();
    audio.pauseBackgroundMusic();
    director.pause();
}

void ScreenHold::release() {
    // Without a hold of its own it resumes nothing, so another's pause stays in force.
    if (!held_) return;
    held_ = false;
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    audio.resumeAllEffects();
    audio.resumeBackgroundMusic();
    eng::Director::instance().resume();
}
