/*
 * Reads MP3 frame headers and the LAME tag straight from the file's bytes, without decoding any
 * sound. Both readers first skip an ID3v2 tag and then rely on frameHeader, which gives a frame's
 * length and format. readLameTag yields the encoder's delay and padding, and meantSamples combines
 * them with the number of samples a decoder produced to tell which of those to keep.
 */
#include "mp3_gapless.h"

#include <algorithm>
#include <array>

namespace eng::sdl {

namespace {

// Every MP3 decoder's own delay, which the LAME tag's delay leaves out.
constexpr std::size_t kDecoderDelay = 529;
constexpr std::size_t kId3HeaderBytes = 10;

std::uint32_t bigEndian32(const std::uint8_t* p) {
    // Each byte is widened before its shift: as a plain int, a high first byte would run into the
    // sign bit.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           p[3];
}

// Bytes of an ID3v2 tag before the first frame, if any.
std::size_t id3Size(const std::uint8_t* data, std::size_t size) {
    if (size < kId3HeaderBytes || data[0] != 'I' || data[1] != 'D' || data[2] != '3') return 0;
    std::size_t bytes = 0;
    // The size is stored with 7 bits to a byte: 00 00 02 01 means 2 * 128 + 1 = 257, so the frames
    // begin at 267, or at 277 with a footer. The result may lie past the end of the data, so
    // callers check it before reading.
    for (int i = 6; i < 10; ++i) bytes = (bytes << 7) | (data[i] & 0x7F);
    const bool footer = (data[5] & 0x10) != 0;
    return kId3HeaderBytes + bytes + (footer ? kId3HeaderBytes : 0);
}

bool startsWith(const std::uint8_t* p, const char* text) {
    for (; *text; ++p, ++text)
        if (*p != std::uint8_t(*text)) return false;
    return true;
}

struct FrameHeader {
    bool mpeg1 = false;
    int version = 0;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    long rate = 0;
    bool mono = false;
    bool crc = false;
    std::size_t bytes = 0;
};

// A Layer III frame's header at `h`, if it is one.
std::optional<FrameHeader> frameHeader(const std::uint8_t* h) {
    // Reads 4 bytes, which the caller must have. The first 11 bits are all set in a frame header,
    // and layer bits 01 mean Layer III.
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0 || ((h[1] >> 1) & 3) != 1) return std::nullopt;
    FrameHeader f;
    f.version = (h[1] >> 3) & 3;
    const int rateIndex = (h[2] >> 2) & 3;
    const int bitrateIndex = h[2] >> 4;
    // Reserved values are refused, and so is bitrate index 0 (free format), whose frame length
    // cannot be worked out from the header.
    if (f.version == 1 || rateIndex == 3 || bitrateIndex == 0 || bitrateIndex == 15)
        return std::nullopt;
    constexpr std::array<long, 3> kMpeg1Rates{44100, 48000, 32000};
    constexpr std::array<long, 15> kMpeg1Kbps{0,   32,  40,  48,  56,  64,  80, 96,
                                              112, 128, 160, 192, 224, 256, 320};
    constexpr std::array<long, 15> kMpeg2Kbps{0,  8,  16, 24,  32,  40,  48, 56,
                                              64, 80, 96, 112, 128, 144, 160};
    f.mpeg1 = f.version == 3;
    // MPEG-2 halves the MPEG-1 rates and MPEG-2.5 quarters them: 44100 becomes 22050 or 11025.
    f.rate = kMpeg1Rates[std::size_t(rateIndex)] / (f.mpeg1 ? 1 : f.version == 2 ? 2 : 4);
    f.mono = ((h[3] >> 6) & 3) == 3;
    f.crc = (h[1] & 1) == 0;
    const long kbps = (f.mpeg1 ? kMpeg1Kbps : kMpeg2Kbps)[std::size_t(bitrateIndex)];
    const bool padded = (h[2] & 2) != 0;
    // MPEG-1 at 128 kbps and 44100 Hz gives 144000 * 128 / 44100 = 417 bytes, or 418 when padded.
    // The division must round down, or the next frame would be looked for in the wrong place.
    f.bytes = std::size_t((f.mpeg1 ? 144000 : 72000) * kbps / f.rate + (padded ? 1 : 0));
    return f;
}

}  // namespace

