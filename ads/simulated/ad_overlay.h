#pragma once
// Where the simulated ad service's banners would sit, drawn over the frame as plainly marked
// strips, so the squeeze of a screen below the top banner can be seen on the desktop.

#include <array>
#include <string>

#include "engine/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {
struct ShownAds;
}

namespace eng::sdl {

class FontCache;

// A rectangle in frame pixels, origin top-left.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

struct AdStrip {
    enum Kind { TopBanner, BottomBanner, RectangleBanner, IconAd, kKinds };
    Kind kind;
    PixelRect rect;
};

// The strips for what is shown now. Banners are `bannerHeight` pixels high across the frame;
// the rectangle banner (300 x 250 design units) sits in a 3 x 3 grid of places counted
// row by row from the top-left (4 is the centre); the icon ad where it was asked for.
struct AdStrips {
    std::array<AdStrip, AdStrip::kKinds> strips{};
    int count = 0;
};
AdStrips adStrips(const ShownAds& shown, int bannerHeight, Size frame);

class AdOverlay {
  public:
    // `fontPath` labels the strips; without it they are only coloured.
    AdOverlay(SDL_Renderer* renderer, FontCache& fonts, std::string fontPath);
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    // Over the renderer's viewport, the frame.
    void draw(const ShownAds& shown, int bannerHeight);

  private:
    SDL_Texture* caption(AdStrip::Kind kind);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::string fontPath_;
    std::array<SDL_Texture*, AdStrip::kKinds> captions_{};
    std::array<bool, AdStrip::kKinds> made_{};
};

}  // namespace eng::sdl
