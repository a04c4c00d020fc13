/*
 * Drives the audio engine on the headless platform and checks what it keeps track of: effect ids
 * and their states, the calls it reports to an observer, the files it could not find, and music
 * that is asked for before its file exists. Tests call the engine, run a frame where it has to
 * notice a change, then compare its answers with the headless voices below it. An existing picture
 * serves as a sound file, so nothing here depends on decoding.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio.h"
#include "engine_fixture.h"

using namespace eng;

// Both members reach the same playback from two sides: `audio` is the engine the game calls,
// `voices()` the headless backend that shows what was really asked of it.
class AudioTest : public EngineTest {
  protected:
    AudioEngine& audio = AudioEngine::instance();
    HeadlessAudio& voices() { return platform.headlessAudio(); }
};

TEST_F(AudioTest, EffectsGetDistinctIdsAndUnknownIdsAreIgnored) {
    const unsigned a = audio.playEffect("box.png");  // any existing file stands in for a sound
    const unsigned b = audio.playEffect("box.png", true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    audio.pauseEffect(9999);
    audio.resumeEffect(9999);
    audio.stopEffect(9999);
    EXPECT_EQ(audio.effectState(a), EffectState::Playing);
    audio.stopEffect(a);
    EXPECT_EQ(audio.effectState(a), EffectState::None);
    audio.pauseEffect(a);  // a stopped id stays gone
    EXPECT_EQ(audio.effectState(a), EffectState::None);
    EXPECT_EQ(audio.effectState(b), EffectState::Playing);
}

TEST_F(AudioTest, ResumeAllResumesExactlyWhatPauseAllPaused) {
    // Voices are listed in the order they were started, so `held` is voice 0 and `playing` voice 1
    // in the checks at the end.
    const unsigned held = audio.playEffect("box.png", true);
    const unsigned playing = audio.playEffect("box.png", true);
    audio.pauseEffect(held);  // the game paused this one itself
    audio.pauseAllEffects();
    EXPECT_EQ(audio.effectState(playing), EffectState::Paused);
    audio.resumeAllEffects();
    EXPECT_EQ(audio.effectState(playing), EffectState::Playing);
    EXPECT_EQ(audio.effectState(held), EffectState::Paused);
    EXPECT_TRUE(voices().voices()[0].paused);
    EXPECT_FALSE(voices().voices()[1].paused);
}

TEST_F(AudioTest, FinishedEffectReleasesItsId) {
    const unsigned once = audio.playEffect("box.png");
    // The argument is a voice index, not an effect id. The frame that follows gives the engine its
    // chance to see the ended voice and drop the id.
    voices().finishVoice(0);
    frames(1);
    EXPECT_EQ(audio.effectState(once), EffectState::None);
    EXPECT_EQ(audio.activeEffects(), 0u);
}

TEST_F(AudioTest, EveryCallIsObservedAndMissingFilesAreRecorded) {
    std::vector<AudioEvent::Kind> kinds;
    audio.setObserver([&](const AudioEvent& e) { kinds.push_back(e.kind); });
    audio.playBackgroundMusic("no music.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.setBackgroundMusicVolume(0.5f);
    const unsigned id = audio.playEffect("missing.mp3");
    EXPECT_NE(id, 0u);
    audio.pauseAllEffects();
    audio.stopAllEffects();
    using K = AudioEvent::Kind;
    EXPECT_EQ(kinds,
              (std::vector<K>{K::Music, K::MusicVolume, K::Effect, K::PauseAll, K::StopAll}));
    // A set compares without regard to the order of the calls, and the effect still got a nonzero
    // id although its file is missing.
    EXPECT_EQ(FileUtils::instance().missing(),
              (std::set<std::string>{"missing.mp3", "no music.mp3"}));
}

// A web page writes the music's file some seconds after the game asked for it.
TEST_F(AudioTest, MusicWhoseFileComesLaterStartsAsTheGameLastAskedIt) {
    enum class Then { Nothing, Paused, Stopped };
    const std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) / "late_music_assets";
    for (const Then then : {Then::Nothing, Then::Paused, Then::Stopped}) {
        SCOPED_TRACE(int(then));
        // Each round starts from an empty folder, since the tune.mp3 written by the round before
        // would let the music start at once.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        FileUtils::instance().setAssetRoot(root.string());
        audio.reset();
        audio.playBackgroundMusic("tune.mp3", true);
        frames(2);
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
        if (then == Then::Paused) audio.pauseBackgroundMusic();
        if (then == Then::Stopped) audio.stopBackgroundMusic();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the next frame looks for it.
        std::ofstream(root / "tune.mp3") << "bytes";
        frames(1);
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), then != Then::Stopped);
        if (then == Then::Stopped) continue;
        EXPECT_EQ(voices().musicPath(), (root / "tune.mp3").string());
        EXPECT_EQ(voices().musicPaused(), then == Then::Paused);
    }
    std::filesystem::remove_all(root);
    // The asset root lives in a shared instance and would otherwise still point at the deleted
    // folder in later tests.
    FileUtils::instance().setAssetRoot(SN_TEST_DATA);
}
