#pragma once

// Plays the game's music and effects, as far as the settings and power saving allow. A downloaded sound is
// preferred to the packaged one. GL thread only.

#include "engine/audio/AudioEngine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quivane {

/// The sounds of the interface.
enum class UiSound : uint8_t {
    LevelUp = 0,
    Mail = 2,
    UnderCard = 3,
    Repair = 4,
    Soul = 5,
    PrivateChat = 6,
    BossAttack = 7,
    BossDead = 8,
    BossLaugh = 9,
    Close = 10,
    Button = 11,
    DragInBag = 12,
    GetItem = 13,
    GetRide = 14,
    GetSoul = 15,
    AcceptTask = 16,
    FinishTask = 17,
    Item1 = 18,
    Item2 = 19,
};

/// Plays it once, unless effects are off.
void playSound(UiSound sound);

class SoundController {
public:
    /// Null when there is none yet and `create` is false.
    static SoundController* getInstance(bool create = true);
    static void destroyInstance();

    SoundController() = default;
    SoundController(const SoundController&) = delete;
    SoundController& operator=(const SoundController&) = delete;
    /// Stops the music, shuts the audio engine down, and is the instance no longer.
    virtual ~SoundController();

    /// The full path of the downloaded copy if there is one, else that of the asset.
    static std::string validateSoundFilePath(std::string_view path);

    // Switches and volumes, as the settings pass them on. A temporary change is not remembered.

    /// Both are false while power saving silences the game.
    bool getIsBg() const;
    bool getIsEff() const;
    void setIsBGMusic(bool on, bool temporary);
    void setIsEFFECTMusic(bool on, bool temporary);

    /// From 0 to 100.
    void setBGVolume(int16_t volume);
    void setEffectVolume(int16_t volume);
    int16_t getBGVolume() const;
    int16_t getEffectVolume() const;

    // Music. Track 0 is none.

    void loadBGMusic(int32_t track);
    int32_t getBGIndex() const { return bgIndex; }
    /// Loops the loaded track.
    void playBGMusic();
    void stopBGMusic();
    void pauseBGMusic();
    void resumeBGMusic();

    // Effects, by number or by name. Playing gives 0 when nothing is played.

    void loadEffect(int32_t number);
    engine::EffectId playEffect(int32_t number, bool loop = false);
    void loadOggEffect(std::string_view name);
    engine::EffectId playOggEffect(std::string_view name, bool loop = false);
    /// One of the interface's sounds by its number, as `UiSound` names them.
    engine::EffectId playOggEffectEffectByIndex(char index);
    engine::EffectId playOggEffectEffectByIndex(UiSound sound) {
        return playOggEffectEffectByIndex(static_cast<char>(sound));
    }

    void stopEffect(engine::EffectId id);
    void pauseEfffect(engine::EffectId id);
    void resumeEffect(engine::EffectId id);

private:
    int32_t bgIndex = 0;
    bool isBg = true;
    bool isEff = true;
};

} // namespace quivane
