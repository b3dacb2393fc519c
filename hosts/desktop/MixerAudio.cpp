/*
 * Plays one piece of music and several effects at once through SDL_mixer. Preloading or playing
 * opens the device on first use, while the stop, pause and resume calls never open it. Effects are
 * decoded once and cached by path until end(); music stays encoded in memory and is decoded as it
 * plays. playEffect() ties a fresh id to the mixer channel it got, and later calls find the
 * channel through that id. After end() the next load opens the device again.
 */
#include "hosts/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
constexpr int kKeepStream = 0;
constexpr int kCloseStream = 1;

std::vector<uint8_t> readSound(const std::string& path) {
    // A file that cannot be read gives an empty vector, which callers check before they decode.
    return engine::FileUtils::getFileData(path).value_or(std::vector<uint8_t>{});
}

// The stream reads the vector's bytes in place, so the vector must outlive it unchanged.
SDL_RWops* streamOf(const std::vector<uint8_t>& data) {
    return SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
}

/// Asked to close the stream itself, the mixer fails to when the data is no sound.
Mix_Chunk* decodeEffect(const std::vector<uint8_t>& data) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(streamOf(data), SDL_RWclose);
    return Mix_LoadWAV_RW(stream.get(), kKeepStream);
}

// A volume of 0.5 becomes lround(0.5 * 128) = 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

MixerAudio::~MixerAudio() {
    end();
}

bool MixerAudio::openDevice() {
    // After a failed opening this returns false without another try, until end() resets the state.
    if (device_ != Device::Closed)
        return isOpen();
    // The driver is chosen when the device opens, so the hint must come first. Override priority
    // beats the environment variable for the driver.
    if (silent_)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        engine::log("Cannot open the sound device: %s", Mix_GetError());
        device_ = Device::Unavailable;
        return false;
    }
    // Must precede applyVolumes(), which does nothing until the device counts as open. Volumes set
    // earlier take effect here.
    device_ = Device::Open;
    // Channel numbers index effectOnChannel_, so the mixer must have exactly as many channels as
    // that array has elements.
    Mix_AllocateChannels(kChannelCount);
    applyVolumes();
    return true;
}

void MixerAudio::end() {
    if (isOpen()) {
        // Music and chunks are freed while the mixer is still open. lastEffectId_ keeps counting,
        // so an id from before end() matches no later effect.
        unloadMusic();
        for (const auto& [path, chunk] : effects_)
            Mix_FreeChunk(chunk);
        effects_.clear();
        effectOnChannel_ = {};
        Mix_CloseAudio();
    }
    device_ = Device::Closed;
}

void MixerAudio::applyVolumes() {
    if (!isOpen())
        return;
    Mix_VolumeMusic(mixerVolume(getBackgroundMusicVolume()));
    Mix_Volume(kAllChannels, mixerVolume(getEffectsVolume()));
}

void MixerAudio::unloadMusic() {
    // Freeing stops the music if it is playing, and null is allowed.
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
}

void MixerAudio::preloadBackgroundMusic(const std::string& path) {
    // Music that is already loaded is left alone, even while it plays. After a failed load music_
    // is null, so the same path is tried again.
    if (!openDevice() || (music_ && path == musicPath_))
        return;
    // The old music reads from musicData_, so it must be freed before those bytes are replaced.
    unloadMusic();
    musicPath_ = path;
    musicData_ = readSound(path);
    if (!musicData_.empty())
        music_ = Mix_LoadMUS_RW(streamOf(musicData_), kCloseStream);
    if (!music_)
        engine::log("Cannot play %s", path.c_str());
}

void MixerAudio::playBackgroundMusic(const std::string& path, bool loop) {
    preloadBackgroundMusic(path);
    // For music the number counts plays, so 1 plays it once.
    if (music_)
        Mix_PlayMusic(music_, loop ? kForever : 1);
}

void MixerAudio::stopBackgroundMusic() {
    if (music_)
        Mix_HaltMusic();
}

void MixerAudio::pauseBackgroundMusic() {
    if (music_)
        Mix_PauseMusic();
}

void MixerAudio::resumeBackgroundMusic() {
    if (music_)
        Mix_ResumeMusic();
}

Mix_Chunk* MixerAudio::loadEffect(const std::string& path) {
    if (!openDevice())
        return nullptr;
    if (const auto loaded = effects_.find(path); loaded != effects_.end())
        return loaded->second;

    const std::vector<uint8_t> data = readSound(path);
    // Failures are not cached: the next request for the path reads the file again.
    Mix_Chunk* chunk = data.empty() ? nullptr : decodeEffect(data);
    if (chunk)
        effects_[path] = chunk;
    else
        engine::log("Cannot play %s", path.c_str());
    return chunk;
}

void MixerAudio::preloadEffect(const std::string& path) {
    loadEffect(path);
}

engine::EffectId MixerAudio::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* chunk = loadEffect(path);
    if (!chunk)
        return 0;
    // For a channel the number counts repeats, so 0 plays the effect once. The result is negative
    // when no channel is free.
    const int channel = Mix_PlayChannel(kAnyChannel, chunk, loop ? kForever : 0);
    if (channel < 0)
        return 0;
    // Replaces the id of the channel's previous effect. Counting starts at 1, which leaves 0 to
    // mean that nothing plays.
    return effectOnChannel_[channel] = ++lastEffectId_;
}

std::optional<int> MixerAudio::channelOf(engine::EffectId id) const {
    const auto found = std::ranges::find(effectOnChannel_, id);
    // Unused channels hold 0, so id 0 would otherwise match one of them. If effect 9 takes over
    // the channel of effect 5, a search for 5 finds nothing.
    if (id == 0 || found == effectOnChannel_.end())
        return std::nullopt;
    return static_cast<int>(found - effectOnChannel_.begin());
}

void MixerAudio::stopEffect(engine::EffectId id) {
    if (const auto channel = channelOf(id))
        Mix_HaltChannel(*channel);
}

void MixerAudio::pauseEffect(engine::EffectId id) {
    if (const auto channel = channelOf(id))
        Mix_Pause(*channel);
}

void MixerAudio::resumeEffect(engine::EffectId id) {
    if (const auto channel = channelOf(id))
        Mix_Resume(*channel);
}

void MixerAudio::stopAllEffects() {
    if (isOpen())
        Mix_HaltChannel(kAllChannels);
}

void MixerAudio::pauseAllEffects() {
    if (isOpen())
        Mix_Pause(kAllChannels);
}

void MixerAudio::resumeAllEffects() {
    if (isOpen())
        Mix_Resume(kAllChannels);
}

} // namespace desktop
