/*
 * Checks how an icon ad's centre and size on the 1024 x 768 design canvas become a top-left pixel
 * rectangle in the frame. The vertical axis flips on the way, and fractions are dropped. On 1920 x
 * 1080, the centred 100 x 50 icon has left (512 - 50) * 1.875 = 866.25 and top (768 - 384 - 25) *
 * 1.40625 = 504.84, so 866 and 504.
 */
#include "ads/icon_ad_rect.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <ostream>

namespace ads {
// Has to be in the namespace of PixelRect, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const PixelRect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}
}  // namespace ads

namespace {

struct IconCase {
    const char* what;
    float x, y, width, height;
    eng::Size frame;
    ads::PixelRect expected;
};

TEST(IconAdPixelRect, MapsDesignCentreAndSizeToTopLeftPixels) {
    const IconCase cases[] = {
        {"design canvas is the frame", 512, 384, 100, 50, {1024, 768}, {462, 359, 100, 50}},
        {"1920 x 1080, centred", 512, 384, 100, 50, {1920, 1080}, {866, 504, 187, 70}},
        {"top-left corner of the canvas", 50, 743, 100, 50, {1920, 1080}, {0, 0, 187, 70}},
        {"hidden: empty at design origin", 0, 0, 0, 0, {1920, 1080}, {0, 1080, 0, 0}},
        // -93.75 and 1058.90625 before truncation: toward zero, not down.
        {"partly off the left and bottom", 0, -10, 100, 50, {1920, 1080}, {-93, 1058, 187, 70}},
        {"axes scale apart", 256, 192, 64, 64, {2048, 768}, {448, 544, 128, 64}},
        {"no frame yet", 512, 384, 100, 50, {0, 0}, {0, 0, 0, 0}},
    };
    for (const IconCase& c : cases) {
        EXPECT_EQ(ads::iconAdPixelRect(c.x, c.y, c.width, c.height, c.frame), c.expected) << c.what;
    }
}

TEST(IconAdPixelRect, ValuesNoIntHoldsSaturateAndNanGivesZero) {
    // The top is INT_MIN although y is positive, because pixel rows count downwards.
    EXPECT_EQ(ads::iconAdPixelRect(-1e12f, 1e12f, 1e12f, 1e12f, {1920, 1080}),
              (ads::PixelRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(ads::iconAdPixelRect(nan, nan, nan, nan, {1920, 1080}), (ads::PixelRect{}));
}

}  // namespace
