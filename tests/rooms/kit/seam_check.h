#pragma once
// Whether a mended puzzle looks whole: the running frame drawn as it stands, then with the
// pieces hidden and the picture they are cut from drawn in their stead (where the first
// piece's box says, by the manifest), both by the frame renderer at a given frame size; the
// pixels of the picture's box that differ between the two are seams, rims or gaps.

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {
class Sprite;
}

struct MendedPicture {
    std::string whole;                 // the picture the pieces are cut from
    std::vector<eng::Sprite*> pieces;  // placed and shown; the first one places the whole
};

struct SeamReport {
    int pixels = 0;  // in the whole picture's box on the frame
    int differ = 0;  // off by more than kSeamChannelStep in a channel
    int worst = 0;   // the largest step
    double share() const { return pixels ? double(differ) / pixels : 1.0; }
};

// A seam a child sees is a line of pixels a step of this or more off.
inline constexpr int kSeamChannelStep = 24;
// What a mended picture may have of such pixels: a few at the edge of a piece that moved a
// fraction of a pixel, no line along a cut.
inline constexpr double kSeamShare = 0.0005;

// The scene is left as it was.
SeamReport seamsOf(const MendedPicture& mended, eng::Size frame);

// At 1x and 2x (a 1024 x 768 and a 2048 x 1536 frame), at most kSeamShare of such pixels.
void expectMendedWhole(const MendedPicture& mended);
