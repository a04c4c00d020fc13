// The headless platform's PNG size reader on any bytes: either no picture, or a size within
// the limits (sides and decoded bytes), exactly the one the header states.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/png_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> bytes(data, size);
    const eng::ImageInfo info = eng::readPngHeader(bytes);
    if (!info.ok) {
        if (info.width != 0 || info.height != 0) std::abort();
        return 0;
    }
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t(data[at]) << 24) | (std::uint32_t(data[at + 1]) << 16) |
               (std::uint32_t(data[at + 2]) << 8) | std::uint32_t(data[at + 3]);
    };
    if (size < eng::kPngHeaderBytes) std::abort();
    if (info.width < 1 || info.width > eng::kLargestPicture) std::abort();
    if (info.height < 1 || info.height > eng::kLargestPicture) std::abort();
    if (std::uint64_t(info.width) * std::uint64_t(info.height) * 4 > eng::kLargestPictureBytes)
        std::abort();
    if (std::uint32_t(info.width) != be32(16) || std::uint32_t(info.height) != be32(20))
        std::abort();
    return 0;
}
