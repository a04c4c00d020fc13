/*
 * Works out where each ad now on screen would sit, in frame pixels, and paints those places as
 * captioned, half-transparent strips. adStrips only computes, so the layout can be checked without
 * a renderer, while draw measures the viewport on every call, lays the strips out afresh and
 * paints them in the order they were added. Caption textures are made on the first draw that needs
 * them and kept until the overlay is destroyed.
 */
#include "ad_overlay.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "font_cache.h"
#include "simulated_ad_host.h"

namespace eng::sdl {

namespace {

constexpr Size kCanvas{1024, 768};
constexpr Size kRectangleBanner{300, 250};  // design units
constexpr float kCaptionSize = 14;          // design units
constexpr const char* kCaptions[AdStrip::kKinds] = {"AD  top banner", "AD  bottom banner",
                                                    "AD  rectangle banner", "AD  icon"};

// Position counts row by row, and column and row (0 to 2) each take that many halves of the free
// space. On a 1024 x 768 frame position 5 is column 2, row 1: x = (1024 - 300) * 0.5 * 2 = 724 and
// y = (768 - 250) * 0.5 * 1 = 259.
PixelRect rectanglePlace(int position, Size frame) {
    const float sx = frame.width / kCanvas.width, sy = frame.height / kCanvas.height;
    const float w = kRectangleBanner.width * sx, h = kRectangleBanner.height * sy;
    // A position outside the grid falls back to the centre, so column and row stay within 0 to 2.
    if (position < 0 || position > 8) position = 4;
    const int column = position % 3, row = position / 3;
    return {(frame.width - w) * 0.5f * float(column), (frame.height - h) * 0.5f * float(row), w, h};
}

}  // namespace

// Each kind is added at most once and the array has one slot per kind, so count cannot run past
// its end.
AdStrips adStrips(const ShownAds& shown, int bannerHeight, Size frame) {
    AdStrips out;
    auto add = [&out](AdStrip::Kind kind, PixelRect rect) {
        out.strips[size_t(out.count++)] = {kind, rect};
    };
    // A negative height becomes 0, and a banner of no height gets no strip at all.
    const float banner = float(std::max(0, bannerHeight));
    if (shown.topBanner && banner > 0) add(AdStrip::TopBanner, {0, 0, frame.width, banner});
    if (shown.bottomBanner && banner > 0)
        add(AdStrip::BottomBanner, {0, frame.height - banner, frame.width, banner});
    if (shown.rectangleBanner)
        add(AdStrip::RectangleBanner, rectanglePlace(shown.rectanglePosition, frame));
    // The icon's rectangle is already in frame pixels, so unlike the rectangle banner it is not
    // scaled.
    if (shown.iconAd)
        add(AdStrip::IconAd, {float(shown.icon.left), float(shown.icon.top),
                              float(shown.icon.width), float(shown.icon.height)});
    return out;
}

AdOverlay::AdOverlay(SDL_Renderer* renderer, FontCache& fonts, std::string fontPath)
    : renderer_(renderer), fonts_(fonts), fontPath_(std::move(fontPath)) {}

// The textures belong to the renderer they were made with, so the renderer must outlive the
// overlay.
AdOverlay::~AdOverlay() {
    for (SDL_Texture* t : captions_)
        if (t) SDL_DestroyTexture(t);
}

SDL_Texture* AdOverlay::caption(AdStrip::Kind kind) {
    if (made_[kind]) return captions_[kind];
    // Marked before the attempt, so a missing font or failed rendering is not tried again each
    // frame; later calls return the stored nullptr and the strip stays without a caption.
    made_[kind] = true;
    TTF_Font* font = fonts_.font(fontPath_, kCaptionSize);
    if (!font) return nullptr;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, kCaptions[kind], {61, 44, 77, 255});
    if (!text) return nullptr;
    captions_[kind] = SDL_CreateTextureFromSurface(renderer_, text);
    SDL_FreeSurface(text);
    return captions_[kind];
}

void AdOverlay::draw(const ShownAds& shown, int bannerHeight) {
    SDL_Rect frame{};
    SDL_RenderGetViewport(renderer_, &frame);
    const AdStrips strips = adStrips(shown, bannerHeight, {float(frame.w), float(frame.h)});
    // Without blending the fill's alpha of 215 would have no effect. The blend mode and draw
    // colour stay changed after this call.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < strips.count; ++i) {
        const AdStrip& s = strips.strips[size_t(i)];
        const SDL_FRect box{s.rect.x, s.rect.y, s.rect.w, s.rect.h};
        SDL_SetRenderDrawColor(renderer_, 255, 210, 63, 215);  // accent yellow, see-through
        SDL_RenderFillRectF(renderer_, &box);
        SDL_SetRenderDrawColor(renderer_, 61, 44, 77, 255);  // outline plum
        SDL_RenderDrawRectF(renderer_, &box);
        if (SDL_Texture* text = caption(s.kind)) {
            int tw = 0, th = 0;
            SDL_QueryTexture(text, nullptr, nullptr, &tw, &th);
            // Shrinks a caption to fit, keeping its proportions, but never enlarges it. A 100 x 20
            // text in a 300 x 10 box gets scale 0.5, becomes 50 x 10 and starts 125 pixels from
            // the left edge.
            const float scale = std::min({1.0f, box.w / float(tw), box.h / float(th)});
            const SDL_FRect at{box.x + (box.w - float(tw) * scale) * 0.5f,
                               box.y + (box.h - float(th) * scale) * 0.5f, float(tw) * scale,
                               float(th) * scale};
            SDL_RenderCopyF(renderer_, text, nullptr, &at);
        }
    }
}

}  // namespace eng::sdl
