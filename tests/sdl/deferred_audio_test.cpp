// The window's sound before and after its device opens, under SDL's dummy sound driver.
#include "deferred_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>

#include "sdl_audio.h"
#include "test_files.h"

namespace {

// Checks what happens to music and effect calls made on a DeferredAudio before its device opens,
// after it opens, and when it cannot open. The fixture forces a driver for the whole suite, then
// starts SDL and writes two short sound files for each test. The tests make their calls first and
// open the device afterwards. Once it is open, they mostly compare with SDL_mixer's own state, not
// with what the object says of itself.
class DeferredAudioTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        // Flag 0 starts no subsystem, so audio is not yet initialised when a test begins.
        ASSERT_EQ(SDL_Init(0), 0);
        SDL_Delay(2);  // see SdlAudioTest: a pause in SDL's first millisecond does not hold
        files.sound("music.wav", 400);
        files.sound("pop.wav", 30);
    }
    // Runs after the test body, so audio objects local to a test are already destroyed when SDL
    // shuts down.
    void TearDown() override { SDL_Quit(); }

    TestFiles files;
};

TEST_F(DeferredAudioTest, MusicAskedForBeforeTheDeviceOpensStartsAsAsked) {
    struct Case {
        const char* what;
        std::function<void(eng::sdl::DeferredAudio&, const std::string& music)> before;
        bool playing, paused;
        int volume;
    };
    const Case cases[] = {
        {"played at half volume",
         [](auto& a, auto& m) {
             a.playMusic(m, true);
             // The volume comes after the play call and must still reach the opened device: 0.5 of
             // 128 is 64.
             a.setMusicVolume(0.5f);
         },
         true, false, MIX_MAX_VOLUME / 2},
        {"played, then paused",
         [](auto& a, auto& m) {
             a.playMusic(m, true);
             a.pauseMusic();
         },
         true, true, MIX_MAX_VOLUME},
        {"paused and resumed",
         [](auto& a, auto& m) {
             a.playMusic(m, true);
             a.pauseMusic();
             a.resumeMusic();
         },
         true, false, MIX_MAX_VOLUME},
        {"played, then stopped",
         [](auto& a, auto& m) {
             a.playMusic(m, true);
             a.stopMusic();
         },
         false, false, MIX_MAX_VOLUME},
    };
    for (const Case& c : cases) {
        eng::sdl::DeferredAudio audio;
        c.before(audio, files.path("music.wav"));
        // Asked before there is a device, so the answer can only follow from the calls made so
        // far. Paused music still counts as playing.
        EXPECT_EQ(audio.isMusicPlaying(), c.playing) << c.what;
        EXPECT_EQ(audio.playEffect(files.path("pop.wav"), false, 1, 0, 1), -1) << c.what;

        ASSERT_TRUE(audio.open()) << SDL_GetError();
        // A loop plays on the channel kept for it.
        const int music = eng::sdl::SdlAudio::kMusicChannel;
        // Mix_Playing also counts a paused channel, so the paused case expects both this and
        // Mix_Paused to hold.
        EXPECT_EQ(Mix_Playing(music) != 0, c.playing) << c.what;
        EXPECT_EQ(Mix_Paused(music) != 0, c.paused) << c.what;
        // A volume of -1 only queries and leaves the setting alone.
        EXPECT_EQ(Mix_Volume(music, -1), c.volume) << c.what;
        EXPECT_GE(audio.playEffect(files.path("pop.wav"), false, 1, 0, 1), 0) << c.what;
    }
}

TEST_F(DeferredAudioTest, MuteHoldsAcrossTheOpeningAndLiftsToTheGamesVolume) {
    eng::sdl::DeferredAudio audio;
    audio.playMusic(files.path("music.wav"), true);
    audio.setMusicVolume(0.5f);
    audio.setMuted(true);
    ASSERT_TRUE(audio.open()) << SDL_GetError();
    EXPECT_TRUE(audio.isMuted());
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);

    audio.setMuted(false);
    // The half volume set before muting has to survive both the mute and the opening, so 64 comes
    // back and not 128.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
}

TEST_F(DeferredAudioTest, WithoutADeviceTheGamePlaysSilentlyAndItsMusicCountsAsPlaying) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    eng::sdl::DeferredAudio audio;
    const bool opened = audio.open();
    // Restored before the assertion, because a failed ASSERT leaves the test at once and the suite
    // sets the driver only once.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_FALSE(opened);
    EXPECT_FALSE(audio.isOpen());
    // The banner keeper restarts music that is not playing: silence must not make it loop.
    audio.playMusic(files.path("music.wav"), true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.playEffect(files.path("pop.wav"), false, 1, 0, 1), -1);
}

}  // namespace
