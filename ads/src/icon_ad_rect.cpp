#include "ads/icon_ad_rect.h"

#include <cmath>
#include <limits>

namespace ads {
namespace {

constexpr float kCanvasWidth = 1024;
constexpr float kCanvasHeight = 768;

// Truncates toward zero; a value no int can hold takes the nearest limit instead of being
// undefined, and NaN gives 0.
int truncateToInt(float value) {
    if (std::isnan(value)) return 0;
    constexpr auto kMin = static_cast<float>(std::numeric_limits<int>::min());
    // The largest float below 2^31; INT_MAX itself rounds up to 2^31 as a float.
    constexpr float kMaxBelow = 2147483520.0f;
    if (value < kMin) return std::numeric_limits<int>::min();
    if (value > kMaxBelow) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace

PixelRect iconAdPixelRect(float x, float y, float width, float height, eng::Size frame) {
    const float scaleX = frame.width / kCanvasWidth;
    const float scaleY = frame.height / kCanvasHeight;
    const float left = frame.width / 2 + (x - width / 2 - kCanvasWidth / 2) * scaleX;
    const float top = frame.height / 2 - (y + height / 2 - kCanvasHeight / 2) * scaleY;
    return {truncateToInt(left), truncateToInt(top), truncateToInt(width * scaleX),
            truncateToInt(height * scaleY)};
}

}  // namespace ads
