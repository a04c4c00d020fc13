// Every picture the manifest lists is built at twice its design size and shows something.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "manifest_reader.h"

namespace sn::asset_tests {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr loadRgba(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

struct PixelSummary {
    long visiblePixels = 0;         // alpha above 0
    std::set<Uint32> solidColours;  // RGB of the pixels that are at least half opaque
};

PixelSummary summarise(const SDL_Surface& surface) {
    PixelSummary summary;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            const Uint8* p = row + 4 * x;
            if (p[3] > 0) ++summary.visiblePixels;
            if (p[3] >= 128 && summary.solidColours.size() < 2)
                summary.solidColours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    }
    return summary;
}

class PictureTest : public ::testing::TestWithParam<ManifestEntry> {};

TEST_P(PictureTest, IsBuiltAtTwiceTheDesignSize) {
    const auto& entry = GetParam();
    const auto surface = loadRgba(assetPath(entry.name));
    ASSERT_TRUE(surface) << entry.name << ": " << IMG_GetError();
    ASSERT_GT(entry.width, 0) << entry.name << ": the manifest gives no design size";
    EXPECT_EQ(surface->w, 2 * entry.width) << entry.name;
    EXPECT_EQ(surface->h, 2 * entry.height) << entry.name;
}

TEST_P(PictureTest, ShowsMoreThanOneFlatColourUnlessMeantToBeInvisible) {
    const auto& entry = GetParam();
    const auto surface = loadRgba(assetPath(entry.name));
    ASSERT_TRUE(surface) << entry.name << ": " << IMG_GetError();
    const auto summary = summarise(*surface);
    if (entry.hasOption("invisible")) {
        EXPECT_EQ(summary.visiblePixels, 0) << entry.name << " is meant to show nothing";
        return;
    }
    EXPECT_GT(summary.visiblePixels, 0) << entry.name << " is fully transparent";
    EXPECT_GE(summary.solidColours.size(), 2u) << entry.name << " is one flat colour";
}

INSTANTIATE_TEST_SUITE_P(Manifest, PictureTest,
                         ::testing::ValuesIn(entriesWhere(&ManifestEntry::isPicture)),
                         [](const auto& info) { return testNameFor(info.param.name); });

}  // namespace
}  // namespace sn::asset_tests
