// The labels' font is installed under the name the game asks for, with its licence.

#include <gtest/gtest.h>

#include <fstream>

#include "manifest_reader.h"

namespace sn::asset_tests {
namespace {

TEST(FontTest, MarkerFeltIsAnOpenTypeOrTrueTypeFontWithItsLicence) {
    std::ifstream font(assetPath("fonts/Marker Felt.ttf"), std::ios::binary);
    ASSERT_TRUE(font) << "fonts/Marker Felt.ttf is missing";
    char tag[4] = {};
    font.read(tag, 4);
    const std::string signature(tag, 4);
    EXPECT_TRUE(signature == "OTTO" || signature == std::string("\0\1\0\0", 4) ||
                signature == "true")
        << "not a font file";
    std::ifstream licence(assetPath("fonts/Marker Felt.LICENSE"));
    std::string text((std::istreambuf_iterator<char>(licence)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("License"), std::string::npos) << "the licence is missing or empty";
}

}  // namespace
}  // namespace sn::asset_tests
