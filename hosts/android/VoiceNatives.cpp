// The device's voice class reports a finished recording, its bytes and the end of a playback, on the GL
// thread.

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/login/LoginData.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/social/voice/VoiceCallBackManager.h"
#include "engine/base/Log.h"
#include "hosts/android/Jni.h"

namespace {

using namespace quivane;

/// The account that the voice server knows the player by.
std::string account() {
    const LoginData* login = MainController::loginData.get();
    if (!login)
        return {};
    return ThirdSdkMgr::isTCVersion() ? login->userName : login->account;
}

} // namespace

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
    VoiceRequest& client = *VoiceRequest::getInstance();
    client.addRequestListener(VoiceCallBackManager::getInstance());
    client.uploadVoice(PublicConst::getInstance()->getAppid(), account(), clip.data(), length);
}
