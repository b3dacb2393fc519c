// The natives of cases/RechargeTest.java: they choose the build's edition, connect the game to the stand-in
// game server, and open a recharge screen where the test can tap it.

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/SocketController.h"
#include "Classes/pay/editions/RechargeTaiWan.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hosts/android/Jni.h"
#include "quivanelab/uiedit/UEComponent.h"

#include <string>

namespace {

using namespace quivane;

/// The first component of that name under `node`.
engine::Node* findComponent(engine::Node& node, const std::string& name) {
    for (engine::Node* child : node.getChildren()) {
        const auto* component = dynamic_cast<qv_uiedit::UEComponent*>(child);
        if (component && component->getName() == name)
            return child;
        if (engine::Node* found = findComponent(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace

/// The build's channel code, application id and recharge label; the player is on game server 7.
JAVA_NATIVE(void)
Java_RechargeTest_build(JNIEnv* env, jclass, jshort channelCode, jint appid, jstring label) {
    PublicConst& build = *PublicConst::getInstance();
    build.setCocode(channelCode);
    build.setAppid(appid);
    build.setRechargeFun(jni::fromJava(env, label));
    MainController::loginData->zoneId = 7;
}

JAVA_NATIVE(void) Java_RechargeTest_connect(JNIEnv*, jclass, jint port) {
    SocketController::connect("127.0.0.1", static_cast<uint16_t>(port), 0);
}

/// Opens the Taiwan recharge screen over the running scene, and gives the centre of the named button in
/// design units from the top left; null when either is missing.
JAVA_NATIVE(jfloatArray) Java_RechargeTest_openTaiwanScreen(JNIEnv* env, jclass, jstring button) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    RechargeTaiWan* screen = RechargeTaiWan::node();
    if (!scene || !screen)
        return nullptr;
    scene->addChild(screen);
    engine::Node* found = findComponent(*screen, jni::fromJava(env, button));
    if (!found)
        return nullptr;
    const engine::Size size = found->getContentSize();
    const engine::Point centre = engine::Director::instance().convertToView(
        found->convertToWorldSpace({size.width / 2, size.height / 2}));
    const jfloat point[] = {centre.x, centre.y};
    jfloatArray array = env->NewFloatArray(2);
    if (array)
        env->SetFloatArrayRegion(array, 0, 2, point);
    return array;
}
