// Power saving. The player's record notes what has been turned down, so that only that is undone.

#include "Classes/app/FrameRate.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/world/GameWorld.h"
#include "engine/scene/Director.h"

namespace quivane {

namespace {

constexpr float kIdleSecondsBeforeSaving = 45;

} // namespace

void GameScene::setAutoECState(uint8_t level) {
    UserData& user = *MainController::userData;
    // The idle time is reset before the comparison below, so a touch restarts the count even when
    // saving is already off.
    if (level == kPowerSavingOff)
        user.ecIdleTime = 0;
    // The exchange stores the new level and compares the old one, so repeating a level does not
    // apply its settings twice.
    if (std::exchange(user.autoECSetState, level) == level)
        return;
    // Going from the reduced picture to the dark screen undoes nothing. The notes of both steps
    // add up, and switching off reverts them together.
    switch (level) {
    case kPowerSavingOff:
        return endPowerSaving();
    case kReducedPicture:
        return reducePicture();
    case kDarkScreen:
        return darkenScreen();
    }
}

void GameScene::autoECLogic(float seconds) {
    UserData& user = *MainController::userData;
    // Time does not count while a finger is down or once saving has begun. The count must exceed
    // 45 seconds, so exactly 45 is not enough.
    if (!fingerUp_ || user.autoECSetState != kPowerSavingOff)
        return;
    user.ecIdleTime += seconds;
    if (user.ecIdleTime > kIdleSecondsBeforeSaving)
        setAutoECState(kReducedPicture);
}

void GameScene::touchUp() {
    setAutoECState(kPowerSavingOff);
    fingerUp_ = true;
}

void GameScene::touchDown() {
    setAutoECState(kPowerSavingOff);
    fingerUp_ = false;
}

void GameScene::reducePicture() {
    UserData& user = *MainController::userData;
    user.ecFrameQualityOn = true;
    user.ecFrameQuality = GameSetData::kLowQuality;
    GameSetData::getInstance()->setFrameQuality(GameSetData::kLowQuality, true);
    redrawOtherPlayers();
}

void GameScene::darkenScreen() {
    UserData& user = *MainController::userData;
    GameSetData& settings = *GameSetData::getInstance();
    user.ecEnergyOn = true;
    settings.setEnergyByValue(0);
    user.ecSoundOn = true;
    settings.setEffectSound(false, true);
    settings.setBgSound(false, true);
    user.ecIntervalOn = true;
    // An interval of 0.2 seconds means five frames a second instead of the normal thirty.
    engine::Director::instance().setFrameInterval(kDarkScreenFrameInterval);
}

void GameScene::endPowerSaving() {
    UserData& user = *MainController::userData;
    GameSetData& settings = *GameSetData::getInstance();
    // Each note is cleared as it is read. After the reduced picture alone, only the quality is
    // restored, while brightness, sound and frame rate stay untouched.
    if (std::exchange(user.ecFrameQualityOn, false)) {
        settings.setFrameQuality(settings.getFrameQuality(), false);
        redrawOtherPlayers();
    }
    if (std::exchange(user.ecEnergyOn, false))
        settings.setEnergyByValue(1);
    if (std::exchange(user.ecSoundOn, false)) {
        settings.setEffectSound(settings.isEffectSound(), false);
        settings.setBgSound(settings.isBgSound(), false);
        // The stored switch has not changed, so setting it does not restart the music.
        SoundController::getInstance()->playBGMusic();
    }
    if (std::exchange(user.ecIntervalOn, false))
        engine::Director::instance().setFrameInterval(kNormalFrameInterval);
}

void GameScene::redrawOtherPlayers() {
    // The scene listens for touches from its init on, so a level can change before the world
    // exists or after it has been let go.
    if (!world_)
        return;
    world_->resetPlayerEquipShow();
    world_->resetPetShow();
}

} // namespace quivane
