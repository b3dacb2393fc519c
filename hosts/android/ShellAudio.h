/*
 * Puts the engine's audio interface on top of the Java shell, so that code holding an AudioEngine
 * reaches the device's player without knowing about Java.
 */
#pragma once

// Music and effects, played by the shell. It is given full paths: "assets/..." or absolute.

#include "engine/audio/AudioEngine.h"

namespace android {

class ShellAudio final : public engine::AudioEngine {
public:
    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;

    void preloadEffect(const std::string& path) override;
    // The id is what stopEffect, pauseEffect and resumeEffect take; it is 0 when the shell gives
    // none.
    engine::EffectId playEffect(const std::string& path, bool loop) override;
    void stopEffect(engine::EffectId id) override;
    void pauseEffect(engine::EffectId id) override;
    void resumeEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    void end() override;

private:
    // Takes no arguments because both volumes are read from the base class.
    void applyVolumes() override;
};

} // namespace android
