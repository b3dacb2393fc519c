/*
 * Tests how the settings travel between gameset.dat, the settings singleton, the sound controller,
 * the particle switch and the server. The file cases write raw bytes, delete the singleton so that
 * the next getInstance() builds a new one from them, save, and compare the bytes again. Sound
 * state lives in a second singleton, so switches and volumes are also checked there and in the
 * host's record of what was played. A file or host function that a test replaces has to be in
 * place before the settings object is built.
 */
#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "engine/platform/ShellClasses.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/fx/ParticleSystem.h"
#include "tests/support/game/GameTest.h"

#include <filesystem>
#include <fstream>

namespace quivane {
namespace {

using test::Bytes;
using test::fromHex;
using testing::EndsWith;

class Settings : public test::OnBareStage {
protected:
    static GameSetData& settings() { return *GameSetData::getInstance(); }
    static SoundController& sound() { return *SoundController::getInstance(); }

    // The file has to be there before the next settings() builds the new object from it. The cases
    // also rely on deleteObject() not saving, since the old values would then overwrite the bytes
    // just written.
    void restartWith(const Bytes& file) {
        host.writeHome("Tolvar/gameset.dat", file);
        GameSetData::deleteObject();
    }

    // Saving first, which builds the object if there is none, makes the bytes show the state in
    // memory and not just the file that was read.
    Bytes savedFile() {
        settings().saveGameSetData();
        std::ifstream file(writableRoot() / "gameset.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

TEST_F(Settings, TheFileIsReadBackExceptForVolumesAndOptions) {
    const std::string noOptions = " 0000000000000000";
    // The bytes are the music switch and volume, the effect switch and volume, three switches, the
    // quality in four bytes, four more switches and the eight server options. Numbers are
    // little-endian: 3200 is 0x0032, or 50. In the first case the volumes 0 and 10 both come back
    // as 50. The third file lacks its last switch, which is saved as 00. The quality is not
    // clamped, so FFFFFF7F survives.
    const std::pair<std::string, std::string> cases[] = {
        {"01 0000 01 0A00 00 01 00 01000000 00 00 00 01", "01 3200 01 3200 00 01 00 01000000 00 00 00 01"},
        {"00 6400 02 6400 01 00 01 02000000 01 00 01 00 0101010101010101",
         "00 3200 00 3200 01 00 01 02000000 01 00 01 00"},
        {"00 3200 00 3200 00 00 00 00000000 01 01 01", "00 3200 00 3200 00 00 00 00000000 01 01 01 00"},
        {"00 3200 00 3200 00 00 00 FFFFFF7F 01 01 01 00", "00 3200 00 3200 00 00 00 FFFFFF7F 01 01 01 00"},
        {"", "00 3200 00 3200 00 00 00 00000000 00 00 00 00"},
    };
    // An empty file still counts as a file: its switches come out off, whereas a missing file
    // gives the defaults checked at the end of this test.
    for (const auto& [file, saved] : cases) {
        restartWith(fromHex(file));
        EXPECT_EQ(savedFile(), fromHex(saved + noOptions)) << file;
    }
    // What is read goes on to the sound and the particles: music off, effects of byte 2 off, quality 2.
    sound().setIsBGMusic(true, false);
    sound().setIsEFFECTMusic(true, false);
    // The volume and the particle switch start at values that the file must replace, so the checks
    // below cannot pass on leftovers.
    sound().setBGVolume(90);
    qv::ParticleSystem::setEnableParticleSystem(true);
    restartWith(fromHex(cases[1].first));
    settings();
    EXPECT_FALSE(sound().getIsBg());
    EXPECT_FALSE(sound().getIsEff());
    EXPECT_EQ(sound().getBGVolume(), 50);
    EXPECT_FALSE(qv::ParticleSystem::isEnableParticleSystem());

    // Without the file, after one that turned everything off, the defaults come back: this device has no
    // compressed textures of the kind that allows the high quality.
    restartWith(fromHex("00 0000 00 0000 00 00 00 02000000 00 00 00 00"));
    ASSERT_FALSE(settings().isUnderCiytBotFlag());
    std::filesystem::remove(writableRoot() / "gameset.dat");
    GameSetData::deleteObject();
    EXPECT_EQ(savedFile(), fromHex("01 3200 01 3200 01 01 01 01000000 00 00 00 01" + noOptions));
}

TEST_F(Settings, ChangesAreSavedAndOnlyThePlayersOptionsAreSent) {
    settings().setBgVolumn(80);
    settings().setEffectVolum(7);
    settings().setFriend(true);
    settings().setFrameQuality(GameSetData::kLowQuality, true);
    // A value above zero means on: 3 and 2 are saved as 01, -1 as 00. The sixth is passed as 0 and
    // turned on by the next call, which gives the options 0100010000010001.
    settings().setAllValue(1, 0, 3, -1, 0, 0, 0, 2);
    settings().setSealSoul(true, true);

    // The quality stays at its default 1 because the second argument made the low quality a
    // temporary one.
    EXPECT_EQ(savedFile(), fromHex("01 5000 01 0700 01 01 01 01000000 00 01 00 01 0100010000010001"));
    EXPECT_EQ(sound().getEffectVolume(), 7);
    // The first message to arrive is the one for kind 6, so neither setAllValue() nor the volume
    // and friend setters sent one before it.
    EXPECT_EQ(server.next(0x3419).body, fromHex("06 01"));
    waitForReplies();
    EXPECT_FALSE(server.received(0x3419));
}

// Each of the server's switches goes out under its own kind, and its getter reads that one back.
TEST_F(Settings, EachServerSwitchHasItsKind) {
    using Setter = void (GameSetData::*)(bool, bool);
    using Getter = bool (GameSetData::*)() const;
    const std::tuple<Setter, Getter, uint8_t> options[] = {
        {&GameSetData::setAutoDeleteEmail, &GameSetData::getAutoDeleteEmail, 1},
        {&GameSetData::setDeleteEmai, &GameSetData::getDeleteEmail, 2},
        {&GameSetData::setMysteryShop, &GameSetData::getMysteryShop, 3},
        {&GameSetData::setDeleteGem, &GameSetData::getDeleteGem, 4},
        {&GameSetData::setRefining, &GameSetData::getRefining, 5},
        {&GameSetData::setSealSoul, &GameSetData::getSealSoul, 6},
        {&GameSetData::setHeraldry, &GameSetData::getHeraldry, 7},
        {&GameSetData::setLegion, &GameSetData::getLegion, 8},
    };
    for (const auto& [set, get, kind] : options) {
        // Turning all eight on again for each kind leaves exactly one off after the setter, so a
        // getter that reads a neighbour's switch shows up.
        settings().setAllValue(1, 1, 1, 1, 1, 1, 1, 1);
        (settings().*set)(false, true);
        EXPECT_EQ(server.next(0x3419).body, (Bytes{kind, 0})) << int(kind);
        for (const auto& [otherSet, otherGet, otherKind] : options)
            EXPECT_EQ((settings().*otherGet)(), otherKind != kind) << int(kind) << " " << int(otherKind);
    }
}

TEST_F(Settings, AnImposedQualityMovesTheParticlesAndIsSavedButNotStored) {
    auto& user = *MainController::userData;
    settings().setFrameQuality(GameSetData::kHighQuality, false);
    EXPECT_TRUE(qv::ParticleSystem::isEnableParticleSystem());
    settings().setFrameQuality(GameSetData::kMiddleQuality, true);
    EXPECT_FALSE(qv::ParticleSystem::isEnableParticleSystem());
    EXPECT_EQ(settings().getFrameQuality(), GameSetData::kHighQuality);

    user.ecFrameQuality = GameSetData::kLowQuality;
    user.ecFrameQualityOn = true;
    // The qualities are saved as 0 for high, 1 for middle and 2 for low. While the flag is on, the
    // imposed low quality is written; once it is off, the stored high one is written again.
    EXPECT_EQ(savedFile(), fromHex("01 3200 01 3200 01 01 01 02000000 00 00 00 01 0000000000000000"));
    user.ecFrameQualityOn = false;
    EXPECT_EQ(savedFile(), fromHex("01 3200 01 3200 01 01 01 00000000 00 00 00 01 0000000000000000"));
}

// The brightness is a share of what the device had when the settings were made, cut to a whole number.
TEST_F(Settings, PowerSavingDimsFromTheBrightnessAtTheStart) {
    const auto brightness = std::make_shared<int>(180);
    host.shell().define(engine::shell::kQVHelper, "getScreenBrightness",
                        [brightness] { return *brightness; });
    host.shell().define(engine::shell::kQVHelper, "setScreenBrightness",
                        [brightness](int level) { *brightness = level; });
    // The object reads the brightness when it is built, so the old one has to go after the host
    // functions are replaced.
    GameSetData::deleteObject();
    settings();
    *brightness = 90;
    settings().setEnergyByValue(0.5f);
    EXPECT_EQ(*brightness, 90);
    // The share is taken from 180, not from the current 90: 180 * 0.333 is 59.94, cut to 59.
    settings().setEnergyByValue(0.333f);
    EXPECT_EQ(*brightness, 59);
    settings().setEnergyByValue(1);
    EXPECT_EQ(*brightness, 180);
}

TEST_F(Settings, SoundsFollowTheSwitchesAndPreferTheDownloadedCopy) {
    auto& heard = host.audio();
    host.writeHome("Tolvar/sound/ogg/mail.mp3", std::string("mp3"));
    playSound(UiSound::Mail);
    // Only mail.mp3 has a copy in the home folder, so this one falls back to the packaged file.
    playSound(UiSound::Item2);
    ASSERT_EQ(heard.effects.size(), 2u);
    EXPECT_THAT(heard.effects[0].path, EndsWith("Tolvar/sound/ogg/mail.mp3"));
    EXPECT_EQ(heard.effects[1].path, host.assets() / "sound/ogg/item2.mp3");

    sound().setBGVolume(50);
    sound().setEffectVolume(25);
    EXPECT_EQ(engine::AudioEngine::shared().getBackgroundMusicVolume(), 0.5f);
    EXPECT_EQ(engine::AudioEngine::shared().getEffectsVolume(), 0.25f);
    // A volume reads back as it was set, also where its hundredth has no exact float.
    sound().setBGVolume(53);
    EXPECT_EQ(sound().getBGVolume(), 53);
    EXPECT_EQ(sound().playOggEffectEffectByIndex(UiSound{1}), 0u);
    EXPECT_EQ(sound().playOggEffect("../../secret"), 0u) << "a name that leaves the sound folder";
    EXPECT_EQ(sound().playOggEffectEffectByIndex(UiSound{20}), 0u);
    EXPECT_EQ(sound().playEffect(987654), 0u);
    host.writeHome("Tolvar/sound/tone/6.mp3", std::string("mp3"));
    ASSERT_NE(sound().playEffect(6, true), 0u) << "a numbered effect that only was downloaded";
    EXPECT_THAT(heard.effects.back().path, EndsWith("Tolvar/sound/tone/6.mp3"));
    EXPECT_TRUE(heard.effects.back().loop);
    // The path is "sound/ogg/" with 10 bytes, the name, and ".mp3" with 4. A name of 86 makes 100
    // bytes and is refused.
    EXPECT_EQ(sound().playOggEffect(std::string(86, 'x')), 0u);
    EXPECT_NE(sound().playOggEffect(std::string(85, 'x')), 0u) << "a path of 99 bytes";

    settings().setEffectSound(false, false);
    EXPECT_TRUE(heard.effects[0].stopped);
    playSound(UiSound::Mail);
    // The four are mail, item2, the numbered effect 6 and the long name; the second mail was not
    // played.
    EXPECT_EQ(heard.effects.size(), 4u);

    settings().setBgSound(false, false);
    sound().loadBGMusic(12);
    sound().playBGMusic();
    EXPECT_EQ(heard.music.path, "");
    // The track loaded while the switch was off is remembered, so turning the switch on starts it
    // without another playBGMusic().
    settings().setBgSound(true, false);
    EXPECT_THAT(heard.music.path, EndsWith("sound/bg/12.mp3"));
    EXPECT_TRUE(heard.music.loop);
}

TEST_F(Settings, PowerSavingAndATemporarySwitchLeaveTheStoredSwitches) {
    auto& heard = host.audio();
    host.writeAsset("sound/tone/5.mp3", std::string("mp3"));
    ASSERT_NE(sound().playEffect(5), 0u);
    // This flag silences both kinds of sound through the getters, and the stored switches show
    // again as soon as it is cleared.
    MainController::userData->ecSoundOn = true;
    EXPECT_EQ(sound().playEffect(5), 0u);
    EXPECT_FALSE(sound().getIsBg());
    MainController::userData->ecSoundOn = false;
    EXPECT_TRUE(sound().getIsEff());
    sound().setIsEFFECTMusic(false, true);
    EXPECT_TRUE(sound().getIsEff());

    sound().loadBGMusic(12);
    sound().playBGMusic();
    sound().setIsBGMusic(false, true);
    EXPECT_TRUE(heard.music.stopped);
    EXPECT_TRUE(sound().getIsBg());
    // The stored switch is still on, so turning it on changes nothing: the music stays stopped.
    heard.music = {};
    sound().setIsBGMusic(true, false);
    EXPECT_EQ(heard.music.path, "");

    // Index 0 stands for no track: it is kept as the index, but playing it starts nothing.
    sound().loadBGMusic(0);
    EXPECT_EQ(sound().getBGIndex(), 0);
    sound().playBGMusic();
    EXPECT_EQ(heard.music.path, "");
}

TEST_F(Settings, AControllerThatIsDeletedStopsTheMusicAndIsTheInstanceNoLonger) {
    sound().loadBGMusic(12);
    sound().playBGMusic();
    // Passing false asks for the existing instance without creating one, which is why the same
    // call can show below that the pointer was cleared.
    delete SoundController::getInstance(false);
    EXPECT_TRUE(host.audio().music.stopped);
    EXPECT_EQ(SoundController::getInstance(false), nullptr);
}

} // namespace
} // namespace quivane
