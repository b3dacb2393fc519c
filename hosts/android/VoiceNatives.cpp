// The device's voice class reports a finished recording, its bytes and the end of a playback, on the GL
// thread.

#include "Classes/social/voice/VoiceCallBackManager.h"
#include "engine/base/Log.h"
#include "hosts/android/Jni.h"

using quivane::VoiceCallBackManager;

JAVA_NATIVE(void)
Java_com_tolvar_shell_voice_QVMediaVoice_recordingFinish(JNIEnv* env, jclass, jstring fileName,
                                                         jstring seconds) {
    const std::string name = jni::fromJava(env, fileName);
    std::string length = jni::fromJava(env, seconds);
    engine::log("recordingFinish %s, %s s", name.c_str(), length.c_str());
    VoiceCallBackManager::getInstance()->setClipSeconds(std::move(length));
}

JAVA_NATIVE(void) Java_com_tolvar_shell_voice_QVMediaVoice_playFinish(JNIEnv* env, jclass, jstring fileName) {
    VoiceCallBackManager::getInstance()->playVoiceFinish(jni::fromJava(env, fileName));
}

JAVA_NATIVE(void)
Java_com_tolvar_shell_voice_QVMediaVoice_uploadVoiceData(JNIEnv* env, jclass, jbyteArray data, jint size) {
    if (!data)
        return engine::log("uploadVoiceData without a clip");
    const std::vector<uint8_t> clip = jni::fromJava(env, data);
    // The size that the device reports cannot reach past its bytes.
    const size_t length = std::min(clip.size(), size_t(std::max<jint>(size, 0)));
    VoiceCallBackManager::uploadRecording(clip.data(), length);
}
