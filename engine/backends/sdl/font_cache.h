#pragma once
// TrueType fonts opened once per file and pixel size. Text is rendered at twice its design
// size, like every picture, so it stays sharp when the frame is larger than the canvas.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/geometry.h"

typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

class FontCache {
  public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font at `path` for text of `designSize`; nullptr when it cannot be opened.
    TTF_Font* font(const std::string& path, float designSize);
    // Size in design units of one line of `text`; nothing when the font cannot be opened.
    std::optional<Size> measure(const std::string& path, float designSize, std::string_view text);

    static int pixelSize(float designSize);

  private:
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // nullptr: could not be opened
};

}  // namespace eng::sdl
