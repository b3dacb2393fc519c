/*
 * Keeps two switches, one for music and one for effects, with the number of the loaded track, and
 * turns a track, number or name into a file path for the shared audio engine. A request to play
 * goes through only if its switch is on, power saving does not mute the game and there is
 * something to play. Music needs loadBGMusic before playBGMusic, because playing takes the track
 * that loading noted. Volumes are held by the engine alone, and stop, pause and resume go straight
 * to it, whatever the switches say.
 */
#include "Classes/app/SoundController.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "quivanelab/file/FileControl.h"

#include <cmath>
#include <utility>

namespace quivane {

namespace {

// Counts the folder and the extension too: "sound/ogg/" takes 10 bytes and ".mp3" 4, which leaves
// 85 for the name.
constexpr size_t kLongestPath = 99;
constexpr float kFullVolume = 100;

/// By the value of `UiSound`.
constexpr std::string_view kUiSoundNames[] = {
    "lvup",       "",         "mail",       "undercard",  "repair", "soul",      "privatechat",
    "bossattack", "bossdead", "bosslaugh",  "close",      "button", "draginbag", "getitem",
    "getride",    "getsoul",  "accepttask", "finishtask", "item1",  "item2",
};

// Not destroyed with the process: its destructor needs the host's audio, which may be gone by then.
SoundController* instance = nullptr;

engine::AudioEngine& audio() {
    return engine::AudioEngine::shared();
}

// Without user data there is no power saving to ask about, so the switches alone decide.
bool silencedByPowerSaving() {
    return MainController::userData && MainController::userData->ecSoundOn;
}

std::string musicPath(int32_t track) {
    return "sound/bg/" + std::to_string(track) + ".mp3";
}

std::string effectPath(int32_t number) {
    return "sound/tone/" + std::to_string(number) + ".mp3";
}

/// Empty when the path would be too long, or when the name is not that of a file of the sound folder: a
/// boss's shout names its sound from the server.
std::string namedEffectPath(std::string_view name) {
    // The view is given its length of 3 because a plain literal would end at the NUL, and the NUL
    // would then not be among the characters searched for.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        // A string_view need not end in a NUL, so the length goes along with the pointer.
        engine::log("%.*s is not a sound name", int(name.size()), name.data());
        return {};
    }
    std::string path = "sound/ogg/" + std::string(name) + ".mp3";
    return path.size() <= kLongestPath ? path : std::string();
}

/// Rounded, so that a volume reads back as it was set.
int16_t percent(float volume) {
    return int16_t(std::lround(volume * kFullVolume));
}

} // namespace

void playSound(UiSound sound) {
    SoundController::getInstance()->playOggEffectEffectByIndex(sound);
}

SoundController* SoundController::getInstance(bool create) {
    // After destroyInstance, the next call with `create` makes a new controller, with both
    // switches on and no track loaded.
    if (!instance && create)
        instance = new SoundController();
    return instance;
}

void SoundController::destroyInstance() {
    // Forgotten first, so that nothing the destructor calls finds it.
    delete std::exchange(instance, nullptr);
}

SoundController::~SoundController() {
    stopBGMusic();
    audio().end();
    // Matters when a controller is deleted directly; destroyInstance has cleared the pointer by
    // now.
    if (instance == this)
        instance = nullptr;
}

std::string SoundController::validateSoundFilePath(std::string_view path) {
    if (qv::FileControl::isFileOrDirExist(path, qv::FileLocation::Writable))
        return qv::FileControl::fullWritePathFromRelative(path);
    // The asset's path is given without a look at whether the asset exists; playEffect tests that
    // for itself beforehand.
    return engine::FileUtils::fullPathFromRelativePath(std::string(path));
}

// Power saving is looked up at each call and leaves `isBg` as it is, so the player's own choice
// counts again once the mode ends.
bool SoundController::getIsBg() const {
    return isBg && !silencedByPowerSaving();
}

bool SoundController::getIsEff() const {
    return isEff && !silencedByPowerSaving();
}

