#include "Classes/pay/SdkBridges.h"

#include "Classes/pay/ThirdSdkMgr.h"

namespace quivane {

namespace {

template <class Bridge> void withdraw(Bridge*& registered, const Bridge* leaving) {
    if (registered == leaving)
        registered = nullptr;
}

} // namespace

Sdk2GameBridge_Login::~Sdk2GameBridge_Login() {
    withdraw(ThirdSdkMgr::s2gb_login, this);
}

Sdk2GameBridge_TW::~Sdk2GameBridge_TW() {
    withdraw(ThirdSdkMgr::s2gb_tw, this);
}

sdk2GameBridge_Vn::~sdk2GameBridge_Vn() {
    withdraw(ThirdSdkMgr::s2gb_vnSdk, this);
}

Sdk2GameBridge_Singapore::~Sdk2GameBridge_Singapore() {
    withdraw(ThirdSdkMgr::s2gb_singaporeSdk, this);
}

Sdk2GameBridge_Ina::~Sdk2GameBridge_Ina() {
    withdraw(ThirdSdkMgr::s2gb_ina, this);
}

Sdk2GameBridge_Recharge::~Sdk2GameBridge_Recharge() {
    ThirdSdkMgr::withdrawSdkRechargeBridge(this);
}

Sdk2GameBridge_Update::~Sdk2GameBridge_Update() {
    withdraw(ThirdSdkMgr::s2gb_update, this);
}

Sdk2GameBridge_Microblog::~Sdk2GameBridge_Microblog() {
    withdraw(ThirdSdkMgr::s2gb_microblog, this);
}

Sdk2GameBridge_KeyMove::~Sdk2GameBridge_KeyMove() {
    withdraw(ThirdSdkMgr::s2gb_keyMove, this);
}

Sdk2GameBridge_KeyAction::~Sdk2GameBridge_KeyAction() {
    withdraw(ThirdSdkMgr::s2gb_keyAction, this);
}

Sdk2GameBridge_KeySoul::~Sdk2GameBridge_KeySoul() {
    withdraw(ThirdSdkMgr::s2gb_keySoul, this);
}

} // namespace quivane
