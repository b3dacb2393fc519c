/*
 * Stores a record when a sound is played, and lets later stop, pause and resume calls change only
 * the flags of that record. Music has a single slot that the next track takes over. Effects are
 * appended and not removed, so an id keeps naming the same one.
 */
#pragma once

// An audio engine that plays nothing and keeps what a listener would have heard.

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace test {

class RecordingAudio final : public engine::AudioEngine {
public:
    // The order matters, since the play methods fill in path and loop by position. The flags are
    // independent: stopping a paused sound leaves it marked as paused too.
    struct Sound {
        std::string path;
        bool loop = false;
        bool paused = false;
        bool stopped = false;
    };

    /// The latest track; its path is empty until there has been one.
    Sound music;
    /// Every effect played so far; the first has id 1.
    std::vector<Sound> effects;
    // Music and effects share this list, in the order of the calls and with repeats kept.
    std::vector<std::string> preloaded;

    void preloadBackgroundMusic(const std::string& path) override { preloaded.push_back(path); }
    // Replaces the whole record, which also clears the last track's paused and stopped flags.
    void playBackgroundMusic(const std::string& path, bool loop) override { music = {path, loop}; }
    void stopBackgroundMusic() override { music.stopped = true; }
    void pauseBackgroundMusic() override { music.paused = true; }
    void resumeBackgroundMusic() override { music.paused = false; }

    void preloadEffect(const std::string& path) override { preloaded.push_back(path); }
    engine::EffectId playEffect(const std::string& path, bool loop) override {
        effects.push_back({path, loop});
        // The size after the append is the id, one more than the index.
        return static_cast<engine::EffectId>(effects.size());
    }
    void stopEffect(engine::EffectId id) override { mark(id, &Sound::stopped, true); }
    void pauseEffect(engine::EffectId id) override { mark(id, &Sound::paused, true); }
    void resumeEffect(engine::EffectId id) override { mark(id, &Sound::paused, false); }
    void stopAllEffects() override { markAll(&Sound::stopped, true); }
    void pauseAllEffects() override { markAll(&Sound::paused, true); }
    void resumeAllEffects() override { markAll(&Sound::paused, false); }

    // Keeps the records, so a test can still look at them afterwards.
    void end() override {
        stopBackgroundMusic();
        stopAllEffects();
    }

private:
    void applyVolumes() override {}

    // The member pointer picks the flag to set. An id of 0 or beyond the last effect is ignored.
    void mark(engine::EffectId id, bool Sound::*flag, bool value) {
        if (id >= 1 && id <= effects.size())
            effects[id - 1].*flag = value;
    }

    void markAll(bool Sound::*flag, bool value) {
        for (Sound& effect : effects)
            effect.*flag = value;
    }
};

} // namespace test
