#pragma once

// Music and effects through SDL_mixer. The device is opened when first needed; without one all is silent.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace desktop {

class MixerAudio final : public engine::AudioEngine {
public:
    /// A silent engine decodes and mixes as usual, into a device that nobody hears.
    explicit MixerAudio(bool silent) : silent_(silent) {}
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;

    void preloadEffect(const std::string& path) override;
    engine::EffectId playEffect(const std::string& path, bool loop) override;
    void stopEffect(engine::EffectId id) override;
    void pauseEffect(engine::EffectId id) override;
    void resumeEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    void end() override;

private:
    enum class Device { Closed, Open, Unavailable };
    static constexpr int kChannelCount = 16;

    void applyVolumes() override;
    bool openDevice();
    bool isOpen() const { return device_ == Device::Open; }
    void unloadMusic();
    Mix_Chunk* loadEffect(const std::string& path);
    std::optional<int> channelOf(engine::EffectId id) const;

    bool silent_;
    Device device_ = Device::Closed;

    std::string musicPath_;
    /// The mixer decodes from this as it plays.
    std::vector<uint8_t> musicData_;
    _Mix_Music* music_ = nullptr;

    std::map<std::string, Mix_Chunk*> effects_;
    /// Channels are reused, ids are not: stopping an effect that has ended never hits its successor.
    std::array<engine::EffectId, kChannelCount> effectOnChannel_{};
    engine::EffectId lastEffectId_ = 0;
};

} // namespace desktop
