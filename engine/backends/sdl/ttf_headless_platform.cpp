/*
 * Measures a line through the font cache, with an estimate to fall back on.
 */
#include "ttf_headless_platform.h"

#include "font_cache.h"

namespace eng::sdl {

Size measureLine(FontCache& fonts, const std::string& fontPath, float fontSize,
                 std::string_view text) {
    if (const auto size = fonts.measure(fontPath, fontSize, text)) return *size;
    // Made at the first measurement the font cache cannot answer, then kept for later ones.
    static HeadlessPlatform estimate;
    return estimate.measureText(fontPath, fontSize, text);
}

Size TtfHeadlessPlatform::measureText(const std::string& fontPath, float fontSize,
                                      std::string_view text) {
    return measureLine(fonts_, fontPath, fontSize, text);
}

}  // namespace eng::sdl
