/*
 * Finds the engine through the current host, and stores each clamped volume before calling
 * applyVolumes(), so that an override reading the getters sees the new value.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/platform/Host.h"

namespace engine {

AudioEngine& AudioEngine::shared() {
    return Host::current().audio();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

} // namespace engine
