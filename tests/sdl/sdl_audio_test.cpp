// SDL_mixer under SDL's dummy sound driver, through the engine's audio bookkeeping.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "engine/audio.h"
#include "engine/file_utils.h"
#include "headless_platform.h"
#include "sdl_audio.h"
#include "test_files.h"

namespace {

// Overrides only audio(), so AudioEngine calls reach the real SDL_mixer backend while the rest
// stays headless. It holds a reference, so the backend must outlive it.
class MixerPlatform : public eng::HeadlessPlatform {
  public:
    explicit MixerPlatform(eng::AudioBackend& audio) : audio_(audio) {}
    eng::AudioBackend& audio() override { return audio_; }

  private:
    eng::AudioBackend& audio_;
};

class SdlAudioTest : public ::testing::Test {
  protected:
    // SDL reads this variable when its audio subsystem starts, so it is set before the first test;
    // the 1 replaces a value already in the environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        // With 0 no subsystem is started, but SDL's tick count begins here, which the delay below
        // relies on.
        ASSERT_EQ(SDL_Init(0), 0);
        // SDL_mixer marks a paused channel with SDL's tick count, and a 0 there means not
        // paused: a pause in SDL's first millisecond would not hold.
        SDL_Delay(2);
        audio = eng::sdl::SdlAudio::open();
        ASSERT_TRUE(audio) << SDL_GetError();
        platform = std::make_unique<MixerPlatform>(*audio);
        eng::setPlatform(platform.get());
        files.sound("loop.wav", 400);
        files.sound("blip.wav", 30);
        eng::FileUtils::instance().setAssetRoot(files.dir());
    }
    // The order matters: the engine is reset while its backend still exists, the global platform
    // pointer is cleared before the platform dies, and the platform goes before the audio it
    // refers to. SDL_Quit comes last, after the mixer's owner is gone.
    void TearDown() override {
        eng::AudioEngine::instance().reset();
        eng::setPlatform(nullptr);
        platform.reset();
        audio.reset();
        SDL_Quit();
    }
    // Lets the mixer play until `done`, for at most a few seconds.
    template <typename Done>
    static bool playUntil(Done done) {
        // 500 waits of 10 ms give about 5 s. `done` is asked once more after the loop, so a
        // condition met during the last wait still counts; it must bear being called repeatedly.
        for (int i = 0; i < 500 && !done(); ++i) SDL_Delay(10);
        return done();
    }

    TestFiles files;
    std::unique_ptr<eng::sdl::SdlAudio> audio;
    std::unique_ptr<MixerPlatform> platform;
    // A singleton shared by the tests, which is why TearDown resets it.
    eng::AudioEngine& engine = eng::AudioEngine::instance();
};

TEST_F(SdlAudioTest, EffectsPauseResumeAndStopById) {
    const unsigned a = engine.playEffect("loop.wav", true);
    const unsigned b = engine.playEffect("loop.wav", true);
    EXPECT_NE(a, b);
    // Channel -1 asks SDL_mixer for a count over all channels; paused ones are still counted as
    // playing.
    EXPECT_EQ(Mix_Playing(-1), 2);

    engine.pauseEffect(a);
    EXPECT_EQ(engine.effectState(a), eng::EffectState::Paused);
    EXPECT_EQ(Mix_Paused(-1), 1);
    engine.resumeEffect(a);
    EXPECT_EQ(Mix_Paused(-1), 0);

    engine.stopEffect(b);
    EXPECT_EQ(engine.effectState(b), eng::EffectState::None);
    // One of the two loops is left, and the check below shows that it is `a`, untouched by
    // stopping `b`.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(engine.effectState(a), eng::EffectState::Playing);
}

TEST_F(SdlAudioTest, PauseAllResumesOnlyWhatItPaused) {
    const unsigned held = engine.playEffect("loop.wav", true);
    engine.playEffect("loop.wav", true);
    // Paused by its own id before the pause of all, so 2 channels are paused together, and
    // resuming all must bring back just the other one, leaving 1.
    engine.pauseEffect(held);
    engine.pauseAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 2);
    engine.resumeAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_EQ(engine.effectState(held), eng::EffectState::Paused);
    engine.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(engine.activeEffects(), 0u);
}

TEST_F(SdlAudioTest, AFinishedEffectReleasesItsId) {
    const unsigned id = engine.playEffect("blip.wav");
    EXPECT_TRUE(playUntil([&] {
        // No frame loop runs in this test, so finished effects are collected by hand on each poll.
        engine.collectFinished();
        return engine.effectState(id) == eng::EffectState::None;
    }));
}

