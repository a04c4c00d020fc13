// The labels' font is installed under the name the game asks for, with its licence. It must be
// OpenType with CFF outlines: the web build's FreeType has no other font driver
// (scripts/web/build_libs.sh), so a TrueType-outlined font would leave the browser without text.

#include <gtest/gtest.h>

#include <fstream>

#include "manifest_reader.h"

namespace sn::asset_tests {
namespace {

TEST(FontTest, MarkerFeltIsCffOpenTypeWithItsLicence) {
    std::ifstream font(assetPath("fonts/Marker Felt.ttf"), std::ios::binary);
    ASSERT_TRUE(font) << "fonts/Marker Felt.ttf is missing";
    char tag[4] = {};
    font.read(tag, 4);
    const std::string signature(tag, 4);
    EXPECT_EQ(signature, "OTTO") << "not OpenType with CFF outlines";
    std::ifstream licence(assetPath("fonts/Marker Felt.LICENSE"));
    std::string text((std::istreambuf_iterator<char>(licence)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("License"), std::string::npos) << "the licence is missing or empty";
}

}  // namespace
}  // namespace sn::asset_tests
