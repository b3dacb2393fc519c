#pragma once

// One background music track and any number of sound effects, played by the host. Paths are those of
// FileUtils: an asset or an absolute file. A file that cannot be played is logged and stays silent.

#include <cstdint>
#include <string>

namespace engine {

/// Names one playing of an effect; 0 names none.
using EffectId = uint32_t;

/// GL thread only.
class AudioEngine {
public:
    /// The installed host's.
    static AudioEngine& shared();

    virtual ~AudioEngine() = default;

    /// Only one track is loaded at a time, so this stops any other.
    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    /// Replaces the track that is playing.
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual EffectId playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void pauseEffect(EffectId id) = 0;
    virtual void resumeEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;

    /// Stops everything and frees what was loaded. Playing again afterwards starts afresh.
    virtual void end() = 0;

    /// Volumes are clamped to 0..1 and start at 1.
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

protected:
    /// Passes both volumes on to the device.
    virtual void applyVolumes() = 0;

private:
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

} // namespace engine
