#pragma once
// The size of a PNG picture read from its header, and what keeps a file from being one of
// ours, so that every platform measures and refuses pictures alike.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/platform.h"

namespace eng {

// The widest and tallest picture taken, in pixels, and the most memory one may take once
// decoded (four bytes a pixel): a header claiming more is no picture of ours, refused before
// any decoder asks for that much.
constexpr int kLargestPicture = 16384;
constexpr std::uint64_t kLargestPictureBytes = std::uint64_t(256) << 20;
// The signature and the IHDR chunk's length, type, width and height.
constexpr std::size_t kPngHeaderBytes = 24;

// Reads the size of a PNG from its header; ok = false for anything else, a side of 0, or a
// size beyond the limits above.
ImageInfo readPngSize(const std::string& path);
// The same from the file's first kPngHeaderBytes bytes (or more).
ImageInfo readPngHeader(std::span<const unsigned char> bytes);
// Why readPngSize refuses the file at `path` (e.g. "100000 x 100000 pixels, more than 16384
// on a side"); "" when it takes it.
std::string pictureFault(const std::string& path);

}  // namespace eng
