// "gameset.dat" is 25 bytes, little-endian:
//
//   u8 music, u16 its volume, u8 effects, u16 their volume, u8 player information, u8 team invitations,
//   u8 state icons, i32 frame quality, u8 dungeon fee, u8 friend, u8 power saving, u8 dungeon bot,
//   8 x u8 the server's switches, which are not read back

#include "Classes/app/GameSetData.h"

#include "Classes/app/MainController.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/net/SendHandler.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/fx/ParticleSystem.h"
#include "quivanelab/tex/QVTexture2DManager.h"

#include <memory>

namespace quivane {

namespace {

constexpr char kFileName[] = "gameset.dat";
constexpr qv::eDirectoryLocation kFileLocation = qv::eDirectoryLocation::Documents;

// Owned here and built on demand. After `deleteObject` the next `getInstance` makes a new object:
// it reads the file and the brightness again, and the server's switches and the shared check mark
// start as off.
std::unique_ptr<GameSetData> instance;

bool readSwitch(qv::FileControl& file) {
    return file.readChar() == 1;
}

// The kinds start at 1 and the array at 0: `AutoDeleteEmail` (1) is element 0 and `Legion` (8) is
// element 7. A new option needs a larger array as well.
size_t indexOf(GameSetData::Option option) {
    return static_cast<size_t>(option) - 1;
}

} // namespace

GameSetData* GameSetData::getInstance() {
    if (!instance) {
        // The pointer is set before the file is loaded, so a `getInstance` call made during the
        // loading gets this object instead of starting a second one.
        instance = std::make_unique<GameSetData>();
        instance->startBrightness_ = qv::PlatformHelper::getCurrenBrigthness();
        instance->loadGameSetData();
    }
    return instance.get();
}

void GameSetData::deleteObject() {
    instance.reset();
}

GameSetData::Stored GameSetData::defaults() {
    // Only the quality depends on the device: high where ATC textures are supported, else middle.
    // The other fields keep the initial values of `Stored`.
    return {.frameQuality = qv::QVTexture2DManager::isSupportATC() ? kHighQuality : kMiddleQuality};
}

GameSetData::Stored GameSetData::readFile() {
    const qv::ScopedUserLocation location(kFileLocation);
    const auto file = qv::FileControl::createFileControl(kFileName, "rb");
    if (!file)
        return defaults();
    Stored stored;
    stored.bgSound = readSwitch(*file);
    // The volume is read and dropped, which leaves `bgVolumn` at its default of 50. The read
    // itself must stay: without it every later field would be taken from two bytes too early.
    file->readShort();
    stored.effectSound = readSwitch(*file);
    file->readShort();
    stored.playerInfo = readSwitch(*file);
    stored.ableTeamInvite = readSwitch(*file);
    stored.stateIcon = readSwitch(*file);
    // Starts at byte 9, after three bytes for each sound and its volume and three single switches.
    // The reads have to keep the order of the writes in `saveGameSetData`.
    stored.frameQuality = file->readInt();
    stored.underCiytFeeFlag = readSwitch(*file);
    stored.friendSwitch = readSwitch(*file);
    stored.energy = readSwitch(*file);
    stored.underCiytBotFlag = readSwitch(*file);
    // What a short file lacks reads as 0.
    return stored;
}

// The values go through the setters as lasting changes, so that the sound controller and the
// particle system follow what was read.
void GameSetData::loadGameSetData() {
    stored_ = readFile();
    setBgSound(stored_.bgSound, false);
    setBgVolumn(stored_.bgVolumn);
    setEffectSound(stored_.effectSound, false);
    setEffectVolum(stored_.effectVolumn);
    setFrameQuality(stored_.frameQuality, false);
}

void GameSetData::saveGameSetData() const {
    const qv::ScopedUserLocation location(kFileLocation);
    const auto file = qv::FileControl::createFileControl(kFileName, "wb");
    // When the file cannot be opened, the settings stay in memory and the caller is not told.
    if (!file)
        return;
    file->writeBool(stored_.bgSound);
    file->writeShort(int16_t(stored_.bgVolumn));
    file->writeBool(stored_.effectSound);
    file->writeShort(int16_t(stored_.effectVolumn));
    file->writeBool(stored_.playerInfo);
    file->writeBool(stored_.ableTeamInvite);
    file->writeBool(stored_.stateIcon);
    file->writeInt(getFrameQuality());
    file->writeBool(stored_.underCiytFeeFlag);
    file->writeBool(stored_.friendSwitch);
    file->writeBool(stored_.energy);
    file->writeBool(stored_.underCiytBotFlag);
    // The eight switches follow 17 bytes of settings, which makes up the 25. `readFile` stops
    // before them.
    for (const bool option : options_)
        file->writeBool(option);
}

// A temporary change reaches the sound controller but not `stored_`, so `isBgSound` and a later
// save still give the player's own choice.
void GameSetData::setBgSound(bool on, bool temporary) {
    if (!temporary)
        stored_.bgSound = on;
    SoundController::getInstance()->setIsBGMusic(on, temporary);
}

void GameSetData::setEffectSound(bool on, bool temporary) {
    if (!temporary)
        stored_.effectSound = on;
    SoundController::getInstance()->setIsEFFECTMusic(on, temporary);
}

// Volumes have no temporary form: each call changes the stored value too. The cast keeps the
// number, as 0 to 100 fits in an `int16_t`.
void GameSetData::setBgVolumn(uint16_t volume) {
    stored_.bgVolumn = volume;
    SoundController::getInstance()->setBGVolume(int16_t(volume));
}

void GameSetData::setEffectVolum(uint16_t volume) {
    stored_.effectVolumn = volume;
    SoundController::getInstance()->setEffectVolume(int16_t(volume));
}

// Middle (1) and low (2) both turn the particles off. A temporary quality acts on the particles
// alone; `getFrameQuality` does not report it.
void GameSetData::setFrameQuality(int32_t quality, bool temporary) {
    if (!temporary)
        stored_.frameQuality = quality;
    qv::ParticleSystem::setEnableParticleSystem(quality == kHighQuality);
}

// The user data may not exist yet, for instance when the settings load first; the stored quality
// then counts.
int32_t GameSetData::getFrameQuality() const {
    const UserData* user = MainController::userData.get();
    return user && user->ecFrameQualityOn ? user->ecFrameQuality : stored_.frameQuality;
}

void GameSetData::setEnergyByValue(float factor) {
    // The share is taken of the brightness at the start, not of the present one, so repeated calls
    // do not add up. From 201, a factor of 0.5 gives 100.5, cut to 100.
    setScreenBrightness(int32_t(float(startBrightness_) * factor));
}

void GameSetData::setScreenBrightness(int32_t brightness) {
    qv::PlatformHelper::setScreenBrightness(brightness);
}

// The switch changes here whether or not it is sent; no answer is awaited. On the wire it is the
// option's kind with 1 or 0.
void GameSetData::setOption(Option option, bool on, bool send) {
    options_[indexOf(option)] = on;
    if (send)
        sendSetType(static_cast<uint8_t>(option), on);
}

bool GameSetData::getOption(Option option) const {
    return options_[indexOf(option)];
}

void GameSetData::setAllValue(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t g,
                              int32_t h) {
    // The order must be that of `Option`, since `a` lands in element 0, where `indexOf` looks for
    // kind 1. Both 0 and -1 mean off. Nothing is sent back.
    const std::array<int32_t, 8> values{a, b, c, d, e, f, g, h};
    for (size_t i = 0; i < options_.size(); ++i)
        options_[i] = values[i] > 0;
}

void GameSetData::sendSetType(uint8_t kind, uint8_t value) {
    SendHandler::setPopUpOptions(kind, value);
}

} // namespace quivane