void SoundController::setIsBGMusic(bool on, bool temporary) {
    if (on == isBg)
        return;
    // Set before the music starts, because playBGMusic asks getIsBg and would otherwise still find
    // the switch off.
    if (!temporary)
        isBg = on;
    if (on)
        playBGMusic();
    else
        stopBGMusic();
}

void SoundController::setIsEFFECTMusic(bool on, bool temporary) {
    if (!temporary)
        isEff = on;
    // Switching on has nothing to start, since effects come one by one. Switching off cuts those
    // that are sounding, loops included.
    if (!on)
        audio().stopAllEffects();
}

// `kFullVolume` is a float, so 35 becomes 0.35; a division of whole numbers would turn all volumes
// from 0 to 99 into 0. The range is not checked here.
void SoundController::setBGVolume(int16_t volume) {
    audio().setBackgroundMusicVolume(volume / kFullVolume);
}

void SoundController::setEffectVolume(int16_t volume) {
    audio().setEffectsVolume(volume / kFullVolume);
}

int16_t SoundController::getBGVolume() const {
    return percent(audio().getBackgroundMusicVolume());
}

int16_t SoundController::getEffectVolume() const {
    return percent(audio().getEffectsVolume());
}

void SoundController::loadBGMusic(int32_t track) {
    // Noted for track 0 as well, so that playBGMusic then starts nothing.
    bgIndex = track;
    if (track != 0)
        audio().preloadBackgroundMusic(validateSoundFilePath(musicPath(track)));
}

void SoundController::playBGMusic() {
    // The track stays noted while the music is off, which is how setIsBGMusic can start it later
    // without another load.
    if (getIsBg() && bgIndex != 0)
        audio().playBackgroundMusic(validateSoundFilePath(musicPath(bgIndex)), true);
}

void SoundController::stopBGMusic() {
    audio().stopBackgroundMusic();
}

void SoundController::pauseBGMusic() {
    audio().pauseBackgroundMusic();
}

void SoundController::resumeBGMusic() {
    audio().resumeBackgroundMusic();
}

// Preloads even while effects are off, so that the sound is ready if they are switched on.
void SoundController::loadEffect(int32_t number) {
    if (number != 0)
        audio().preloadEffect(validateSoundFilePath(effectPath(number)));
}

engine::EffectId SoundController::playEffect(int32_t number, bool loop) {
    if (!getIsEff() || number == 0)
        return 0;
    const std::string path = effectPath(number);
    // A number without a file in either place ends here with 0, and the engine is not asked to
    // play it.
    if (!qv::FileControl::isFileOrDirExist(path, qv::FileLocation::AssetsThenWritable))
        return 0;
    return audio().playEffect(validateSoundFilePath(path), loop);
}

void SoundController::loadOggEffect(std::string_view name) {
    if (const std::string path = namedEffectPath(name); !path.empty())
        audio().preloadEffect(validateSoundFilePath(path));
}

engine::EffectId SoundController::playOggEffect(std::string_view name, bool loop) {
    // Built before the switch is looked at, so a name that cannot be used is logged even while
    // effects are off.
    const std::string path = namedEffectPath(name);
    if (!getIsEff() || path.empty())
        return 0;
    return audio().playEffect(validateSoundFilePath(path), loop);
}

engine::EffectId SoundController::playOggEffectEffectByIndex(char index) {
    // Read unsigned, so that no index comes before the first.
    const auto slot = size_t(static_cast<unsigned char>(index));
    // There are 20 names, so slots from 20 up give 0; an index of -1 reads as 255 and is turned
    // away likewise. An unnamed slot must stop here, because namedEffectPath would still build a
    // path from the folder and the extension alone.
    if (!getIsEff() || slot >= std::size(kUiSoundNames) || kUiSoundNames[slot].empty())
        return 0;
    return playOggEffect(kUiSoundNames[slot]);
}

void SoundController::stopEffect(engine::EffectId id) {
    audio().stopEffect(id);
}

void SoundController::pauseEfffect(engine::EffectId id) {
    audio().pauseEffect(id);
}

void SoundController::resumeEffect(engine::EffectId id) {
    audio().resumeEffect(id);
}

} // namespace quivane
