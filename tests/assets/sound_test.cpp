// Every sound the manifest lists decodes, sits at the one shared loudness without clipping,
// and has a sensible length; the looped music runs on without a gap or a click, also as the
// engine plays it.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "manifest_reader.h"
#include "mp3_decoder.h"
#include "mp3_gapless.h"
#include "sdl_audio.h"

namespace sn::asset_tests {
namespace {

// The build brings every sound to -16 dB over its loudest 0.4 s; MP3 and peak limiting
// move that a little, never by more than this.
constexpr double kLoudnessWindow = 0.4;
constexpr double kLowestDb = -22.0;
constexpr double kHighestDb = -12.0;
constexpr double kClipping = 32767.0 / 32768.0;
constexpr int kRounding = 2;

class SoundTest : public ::testing::TestWithParam<ManifestEntry> {};

TEST_P(SoundTest, DecodesAtTheSharedLoudnessWithoutClipping) {
    const auto& entry = GetParam();
    const auto sound = decodeMp3(assetPath(entry.name));
    ASSERT_TRUE(sound.ok) << entry.name << ": " << sound.error;
    const double level = loudestWindowDb(sound, kLoudnessWindow);
    EXPECT_GE(level, kLowestDb) << entry.name << " is too quiet";
    EXPECT_LE(level, kHighestDb) << entry.name << " is too loud";
    EXPECT_LT(peak(sound), kClipping) << entry.name << " clips";
}

TEST_P(SoundTest, LastsAsLongAsItsUseNeeds) {
    const auto& entry = GetParam();
    const auto sound = decodeMp3(assetPath(entry.name));
    ASSERT_TRUE(sound.ok) << entry.name << ": " << sound.error;
    if (entry.hasOption("loop")) {
        EXPECT_GE(sound.seconds(), 30.0) << entry.name;
        EXPECT_LE(sound.seconds(), 60.0) << entry.name;
    } else {
        EXPECT_GE(sound.seconds(), 0.1) << entry.name;
        EXPECT_LE(sound.seconds(), 3.0) << entry.name;
    }
}

// The web's mixer plays every frame; cut by the engine to what the LAME tag says, each sound
// is then sample for sample what a gapless decoder plays: no late start, no gap in a loop.
TEST_P(SoundTest, CutByItsTagPlaysAsAGaplessDecoderDoes) {
    const auto& entry = GetParam();
    const auto gapless = decodeMp3(assetPath(entry.name));
    const auto raw = decodeMp3(assetPath(entry.name), false);
    ASSERT_TRUE(gapless.ok && raw.ok) << entry.name << ": " << gapless.error << raw.error;
    std::ifstream file(assetPath(entry.name), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto tag = eng::sdl::readLameTag(bytes.data(), bytes.size());
    ASSERT_TRUE(tag) << entry.name << " has no LAME tag";
    EXPECT_EQ(tag->rate, gapless.rate) << entry.name;
    const size_t channels = static_cast<size_t>(raw.channels);
    const auto span = eng::sdl::meantSamples(*tag, raw.samples.size() / channels);
    ASSERT_TRUE(span) << entry.name << ": " << raw.samples.size() / channels << " samples";
    ASSERT_EQ(span->count * channels, gapless.samples.size()) << entry.name;
    // The two ways through the decoder round a rare sample differently.
    int largest = 0;
    for (size_t i = 0; i < gapless.samples.size(); ++i)
        largest = std::max(largest,
                           std::abs(raw.samples[span->first * channels + i] - gapless.samples[i]));
    EXPECT_LE(largest, kRounding) << entry.name;
}

INSTANTIATE_TEST_SUITE_P(Manifest, SoundTest,
                         ::testing::ValuesIn(entriesWhere(&ManifestEntry::isSound)),
                         [](const auto& info) { return testNameFor(info.param.name); });

std::vector<ManifestEntry> loopedSounds() {
    auto sounds = entriesWhere(&ManifestEntry::isSound);
    sounds.erase(std::remove_if(sounds.begin(), sounds.end(),
                                [](const auto& e) { return !e.hasOption("loop"); }),
                 sounds.end());
    return sounds;
}

class LoopTest : public ::testing::TestWithParam<ManifestEntry> {};

TEST_P(LoopTest, HasNoSilenceAtEitherEnd) {
    const auto& entry = GetParam();
    const auto sound = decodeMp3(assetPath(entry.name));
    ASSERT_TRUE(sound.ok) << entry.name << ": " << sound.error;
    EXPECT_GT(edgeLevelDb(sound, 0.02, false), -50.0) << entry.name << " starts with a gap";
    EXPECT_GT(edgeLevelDb(sound, 0.02, true), -50.0) << entry.name << " ends with a gap";
}

// A click is a jump steeper than anything the music does around the seam; MP3 noise and the
// notes that start on the downbeat are not.
TEST_P(LoopTest, JoinsItsEndToItsStartWithoutAJump) {
    const auto& entry = GetParam();
    const auto sound = decodeMp3(assetPath(entry.name));
    ASSERT_TRUE(sound.ok) << entry.name << ": " << sound.error;
    const int channels = sound.channels;
    const size_t frames = sound.samples.size() / channels;
    const size_t span = static_cast<size_t>(0.1 * sound.rate);
    for (int c = 0; c < channels; ++c) {
        auto at = [&](size_t frame) {
            return static_cast<int>(sound.samples[frame * channels + c]);
        };
        int steepest = 0;
        for (size_t f = 0; f + 1 < span; ++f) {
            steepest = std::max(steepest, std::abs(at(f + 1) - at(f)));
            steepest = std::max(steepest, std::abs(at(frames - 1 - f) - at(frames - 2 - f)));
        }
        EXPECT_LE(std::abs(at(0) - at(frames - 1)), steepest)
            << entry.name << " clicks where it wraps (channel " << c << ")";
    }
}

// The engine decodes a loop a piece at a time and plays it on a channel that wraps it: what it
// plays is the loop as a gapless decoder gives it, sample for sample.
TEST_P(LoopTest, DecodedAPieceAtATimeItIsTheWholeLoop) {
    const auto& entry = GetParam();
    const auto gapless = decodeMp3(assetPath(entry.name));
    ASSERT_TRUE(gapless.ok) << entry.name << ": " << gapless.error;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    {
        auto audio = eng::sdl::SdlAudio::open();
        ASSERT_TRUE(audio) << SDL_GetError();
        audio->playMusic(assetPath(entry.name), true);
        int frames = 0;
        for (; !Mix_Playing(eng::sdl::SdlAudio::kMusicChannel) && frames < 5000; ++frames) {
            EXPECT_TRUE(audio->isMusicPlaying()) << entry.name << " on its way in";
            audio->advance();
            SDL_Delay(1);
        }
        EXPECT_GT(frames, 2) << entry.name << " was decoded at once";
        const Mix_Chunk* sound = Mix_GetChunk(eng::sdl::SdlAudio::kMusicChannel);
        ASSERT_TRUE(sound) << entry.name;
        // The mixer plays stereo, as the music is.
        ASSERT_EQ(gapless.channels, 2) << entry.name;
        const auto* samples = reinterpret_cast<const int16_t*>(sound->abuf);
        ASSERT_EQ(sound->alen / sizeof(int16_t), gapless.samples.size()) << entry.name;
        int largest = 0;
        for (size_t i = 0; i < gapless.samples.size(); ++i)
            largest = std::max(largest, std::abs(samples[i] - gapless.samples[i]));
        EXPECT_LE(largest, kRounding) << entry.name;
    }
    SDL_Quit();
}

INSTANTIATE_TEST_SUITE_P(Manifest, LoopTest, ::testing::ValuesIn(loopedSounds()),
                         [](const auto& info) { return testNameFor(info.param.name); });

// The room skeleton draws one of these thirteen at random after every finished step.
TEST(ComplimentTest, EveryComplimentIsASpokenLine) {
    for (const char* name : {"wonderful.mp3", "cool.mp3", "nice.mp3", "good.mp3", "wow.mp3",
                             "Fantastic.mp3", "beautiful.mp3", "Excellent.mp3", "owsome.mp3",
                             "Amazing.mp3", "perfect.mp3", "pretty.mp3", "Well_Done.mp3"}) {
        const auto entry = findEntry(name);
        ASSERT_TRUE(entry) << name << " is not in the manifest";
        EXPECT_EQ(entry->kind, "speech") << name;
    }
}

}  // namespace
}  // namespace sn::asset_tests
