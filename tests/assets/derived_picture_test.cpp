// The asset build's derived pictures, checked on a small fixture built by the same rules:
// shadows are silhouettes, pieces put back together are the whole picture, variants flip
// and hide what they say.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "rgba_image.h"

namespace sn::asset_tests {
namespace {

constexpr Rgba kOutline{0x3d, 0x2c, 0x4d, 255};

RgbaImage fixture(const std::string& name) {
    return loadRgba(std::string(SN_FIXTURE_ASSET_DIR) + "/" + name);
}

// Premultiplied channels, the form in which pixels add up when drawn over each other.
struct Premultiplied {
    double r = 0, g = 0, b = 0, a = 0;
};

Premultiplied premultiply(const Rgba& p) {
    const double k = p.a / 255.0;
    return {p.r * k, p.g * k, p.b * k, static_cast<double>(p.a)};
}

Premultiplied over(const Premultiplied& top, const Premultiplied& below) {
    const double k = 1.0 - top.a / 255.0;
    return {top.r + below.r * k, top.g + below.g * k, top.b + below.b * k, top.a + below.a * k};
}

double difference(const Premultiplied& x, const Premultiplied& y) {
    return std::max(
        {std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b), std::abs(x.a - y.a)});
}

class DerivedPictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        whole = fixture("whole.png");
        ASSERT_TRUE(whole.ok) << whole.error;
    }
    RgbaImage whole;
};

TEST_F(DerivedPictureTest, ShadowIsTheOutlineColourAtAThirdOfTheSourcesOpacity) {
    const auto shadow = fixture("whole_shadow.png");
    ASSERT_TRUE(shadow.ok) << shadow.error;
    ASSERT_EQ(shadow.width, whole.width);
    ASSERT_EQ(shadow.height, whole.height);
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            const auto& s = shadow.at(x, y);
            ASSERT_NEAR(s.a, 0.35 * whole.at(x, y).a, 2.0) << "at " << x << "," << y;
            // 8-bit premultiplied colour is only precise where the shadow is at its fullest.
            if (whole.at(x, y).a < 255) continue;
            ASSERT_NEAR(s.r, kOutline.r, 6) << "at " << x << "," << y;
            ASSERT_NEAR(s.g, kOutline.g, 6) << "at " << x << "," << y;
            ASSERT_NEAR(s.b, kOutline.b, 6) << "at " << x << "," << y;
        }
    }
}

TEST_F(DerivedPictureTest, PiecesPlacedAtTheirPlacesRebuildTheWholeWithoutACrack) {
    // Piece boxes in pixels: the left one at x 0, the right one at x 80 (design 40).
    const auto left = fixture("piece_left.png");
    const auto right = fixture("piece_right.png");
    ASSERT_TRUE(left.ok) << left.error;
    ASSERT_TRUE(right.ok) << right.error;
    const int rightX = 80;
    double worst = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            Premultiplied rebuilt;
            if (x < left.width) rebuilt = premultiply(left.at(x, y));
            if (x >= rightX) rebuilt = over(premultiply(right.at(x - rightX, y)), rebuilt);
            worst = std::max(worst, difference(rebuilt, premultiply(whole.at(x, y))));
        }
    }
    EXPECT_LE(worst, 2.0);
}

TEST_F(DerivedPictureTest, PiecesDoNotShareAPixel) {
    const auto left = fixture("piece_left.png");
    const auto right = fixture("piece_right.png");
    ASSERT_TRUE(left.ok && right.ok);
    int shared = 0;
    for (int y = 0; y < whole.height; ++y)
        for (int x = 80; x < left.width; ++x)
            if (left.at(x, y).a > 0 && right.at(x - 80, y).a > 0) ++shared;
    EXPECT_EQ(shared, 0);
}

TEST_F(DerivedPictureTest, FlippedVariantMirrorsTheSource) {
    const auto flipped = fixture("whole_flipped.png");
    ASSERT_TRUE(flipped.ok) << flipped.error;
    // Anti-aliased edges are rasterised a little differently once mirrored; the rest is exact.
    int edgePixels = 0;
    double worst = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            const double d = difference(premultiply(flipped.at(x, y)),
                                        premultiply(whole.at(whole.width - 1 - x, y)));
            if (d > 2.0) ++edgePixels;
            worst = std::max(worst, d);
        }
    }
    EXPECT_LE(worst, 32.0);
    EXPECT_LE(edgePixels, whole.width * whole.height / 50);
}

TEST_F(DerivedPictureTest, VariantHidesTheNamedPartOnly) {
    const auto hidden = fixture("whole_no_dot.png");
    ASSERT_TRUE(hidden.ok) << hidden.error;
    // The dot's centre (80, 44) shows the card beneath; the card's own corner is unchanged.
    const auto& dot = hidden.at(160, 88);
    const auto& card = whole.at(60, 120);
    EXPECT_EQ(dot.r, card.r);
    EXPECT_EQ(dot.g, card.g);
    EXPECT_EQ(dot.b, card.b);
    EXPECT_NE(whole.at(160, 88).r, card.r) << "the fixture's dot should differ from the card";
    EXPECT_LE(difference(premultiply(hidden.at(40, 100)), premultiply(whole.at(40, 100))), 1.0);
}

TEST_F(DerivedPictureTest, ThumbIsTheSourceScaledIntoItsBox) {
    const auto thumb = fixture("whole_thumb.png");
    ASSERT_TRUE(thumb.ok) << thumb.error;
    EXPECT_EQ(thumb.width, whole.width / 2);
    EXPECT_EQ(thumb.height, whole.height / 2);
    // Same colour at the same relative place: the dot and the card.
    EXPECT_LE(difference(premultiply(thumb.at(80, 44)), premultiply(whole.at(160, 88))), 8.0);
    EXPECT_LE(difference(premultiply(thumb.at(30, 60)), premultiply(whole.at(60, 120))), 8.0);
}

TEST_F(DerivedPictureTest, ThumbOfAPartShowsOnlyThatPart) {
    // The part 60..100 x 24..64 is the dot's square, scaled 1:1 into the thumb.
    const auto thumb = fixture("whole_dot_thumb.png");
    ASSERT_TRUE(thumb.ok) << thumb.error;
    ASSERT_EQ(thumb.width, 80);
    ASSERT_EQ(thumb.height, 80);
    EXPECT_LE(difference(premultiply(thumb.at(40, 40)), premultiply(whole.at(160, 88))), 2.0);
    EXPECT_LE(difference(premultiply(thumb.at(4, 4)), premultiply(whole.at(124, 52))), 2.0);
    // and its far corner is the same point of the card.
    EXPECT_LE(difference(premultiply(thumb.at(79, 79)), premultiply(whole.at(199, 127))), 2.0);
}

}  // namespace
}  // namespace sn::asset_tests