std::vector<std::size_t> frameStarts(const std::uint8_t* data, std::size_t size) {
    std::vector<std::size_t> starts;
    for (std::size_t at = id3Size(data, size); at + 4 <= size;) {
        const auto header = frameHeader(data + at);
        // A last frame that is cut short is not counted. An accepted header has a length above 0,
        // so the loop always moves on.
        if (!header || at + header->bytes > size) break;
        starts.push_back(at);
        at += header->bytes;
    }
    return starts;
}

std::optional<LameTag> readLameTag(const std::uint8_t* data, std::size_t size) {
    const std::size_t start = id3Size(data, size);
    if (start + 4 > size) return std::nullopt;
    const auto header = frameHeader(data + start);
    if (!header) return std::nullopt;
    LameTag tag;
    tag.rate = header->rate;
    tag.samplesPerFrame = header->mpeg1 ? 1152 : 576;
    const std::size_t sideInfo = header->mpeg1 ? (header->mono ? 17 : 32) : (header->mono ? 9 : 17);
    // The tag sits where the frame's sound data would begin: for MPEG-1 stereo without a checksum,
    // 4 + 32 = 36 bytes into the frame.
    std::size_t at = start + 4 + (header->crc ? 2 : 0) + sideInfo;
    if (at + 8 > size || !(startsWith(data + at, "Xing") || startsWith(data + at, "Info")))
        return std::nullopt;
    const std::uint32_t flags = bigEndian32(data + at + 4);
    at += 8;
    if (!(flags & 1) || at + 4 > size) return std::nullopt;
    tag.frames = bigEndian32(data + at);
    // Steps over the frame count and whichever optional fields the flags announce: byte count,
    // seek table, quality. With all of them that is 4 + 4 + 100 + 4 = 112 bytes.
    at += 4 + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) + ((flags & 8) ? 4 : 0);
    if (at + 24 > size || !startsWith(data + at, "LAME")) return std::nullopt;
    const std::uint8_t* d = data + at + 21;
    // Two 12-bit numbers share three bytes: 24 01 C8 gives a delay of 0x240 = 576 and a padding of
    // 0x1C8 = 456.
    tag.delay = (std::size_t(d[0]) << 4) | (d[1] >> 4);
    tag.padding = (std::size_t(d[1] & 0x0F) << 8) | d[2];
    return tag;
}

std::optional<SampleSpan> meantSamples(const LameTag& tag, std::size_t decoded, std::size_t slack) {
    const std::size_t coded = tag.frames * tag.samplesPerFrame;
    // Delay and padding that leave no sound would make the unsigned subtraction below wrap round.
    if (tag.delay + tag.padding >= coded) return std::nullopt;
    const std::size_t meant = coded - tag.delay - tag.padding;
    const auto near = [&](std::size_t count) {
        return (decoded > count ? decoded - count : count - decoded) <= slack;
    };
    std::size_t first;
    if (near(meant))
        first = 0;
    else if (near(coded + tag.samplesPerFrame))
        first = tag.samplesPerFrame + kDecoderDelay + tag.delay;
    else if (near(coded))
        first = kDecoderDelay + tag.delay;
    else
        return std::nullopt;
    // With 100 frames of 1152, delay 576 and padding 456, 114168 samples are meant. A decoder that
    // gave 116352 also played the tag's frame, so first = 1152 + 529 + 576 = 2257; only 116352 -
    // 2257 = 114095 samples follow, and the count is held to that.
    return SampleSpan{first, std::min(meant, decoded > first ? decoded - first : 0)};
}

}  // namespace eng::sdl
