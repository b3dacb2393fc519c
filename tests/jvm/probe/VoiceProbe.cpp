// The natives of cases/VoiceTest.java: they look at the voice road from the library's side.

#include "Classes/social/voice/VoiceCallBackManager.h"
#include "hosts/android/Jni.h"

#include <sstream>

using quivane::VoiceCallBackManager;

/// The clip length that the device reported, and the clips queued to play by themselves.
JAVA_NATIVE(jstring) Java_VoiceTest_voiceState(JNIEnv* env, jclass) {
    const VoiceCallBackManager& voice = *VoiceCallBackManager::getInstance();
    std::ostringstream state;
    state << voice.clipSeconds() << " s, queued:";
    for (const std::string& name : voice.autoPlayFiles())
        state << ' ' << name;
    return jni::toJava(env, state.str());
}

JAVA_NATIVE(void) Java_VoiceTest_queueClip(JNIEnv* env, jclass, jstring name) {
    VoiceCallBackManager::getInstance()->addAutoPlayFile(jni::fromJava(env, name));
}
