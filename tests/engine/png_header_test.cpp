// The headless platform's picture sizes, read from a PNG's header alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/png_header.h"

namespace {

// Builds only the first 24 bytes of a PNG: signature, chunk length 13, chunk name, then both sides
// with the high byte first, so a width of 40 becomes 0, 0, 0, 40. Nothing follows the height, so
// the reader has to accept a header that ends there.
std::vector<unsigned char> header(std::uint32_t width, std::uint32_t height,
                                  const char* chunk = "IHDR") {
    std::vector<unsigned char> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(chunk[i]));
    for (const std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back((v >> shift) & 0xff);
    return b;
}

TEST(PngHeader, ReadsTheSizeWithinItsLimits) {
    struct Case {
        std::vector<unsigned char> bytes;
        bool ok;
        int width, height;
    };
    // One byte short: 23 bytes, with the height's last byte missing.
    std::vector<unsigned char> cut = header(40, 30);
    cut.pop_back();
    std::vector<unsigned char> notPng = header(40, 30);
    notPng[1] = 'Q';
    // A side and the decoded size are limited separately, at 4 bytes a pixel: 16384 by 1 passes,
    // while 16384 by 16384 has allowed sides but needs 1 GiB. Refused input must also report 0 by
    // 0.
    const Case cases[] = {
        {header(40, 30), true, 40, 30},
        {header(16384, 1), true, 16384, 1},
        {header(16385, 1), false, 0, 0},
        {header(8192, 8192), true, 8192, 8192},  // 256 MiB decoded: the most there may be
        {header(8192, 8193), false, 0, 0},
        {header(16384, 16384), false, 0, 0},
        {header(1, 0x80000000u), false, 0, 0},  // no negative size through an int
        {header(0xffffffffu, 5), false, 0, 0},
        {header(0, 5), false, 0, 0},
        {header(40, 30, "IDAT"), false, 0, 0},
        {cut, false, 0, 0},
        {notPng, false, 0, 0},
        {{}, false, 0, 0},
    };
    for (const Case& c : cases) {
        const eng::ImageInfo info = eng::readPngHeader(c.bytes);
        EXPECT_EQ(info.ok, c.ok) << c.bytes.size();
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
    }
    // The same reading through a path: a real picture, then a file that is no PNG.
    EXPECT_TRUE(eng::readPngSize(SN_TEST_DATA "/dot.png").ok);
    EXPECT_FALSE(eng::readPngSize(SN_TEST_DATA "/sparkle.plist").ok);
}

}  // namespace
