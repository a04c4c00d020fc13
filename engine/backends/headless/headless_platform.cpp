/*
 * Drives the director by hand: touches and keys wait in its queue until the caller runs frames,
 * and each frame is told that exactly one animation interval has passed. Sound requests only
 * change records. A voice number is an index shared by two vectors that grow together and never
 * shrink.
 */
#include "headless_platform.h"

#include <cmath>
#include <string>

#include "engine/director.h"
#include "engine/png_header.h"

namespace eng {

ImageInfo HeadlessPlatform::imageInfo(const std::string& path) {
    return readPngSize(path);
}

Size HeadlessPlatform::measureText(const std::string&, float fontSize, std::string_view text) {
    // Counts bytes, not characters: three bytes at size 20 are 33 wide. Empty text has no width
    // but keeps its height.
    return {std::ceil(fontSize * 0.55f * float(text.size())), std::ceil(fontSize * 1.2f)};
}

void HeadlessPlatform::advanceFrames(int frames) {
    Director& d = Director::instance();
    for (int i = 0; i < frames; ++i) d.mainLoop(d.getAnimationInterval());
}

void HeadlessPlatform::advance(double seconds) {
    // At 60 frames a second, 0.1 seconds runs 6 frames; less than half an interval runs none.
    advanceFrames(int(std::lround(seconds / Director::instance().getAnimationInterval())));
}

void HeadlessPlatform::touch(TouchPhase phase, float x, float y) {
    Director& d = Director::instance();
    const Vec2 view = d.convertToView({x, y});
    d.queueEvent(TouchEvent{phase, view.x, view.y});
}

void HeadlessPlatform::keyBack() {
    Director::instance().queueEvent(KeyEvent{KeyCode::Back});
}

void HeadlessAudio::playMusic(const std::string& path, bool loop) {
    (void)loop;
    musicPath_ = path;
    musicPlaying_ = true;
    musicPaused_ = false;
}

int HeadlessAudio::playEffect(const std::string& path, bool loop, float, float, float) {
    voices_.push_back({path, loop, false, false});
    finished_.push_back(false);
    return int(voices_.size()) - 1;
}

void HeadlessAudio::pauseVoice(int voice) {
    if (voice >= 0 && size_t(voice) < voices_.size()) voices_[size_t(voice)].paused = true;
}

void HeadlessAudio::resumeVoice(int voice) {
    if (voice >= 0 && size_t(voice) < voices_.size()) voices_[size_t(voice)].paused = false;
}

void HeadlessAudio::stopVoice(int voice) {
    // A stopped voice does not count as finished: that flag is left alone.
    if (voice >= 0 && size_t(voice) < voices_.size()) voices_[size_t(voice)].stopped = true;
}

bool HeadlessAudio::voiceFinished(int voice) const {
    return voice >= 0 && size_t(voice) < finished_.size() && finished_[size_t(voice)];
}

void HeadlessAudio::finishVoice(int voice) {
    if (voice >= 0 && size_t(voice) < finished_.size() && !voices_[size_t(voice)].loop)
        finished_[size_t(voice)] = true;
}

}  // namespace eng