TEST_F(SdlAudioTest, AReusedChannelDoesNotAnswerForItsEarlierEffect) {
    // Goes straight to the backend, past the engine's ids, because the test is about voice numbers
    // and the channels behind them.
    const int first = audio->playEffect(files.path("blip.wav"), false, 1, 0, 1);
    const int channel = audio->channelOf(first);
    ASSERT_TRUE(playUntil([&] { return audio->voiceFinished(first); }));
    const int second = audio->playEffect(files.path("loop.wav"), true, 1, 0, 1);
    // An ASSERT, because the checks below mean something only if the second voice really got the
    // first one's channel.
    ASSERT_EQ(audio->channelOf(second), channel);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio->voiceFinished(first));
    // Both calls use the outdated voice number. If a voice were looked up by channel alone, they
    // would stop or pause the second effect, which now plays there.
    audio->stopVoice(first);
    audio->pauseVoice(first);
    EXPECT_EQ(Mix_Playing(channel), 1);
    EXPECT_EQ(Mix_Paused(channel), 0);
    EXPECT_FALSE(audio->voiceFinished(second));
}

TEST_F(SdlAudioTest, MoreEffectsThanChannelsAreAllPlayed) {
    // Eight more than kChannels, all looping, so none ends and frees a channel before the count at
    // the end.
    const int wanted = eng::sdl::SdlAudio::kChannels + 8;
    for (int i = 0; i < wanted; ++i)
        EXPECT_GE(audio->playEffect(files.path("loop.wav"), true, 1, 0, 1), 0) << i;
    EXPECT_EQ(Mix_Playing(-1), wanted);
}

constexpr int kMusicChannel = eng::sdl::SdlAudio::kMusicChannel;

// A loop plays on the channel kept for it, which wraps without a seam whatever the decoder.
TEST_F(SdlAudioTest, MusicLoopsPausesAndReportsPlaying) {
    engine.playBackgroundMusic("loop.wav", true);
    engine.setBackgroundMusicVolume(0.5f);
    // A volume of -1 only queries. SDL_mixer's full volume is 128, so 0.5 gives 64.
    EXPECT_EQ(Mix_Volume(kMusicChannel, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Playing(kMusicChannel), 1);
    EXPECT_TRUE(engine.isBackgroundMusicPlaying());
    engine.pauseBackgroundMusic();
    EXPECT_TRUE(engine.isBackgroundMusicPlaying());  // paused music still counts as playing
    EXPECT_EQ(Mix_Paused(kMusicChannel), 1);
    engine.resumeBackgroundMusic();
    EXPECT_EQ(Mix_Paused(kMusicChannel), 0);
    // Looped, it is still going after its 0.4 s.
    SDL_Delay(600);
    EXPECT_TRUE(engine.isBackgroundMusicPlaying());
    engine.stopBackgroundMusic();
    EXPECT_FALSE(engine.isBackgroundMusicPlaying());
    EXPECT_EQ(Mix_Playing(kMusicChannel), 0);
}

TEST_F(SdlAudioTest, MusicPlayedOnceStreamsAndANewTuneReplacesTheLoop) {
    // Long enough to be still streaming when looked at on a busy machine.
    files.sound("tune.wav", 3000);
    engine.playBackgroundMusic("loop.wav", true);
    engine.playBackgroundMusic("tune.wav", false);
    // A tune played once goes through SDL_mixer's music stream instead, so the loop's channel must
    // fall silent or both would sound; the way back is checked below.
    EXPECT_EQ(Mix_Playing(kMusicChannel), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    engine.playBackgroundMusic("loop.wav", true);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(Mix_Playing(kMusicChannel), 1);
}

TEST_F(SdlAudioTest, EffectsNeverTakeTheMusicsChannel) {
    engine.playBackgroundMusic("loop.wav", true);
    const int wanted = eng::sdl::SdlAudio::kChannels + 8;
    for (int i = 0; i < wanted; ++i) {
        const int voice = audio->playEffect(files.path("loop.wav"), true, 1, 0, 1);
        ASSERT_GE(voice, 0) << i;
        EXPECT_NE(audio->channelOf(voice), kMusicChannel) << i;
    }
    // The extra one is the music, whose channel is included in the count over all channels.
    EXPECT_EQ(Mix_Playing(-1), wanted + 1);
    EXPECT_EQ(Mix_Playing(kMusicChannel), 1);
}

TEST_F(SdlAudioTest, MuteSilencesMusicAndEffectsAndKeepsTheGamesVolumes) {
    engine.playBackgroundMusic("loop.wav", true);
    engine.setBackgroundMusicVolume(0.5f);
    audio->setMuted(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    // SDL_mixer's master volume scales channels but not streamed music, so muting has to bring
    // both this and the music volume to 0.
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    engine.setBackgroundMusicVolume(0.25f);  // the game goes on setting it while muted
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_TRUE(engine.isBackgroundMusicPlaying());

    audio->setMuted(false);
    // The 0.25 set while muted comes back, 128 / 4 = 32, not the 0.5 from before the mute. Stream
    // and loop channel must agree, as either may carry the music.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Volume(kMusicChannel, -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
}

}  // namespace
