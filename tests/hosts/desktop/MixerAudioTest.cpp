/*
 * Plays real files from the test host's folders and asks SDL_mixer itself what is playing. The
 * fixture makes the tone with the `lame` command, which has to be installed.
 */
#include "hosts/desktop/MixerAudio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "tests/support/TestHost.h"

namespace desktop {
namespace {

constexpr int kAllChannels = -1;

class Mixer : public testing::Test {
protected:
    Mixer() {
        // As 16-bit mono at 44.1 kHz, lame's defaults for raw input, these bytes last half a
        // second, so a sound that is not looped could end before a check.
        host.writeHome("tone.raw", std::string(44100, '\x10'));
        const std::string encode = "cd " + host.home().string() + " && lame -r -m m tone.raw " +
                                   (host.assets() / "tone.mp3").string() + " 2>lame.log";
        EXPECT_EQ(std::system(encode.c_str()), 0);
        host.writeAsset("junk.mp3", "not a sound");
    }

    test::TestHost host;
    MixerAudio audio{true};
};

TEST_F(Mixer, AnEffectsIdNeverNamesItsSuccessor) {
    const engine::EffectId first = audio.playEffect("tone.mp3", true);
    ASSERT_NE(first, 0u);
    audio.stopEffect(first);
    EXPECT_EQ(Mix_Playing(kAllChannels), 0);

    const engine::EffectId second = audio.playEffect(host.assets() / "tone.mp3", true);
    // The first id is stale and 0 names no effect, so the second sound must play on.
    audio.stopEffect(first);
    audio.stopEffect(0);
    EXPECT_EQ(Mix_Playing(kAllChannels), 1);
    audio.pauseEffect(second);
    EXPECT_EQ(Mix_Paused(kAllChannels), 1);
    audio.resumeAllEffects();
    EXPECT_EQ(Mix_Paused(kAllChannels), 0);
}

TEST_F(Mixer, MusicKeepsItsVolumeAcrossAShutdownAndRestartsAfterAPause) {
    audio.setBackgroundMusicVolume(0.5f);
    // Volumes are held to at most 1, as the check below reads back.
    audio.setEffectsVolume(7);
    audio.playBackgroundMusic("tone.mp3", true);
    audio.end();
    audio.playBackgroundMusic("tone.mp3", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    // An argument of -1 only reads the volume.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(audio.getEffectsVolume(), 1);

    audio.pauseBackgroundMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio.playBackgroundMusic("tone.mp3", true);
    EXPECT_FALSE(Mix_PausedMusic());
}

TEST_F(Mixer, MissingAndDamagedFilesAreSilent) {
    for (const char* path : {"none.mp3", "junk.mp3"}) {
        // Music plays first, to show that a file that fails also stops what was playing.
        audio.playBackgroundMusic("tone.mp3", true);
        audio.playBackgroundMusic(path, true);
        EXPECT_FALSE(Mix_PlayingMusic()) << path;
        EXPECT_EQ(audio.playEffect(path, false), 0u) << path;
    }
}

} // namespace
} // namespace desktop
