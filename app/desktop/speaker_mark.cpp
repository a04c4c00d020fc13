/*
 * Draws one of two pictures in the viewport's top-right corner for a short time after the sound
 * switch. Each texture is loaded on first use, kept, and freed by the destructor, so the renderer
 * must outlive this object.
 */
#include "app/desktop/speaker_mark.h"

#include <SDL_image.h>

#include <cmath>

namespace desktop {

namespace {
constexpr const char* kPictures[] = {"speaker_on.png", "speaker_off.png"};
constexpr float kSide = 80;    // design units
constexpr float kMargin = 16;  // from the top and right edges
}  // namespace

SpeakerMark::SpeakerMark(SDL_Renderer* renderer, std::string assetRoot)
    : renderer_(renderer), assetRoot_(std::move(assetRoot)) {}

SpeakerMark::~SpeakerMark() {
    for (SDL_Texture* t : pictures_)
        if (t) SDL_DestroyTexture(t);
}

void SpeakerMark::draw(const SoundSwitchMoment& moment, double now) {
    if (now < moment.at || now - moment.at >= kShownSeconds) return;
    const size_t which = moment.muted ? 1 : 0;
    if (!tried_[which]) {
        // Marked before loading, so a missing picture is not looked for again every frame.
        tried_[which] = true;
        pictures_[which] =
            IMG_LoadTexture(renderer_, (assetRoot_ + "/" + kPictures[which]).c_str());
    }
    if (!pictures_[which]) return;  // the window plays on without the mark
    SDL_Rect view;
    SDL_RenderGetViewport(renderer_, &view);
    // Scales from 1024 x 768 design units: a 2048 x 1536 view doubles both, giving x = 2048 - 96 *
    // 2 = 1856, y = 32 and a side of 160.
    const float sx = float(view.w) / 1024, sy = float(view.h) / 768;
    const SDL_Rect at{int(std::lround(float(view.w) - (kSide + kMargin) * sx)),
                      int(std::lround(kMargin * sy)), int(std::lround(kSide * sx)),
                      int(std::lround(kSide * sy))};
    SDL_RenderCopy(renderer_, pictures_[which], nullptr, &at);
}

}  // namespace desktop
