#pragma once
// A looped MP3 decoded a piece at a time, so that no frame of the game waits for the whole
// tune (38 s of music took 0.4 s at once on a slow phone). Each piece is decoded from a few
// frames before it, so the decoder's carried-over state is right where the piece starts; the
// pieces join as one decoder that plays every frame would give them, and the result is cut
// to what the LAME tag says, as any decoded MP3 is.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mp3_gapless.h"

namespace eng::sdl {

class LoopLoader {
  public:
    // Frames of sound in one piece, and the frames decoded before it and dropped (the web's
    // decoder needs 4 for our loop's bit reservoir and overlap).
    static constexpr std::size_t kPieceFrames = 32;
    static constexpr std::size_t kLeadFrames = 8;
    // A loop longer than a few minutes is not ours.
    static constexpr std::size_t kLargestFile = 16u << 20;

    // Nothing for a file that is no MP3 with a LAME tag at the mixer's rate (decoded whole).
    static std::unique_ptr<LoopLoader> start(const std::string& path);

    // Decodes the next piece; false once there is none left, or a piece failed.
    bool step();
    // The whole loop, once every piece is in; nullptr if a piece failed. Freed by
    // Mix_FreeChunk.
    Mix_Chunk* finish();

  private:
    LoopLoader() = default;

    std::vector<std::uint8_t> file_;
    std::vector<std::size_t> frames_;
    LameTag tag_;
    std::size_t frameBytes_ = 0;
    std::size_t next_ = 1;  // the first frame not decoded yet; frame 0 is the tag's
    // The samples of every frame, taken at once: growing them piece by piece would move them
    // (and, in a browser, the program's whole memory) again and again.
    std::unique_ptr<Uint8, void (*)(void*)> pcm_{nullptr, SDL_free};
    std::size_t pcmBytes_ = 0;
    std::size_t filled_ = 0;
    bool failed_ = false;
};

// Cuts decoded samples of an MP3 to what its LAME tag says, where the decoder left more (the
// web's mixer ignores the tag: an effect would start late and a loop stumble where it wraps).
void cutToMeantSamples(Mix_Chunk& sound, const LameTag& tag);

}  // namespace eng::sdl
