// Every picture the manifest lists is built at twice its design size and shows something.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "manifest_reader.h"
#include "rgba_image.h"

namespace sn::asset_tests {
namespace {

// The set is filled only up to two colours, so its size answers "none, one, or more than one" and
// is not a count of the colours in the picture.
struct PixelSummary {
    long visiblePixels = 0;           // alpha above 0
    std::set<uint32_t> solidColours;  // RGB of the pixels that are at least half opaque
};

// One pass over the pixels gathers both figures. Alpha 1 to 127 counts as visible but adds no
// colour, so a picture made only of faint pixels has an empty colour set.
PixelSummary summarise(const RgbaImage& image) {
    PixelSummary summary;
    for (const auto& p : image.pixels) {
        if (p.a > 0) ++summary.visiblePixels;
        // The size test stops the set from growing with large pictures. The colour is packed as
        // red, green, blue from the top: 255, 128, 0 becomes 0xFF8000.
        if (p.a >= 128 && summary.solidColours.size() < 2)
            summary.solidColours.insert(uint32_t{p.r} << 16 | uint32_t{p.g} << 8 | p.b);
    }
    return summary;
}

class PictureTest : public ::testing::TestWithParam<ManifestEntry> {};

TEST_P(PictureTest, IsBuiltAtTwiceTheDesignSize) {
    const auto& entry = GetParam();
    const auto image = loadRgba(assetPath(entry.name));
    ASSERT_TRUE(image.ok) << entry.name << ": " << image.error;
    // Checked before the sizes are compared, so a line without a design size gives this message
    // instead of a puzzling mismatch against 0.
    ASSERT_GT(entry.width, 0) << entry.name << ": the manifest gives no design size";
    EXPECT_EQ(image.width, 2 * entry.width) << entry.name;
    EXPECT_EQ(image.height, 2 * entry.height) << entry.name;
}

// The rule depends on the entry: the invisible option demands no visible pixel at all, a shadow
// needs at least one, and other pictures also need two different solid colours.
TEST_P(PictureTest, ShowsMoreThanOneFlatColourUnlessMeantToBeInvisible) {
    const auto& entry = GetParam();
    const auto image = loadRgba(assetPath(entry.name));
    ASSERT_TRUE(image.ok) << entry.name << ": " << image.error;
    const auto summary = summarise(image);
    if (entry.hasOption("invisible")) {
        EXPECT_EQ(summary.visiblePixels, 0) << entry.name << " is meant to show nothing";
        return;
    }
    EXPECT_GT(summary.visiblePixels, 0) << entry.name << " is fully transparent";
    // A shadow is one flat colour on purpose: the silhouette of its item.
    if (entry.kind == "shadow") return;
    EXPECT_GE(summary.solidColours.size(), 2u) << entry.name << " is one flat colour";
}

INSTANTIATE_TEST_SUITE_P(Manifest, PictureTest,
                         ::testing::ValuesIn(entriesWhere(&ManifestEntry::isPicture)),
                         [](const auto& info) { return testNameFor(info.param.name); });

// A drawing or sound recipe without a manifest line is never built: catch the forgotten line.
TEST(SourceTest, EverySourceFileIsUsedByTheManifest) {
    // Source paths gathered here are compared as plain strings with paths relative to the asset
    // folder, so the manifest must spell them in that same form.
    std::set<std::string> used;
    for (const auto& kind : {"svg", "speech", "sox", "abc"})
        for (const auto& entry : entriesOfKind(kind)) used.insert(entry.source);
    // A thumb can name a second drawing in its options. The prefix is 8 characters long, so
    // "overlay=pictures/a.svg" adds "pictures/a.svg".
    for (const auto& entry : entriesOfKind("thumb"))
        for (const auto& option : entry.options)
            if (option.rfind("overlay=", 0) == 0) used.insert(option.substr(8));
    const std::filesystem::path root(SN_ASSET_SOURCE_DIR);
    for (const char* folder : {"pictures", "sounds"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto extension = file.path().extension();
            // Files of other types are passed over, as are folders, whose names normally have no
            // extension.
            if (extension != ".svg" && extension != ".txt" && extension != ".sox" &&
                extension != ".abc")
                continue;
            const auto relative = file.path().lexically_relative(root).string();
            // The palette has a recipe's extension but is exempt from needing a manifest line.
            if (relative == "pictures/palette.txt") continue;
            EXPECT_TRUE(used.count(relative)) << relative << " has no line in the manifest";
        }
    }
}

}  // namespace
}  // namespace sn::asset_tests
