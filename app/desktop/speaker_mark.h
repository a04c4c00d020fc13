#pragma once
// The small speaker in the frame's top-right corner that shows, for two seconds after the M key,
// whether the sound is now on or off, so a parent sees what the key did.

#include <SDL.h>

#include <array>
#include <string>

namespace desktop {

// When the sound switch was last used, in game seconds.
struct SoundSwitchMoment {
    bool muted = false;
    double at = -1e9;  // never
};

class SpeakerMark {
  public:
    static constexpr double kShownSeconds = 2.0;

    // The pictures are read from `assetRoot` the first time each is drawn.
    SpeakerMark(SDL_Renderer* renderer, std::string assetRoot);
    ~SpeakerMark();
    SpeakerMark(const SpeakerMark&) = delete;
    SpeakerMark& operator=(const SpeakerMark&) = delete;

    // Over the renderer's viewport, while `now` is within two seconds of the switch.
    void draw(const SoundSwitchMoment& moment, double now);

  private:
    SDL_Renderer* renderer_;
    std::string assetRoot_;
    std::array<SDL_Texture*, 2> pictures_{};  // sound on, sound off
    std::array<bool, 2> tried_{};
};

}  // namespace desktop
