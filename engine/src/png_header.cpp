/*
 * Decides from a picture's first bytes whether the game can use it, without decoding it. The
 * public functions all go through headerFault(), which gives the first fault it meets as text.
 * readPngHeader() drops that text and keeps the size; pictureFault() does the opposite.
 */
#include "engine/png_header.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/whole_file.h"

namespace eng {

namespace {

// What keeps `bytes` from being one of our pictures, "" when nothing does; `info` gets the size.
std::string headerFault(std::span<const unsigned char> bytes, ImageInfo& info) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static constexpr unsigned char kHeaderChunk[4] = {'I', 'H', 'D', 'R'};
    // The length test has to come first, as the comparisons and be32() index without checks; the
    // height's last byte is number 23.
    if (bytes.size() < kPngHeaderBytes ||
        !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) ||
        !std::equal(std::begin(kHeaderChunk), std::end(kHeaderChunk), bytes.begin() + 12))
        return "not a PNG picture";
    auto be32 = [&](size_t at) {
        return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
               (std::uint32_t(bytes[at + 2]) << 8) | std::uint32_t(bytes[at + 3]);
    };
    const std::uint32_t w = be32(16), h = be32(20);
    const std::string size = std::to_string(w) + " x " + std::to_string(h) + " pixels";
    if (w == 0 || h == 0) return "a PNG picture of " + size;
    if (w > kLargestPicture || h > kLargestPicture)
        return size + ", more than " + std::to_string(kLargestPicture) + " on a side";
    // Counts 4 bytes a pixel in 64 bits: in 32 bits, 32768 x 32768 x 4 would wrap to 0 and pass.
    if (std::uint64_t(w) * h * 4 > kLargestPictureBytes)
        return size + ", more than " + std::to_string(kLargestPictureBytes >> 20) + " MiB decoded";
    // Reached only when every check has passed, so a refused picture leaves `info` as the caller
    // made it.
    info = {true, int(w), int(h)};
    return "";
}

// The file's first kPngHeaderBytes bytes; fewer when it is shorter or cannot be read.
std::vector<unsigned char> headerOf(const std::string& path) {
    const std::optional<std::string> start = readFileStart(path, kPngHeaderBytes);
    // No bytes fail the length test, so an unreadable file is reported as not a PNG picture.
    if (!start) return {};
    return std::vector<unsigned char>(start->begin(), start->end());
}

}  // namespace

ImageInfo readPngHeader(std::span<const unsigned char> bytes) {
    ImageInfo info;
    headerFault(bytes, info);
    return info;
}

ImageInfo readPngSize(const std::string& path) {
    return readPngHeader(headerOf(path));
}

std::string pictureFault(const std::string& path) {
    ImageInfo info;
    return headerFault(headerOf(path), info);
}

}  // namespace eng
