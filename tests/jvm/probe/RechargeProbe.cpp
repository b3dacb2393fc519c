// The natives of cases/RechargeTest.java: they choose the build's edition, enter the demo role as the login
// road would, connect the game to the stand-in game server, and find components where the test can tap them.

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SocketController.h"
#include "Classes/net/messages/role.h"
#include "Classes/net/messages/world.h"
#include "Classes/pay/editions/RechargeTaiWan.h"
#include "Classes/world/GameWorld.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hosts/android/Jni.h"
#include "tests/support/driver/Widgets.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace quivane;

constexpr char kLoopback[] = "127.0.0.1";
/// The account that the stand-in servers' role belongs to.
constexpr char kAccount[] = "wanderer";

/// The topmost component of that name that shows under `root`: the last one drawn.
const test::Widget* topmost(const std::vector<test::Widget>& widgets, const std::string& name) {
    const auto found = std::ranges::find(widgets.rbegin(), widgets.rend(), name, &test::Widget::name);
    return found == widgets.rend() ? nullptr : &*found;
}

/// The centre of the named component in design units from the top left; null for none.
jfloatArray centreOf(JNIEnv* env, engine::Node& root, const std::string& name) {
    const std::vector<test::Widget> widgets = test::visibleWidgets(root);
    const test::Widget* found = topmost(widgets, name);
    if (!found)
        return nullptr;
    const engine::Point centre = found->rect.centre();
    const jfloat point[] = {centre.x, centre.y};
    jfloatArray array = env->NewFloatArray(2);
    if (array)
        env->SetFloatArrayRegion(array, 0, 2, point);
    return array;
}

std::vector<uint8_t> bytesOf(JNIEnv* env, jobjectArray parts, jsize index) {
    auto part = static_cast<jbyteArray>(env->GetObjectArrayElement(parts, index));
    std::vector<uint8_t> bytes(part ? size_t(env->GetArrayLength(part)) : 0);
    if (part && !bytes.empty())
        env->GetByteArrayRegion(part, 0, jsize(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    env->DeleteLocalRef(part);
    return bytes;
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
    SocketController::connect(kLoopback, static_cast<uint16_t>(port), 0);
}

/// Enters the role of `Stage.placeRole` on the game server at `port`, as the road from the role list does
/// once the server has answered: the role's data and map entry are read, and the game loads its map. False
/// when either does not read.
JAVA_NATIVE(jboolean) Java_RechargeTest_enterRole(JNIEnv* env, jclass, jint port, jobjectArray parts) {
    const std::vector<uint8_t> id = bytesOf(env, parts, 0);
    if (id.size() != 4)
        return false;
    const uint32_t roleId =
        uint32_t(id[0]) | uint32_t(id[1]) << 8 | uint32_t(id[2]) << 16 | uint32_t(id[3]) << 24;
    LoginData& login = *MainController::loginData;
    login.account = kAccount;
    login.serverIp = kLoopback;
    login.serverPort = static_cast<uint16_t>(port);
    login.roleId = roleId;
    UserData& user = *MainController::userData;
    user.setLoginDataRoleId(roleId);
    SocketController::connect(login.serverIp, login.serverPort, 0);
    const auto role = NetPackage::packWithBody(msg::RoleData, bytesOf(env, parts, 1));
    const auto map = NetPackage::packWithBody(msg::MapEntry, bytesOf(env, parts, 2));
    user.fileProcess(*role);
    if (role->truncated() || !user.enterMapProcess(*map))
        return false;
    MainController::getInstance()->changeScene(GAMESTATE::Loading);
    LoginScene::getGameInitData();
    return true;
}

/// Whether the game scene stands with the role's map.
JAVA_NATIVE(jboolean) Java_RechargeTest_inGame(JNIEnv*, jclass) {
    return GameWorld::current() != nullptr;
}

/// The centre of the topmost visible component of that name in the running scene, in design units from the
/// top left; null for none.
JAVA_NATIVE(jfloatArray) Java_RechargeTest_find(JNIEnv* env, jclass, jstring name) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene ? centreOf(env, *scene, jni::fromJava(env, name)) : nullptr;
}

/// Opens the Taiwan recharge screen over the running scene, and gives the centre of the named button; null
/// when either is missing.
JAVA_NATIVE(jfloatArray) Java_RechargeTest_openTaiwanScreen(JNIEnv* env, jclass, jstring button) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    RechargeTaiWan* screen = RechargeTaiWan::node();
    if (!scene || !screen)
        return nullptr;
    scene->addChild(screen);
    return centreOf(env, *screen, jni::fromJava(env, button));
}
