#pragma once
// The samples an MP3's encoder meant, read off the LAME tag in its first frame. A gapless
// decoder (mpg123) plays just those; one that ignores the tag (the web's mixer) also plays
// the tag's own frame as silence, the encoder's delay before the sound and its padding after
// it, which would make every effect late and every loop stumble where it wraps.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace eng::sdl {

struct LameTag {
    long rate = 0;
    std::size_t samplesPerFrame = 0;
    std::size_t frames = 0;  // the frames of sound after the tag's own
    std::size_t delay = 0;
    std::size_t padding = 0;
};

// The tag of the MP3 whose first bytes these are; nothing without one.
std::optional<LameTag> readLameTag(const std::uint8_t* data, std::size_t size);

struct SampleSpan {
    std::size_t first = 0;
    std::size_t count = 0;
};

// Where the meant samples lie among `decoded` ones, when their count (give or take `slack`,
// as a resampled count may be) tells how the decoder played the file: gapless, or everything
// with the tag's frame or without it.
std::optional<SampleSpan> meantSamples(const LameTag& tag, std::size_t decoded,
                                       std::size_t slack = 0);

// Where each frame of the MP3 begins (the tag's own first), up to the first byte that starts
// none.
std::vector<std::size_t> frameStarts(const std::uint8_t* data, std::size_t size);

}  // namespace eng::sdl
