/*
 * Forwards the engine's music and effect requests to the shell's Java audio class through
 * callJava, naming the Java method in a string that the compiler cannot check. Paths are made full
 * before they are sent. The id that playEffect brings back is what the calls to stop, pause or
 * resume one effect hand over again. No state is kept here; the volumes come from the base class.
 */
#include "hosts/android/ShellAudio.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/ShellClasses.h"

namespace android {
namespace {

using engine::callJava;
using engine::shell::kAudio;

std::string fullPath(const std::string& path) {
    return engine::FileUtils::fullPathFromRelativePath(path);
}

} // namespace

void ShellAudio::preloadBackgroundMusic(const std::string& path) {
    callJava({kAudio, "preloadBackgroundMusic"}, fullPath(path));
}

void ShellAudio::playBackgroundMusic(const std::string& path, bool loop) {
    callJava({kAudio, "playBackgroundMusic"}, fullPath(path), loop);
}

void ShellAudio::stopBackgroundMusic() {
    callJava({kAudio, "stopBackgroundMusic"});
}

void ShellAudio::pauseBackgroundMusic() {
    callJava({kAudio, "pauseBackgroundMusic"});
}

void ShellAudio::resumeBackgroundMusic() {
    callJava({kAudio, "resumeBackgroundMusic"});
}

void ShellAudio::preloadEffect(const std::string& path) {
    callJava({kAudio, "preloadEffect"}, fullPath(path));
}

// The id is 0 when the call brings back no value.
engine::EffectId ShellAudio::playEffect(const std::string& path, bool loop) {
    return callJava<int32_t>({kAudio, "playEffect"}, fullPath(path), loop).value_or(0);
}

void ShellAudio::stopEffect(engine::EffectId id) {
    callJava({kAudio, "stopEffect"}, id);
}

void ShellAudio::pauseEffect(engine::EffectId id) {
    callJava({kAudio, "pauseEffect"}, id);
}

void ShellAudio::resumeEffect(engine::EffectId id) {
    callJava({kAudio, "resumeEffect"}, id);
}

void ShellAudio::stopAllEffects() {
    callJava({kAudio, "stopAllEffects"});
}

void ShellAudio::pauseAllEffects() {
    callJava({kAudio, "pauseAllEffects"});
}

void ShellAudio::resumeAllEffects() {
    callJava({kAudio, "resumeAllEffects"});
}

void ShellAudio::end() {
    callJava({kAudio, "end"});
}

// Sends both volumes in one call, music first, even if just one of them has changed.
void ShellAudio::applyVolumes() {
    callJava({kAudio, "setVolumes"}, getBackgroundMusicVolume(), getEffectsVolume());
}

} // namespace android
