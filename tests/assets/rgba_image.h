#pragma once
// A PNG loaded as plain RGBA bytes, for pixel checks.

#include <cstdint>
#include <string>
#include <vector>

namespace sn::asset_tests {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct RgbaImage {
    bool ok = false;
    std::string error;
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  // row by row, top row first

    const Rgba& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

RgbaImage loadRgba(const std::string& path);

}  // namespace sn::asset_tests
