#pragma once
// The headless platform with real text metrics: time, sound and picture sizes as headless,
// label sizes from the font itself, so a headless run lays text out as the window does.

#include <string>
#include <string_view>

#include "headless_platform.h"

namespace eng::sdl {

class FontCache;

// One line of text in design units: from the font, or the headless estimate when the font
// cannot be opened.
Size measureLine(FontCache& fonts, const std::string& fontPath, float fontSize,
                 std::string_view text);

class TtfHeadlessPlatform : public HeadlessPlatform {
  public:
    explicit TtfHeadlessPlatform(FontCache& fonts) : fonts_(fonts) {}
    Size measureText(const std::string& fontPath, float fontSize, std::string_view text) override;

  private:
    FontCache& fonts_;
};

}  // namespace eng::sdl
