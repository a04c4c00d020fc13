/*
 * Resumes and pauses a tool's looped effect by its stored id.
 */
#include "rooms/kit/hand_tool.h"

#include "engine/audio.h"

void HandTool::resumeLoop() const {
    eng::AudioEngine::instance().resumeEffect(soundId);
}

void HandTool::pauseLoop() const {
    eng::AudioEngine::instance().pauseEffect(soundId);
}
