/*
 * Draws the running scene twice, once with the puzzle's pieces and once with the uncut picture in
 * their place, and counts the pixels that differ. The swap is placed by the first piece's position
 * and its manifest entry, and undone before the counting. The picture is then loaded once more by
 * itself, as a mask that picks the pixels to compare. No time passes between the two drawings, so
 * what differs comes from the swap. The check at both frame sizes runs this once for each and
 * holds the share of differing pixels to the limit.
 */
#include "seam_check.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/director.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "font_cache.h"
#include "picture_surface.h"
#include "renderer_textures.h"
#include "sdl_libraries.h"
#include "shot_renderer.h"

namespace {

// The `at` of a piece's manifest line: its box's corner in the whole, in design units, y down.
eng::Vec2 boxCornerInWhole(const std::string& piece) {
    std::ifstream manifest(SN_MANIFEST);
    std::string line;
    while (std::getline(manifest, line)) {
        std::istringstream words(line);
        std::string name, kind, word;
        words >> name >> kind;
        if (name != piece || kind != "piece") continue;
        while (words >> word) {
            if (word.rfind("at=", 0) != 0) continue;
            // For "at=120,45" the comma is at 6, so three characters from 3 give 120 and the rest
            // from 7 gives 45.
            const size_t comma = word.find(',');
            return {std::stof(word.substr(3, comma - 3)), std::stof(word.substr(comma + 1))};
        }
    }
    // The failure is not fatal: the caller goes on with a zero corner, but the test has already
    // failed.
    ADD_FAILURE() << piece << " is no piece of " << SN_MANIFEST;
    return {};
}

std::vector<Uint32> frameOf(eng::sdl::ShotRenderer& shots, eng::Size frame) {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    SDL_Surface* s = shots.render(scene, eng::Director::instance().getWinSize(), frame);
    // Copied row by row, because a surface's pitch is in bytes and may exceed its width. The
    // result is packed, so pixel (x, y) is at y * w + x.
    std::vector<Uint32> pixels(size_t(s->w) * size_t(s->h));
    for (int y = 0; y < s->h; ++y)
        std::copy_n(static_cast<const Uint32*>(s->pixels) + y * s->pitch / 4, s->w,
                    pixels.begin() + y * s->w);
    return pixels;
}

// Hides every particle effect below `node` (they would only blur the comparison); the ones it
// hid go into `hidden`.
void hideParticles(eng::Node* node, std::vector<eng::Node*>& hidden) {
    // Effects that were already hidden are not recorded, so putting the scene back does not reveal
    // them.
    if (node->kind() == eng::NodeKind::Particles && node->isVisible()) {
        node->setVisible(false);
        hidden.push_back(node);
    }
    for (eng::Node* child : node->getChildren()) hideParticles(child, hidden);
}

}  // namespace

SeamReport seamsOf(const MendedPicture& mended, eng::Size frame) {
    // Static, so the libraries are set up at the first call and stay up for later ones.
    static eng::sdl::SdlLibraries libraries;
    eng::sdl::FontCache fonts;
    eng::sdl::ShotRenderer shots(fonts);
    SeamReport report;
    // No pixels makes share() 1.0, so an empty puzzle fails the limit instead of passing it.
    if (mended.pieces.empty()) return report;

    std::vector<eng::Node*> particles;
    hideParticles(eng::Director::instance().getRunningScene(), particles);
    const std::vector<Uint32> asPlayed = frameOf(shots, frame);
    // The whole where the first piece's box says, at that piece's depth among its siblings.
    eng::Sprite* first = mended.pieces.front();
    const eng::Size box = first->getContentSize();
    const eng::Vec2 at = boxCornerInWhole(first->getTexture()->name);
    const eng::Vec2 middle = first->getPosition();
    eng::Sprite* whole = eng::Sprite::create(mended.whole);
    whole->setAnchorPoint({0, 1});
    // The anchor is the top left corner, and y grows upwards here but downwards in the manifest. A
    // 100 x 80 piece centred at (500, 400) with its corner at (120, 45) puts the whole at (330,
    // 485).
    whole->setPosition({middle.x - box.width / 2 - at.x, middle.y + box.height / 2 + at.y});
    first->getParent()->addChild(whole, first->getLocalZOrder());
    for (eng::Sprite* piece : mended.pieces) piece->setVisible(false);
    const std::vector<Uint32> asWhole = frameOf(shots, frame);
    // Read while the sprite still has its parent, whose transform is part of the result.
    const eng::Rect drawn = whole->nodeToWorldTransform().applyToRect(
        {0, 0, whole->getContentSize().width, whole->getContentSize().height});
    for (eng::Sprite* piece : mended.pieces) piece->setVisible(true);
    whole->removeFromParent();
    for (eng::Node* p : particles) p->setVisible(true);

    // Only where the whole is solid: there a picture drawn over another shows just itself,
    // so the two frames agree to the pixel unless the pieces leave something out or add a rim.
    const eng::Size design = eng::Director::instance().getWinSize();
    // Mask and frame are compared pixel by pixel, so the mask is loaded at the scale the frame
    // draws pictures at.
    SDL_Surface* own = eng::sdl::loadPicture(whole->getTexture()->path,
                                             eng::sdl::drawnPictureScale(frame, design), false);
    if (!own) {
        ADD_FAILURE() << "cannot read " << mended.whole;
        return report;
    }
    const float kx = frame.width / design.width, ky = frame.height / design.height;
    const int w = int(frame.width), h = int(frame.height);
    const int left = int(std::lround(drawn.minX() * kx));
    // Frame rows count from the top: with a design height of 768 and 1536 rows, a top edge at 485
    // falls on row 566.
    const int top = int(std::lround((design.height - drawn.maxY()) * ky));
    // Clipped to the frame, since the picture may reach past its edges.
    for (int y = std::max(0, top); y < std::min(h, top + own->h); ++y)
        for (int x = std::max(0, left); x < std::min(w, left + own->w); ++x) {
            const Uint32 solid =
                static_cast<const Uint32*>(own->pixels)[(y - top) * own->pitch / 4 + (x - left)];
            if (solid >> 24 != 0xff) continue;
            const Uint32 a = asPlayed[size_t(y * w + x)], b = asWhole[size_t(y * w + x)];
            int step = 0;
            // Takes the largest of the three colour steps, not their sum: 0x102030 against
            // 0x122850 differs by 2, 8 and 32, so the step is 32.
            for (int shift = 0; shift < 24; shift += 8)
                step =
                    std::max(step, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
            ++report.pixels;
            report.worst = std::max(report.worst, step);
            if (step > kSeamChannelStep) ++report.differ;
        }
    SDL_FreeSurface(own);
    return report;
}

void expectMendedWhole(const MendedPicture& mended) {
    for (eng::Size frame : {eng::Size{1024, 768}, eng::Size{2048, 1536}}) {
        const SeamReport r = seamsOf(mended, frame);
        // The limit is a share, so it grows with the picture: of 200000 solid pixels, 100 may be
        // off.
        EXPECT_LE(r.share(), kSeamShare)
            << mended.whole << " at " << frame.width << " x " << frame.height << ": " << r.differ
            << " of " << r.pixels << " pixels off, worst by " << r.worst;
    }
}
