#include "Classes/update/check/ServerStateInfo.h"

#include "Classes/app/PublicConst.h"
#include "Classes/net/HttpServiceController.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/update/DownLoadResources.h"
#include "Classes/update/ResourceData.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/core/XMLNode.h"

namespace quivane {
namespace {

void read(const qv::XMLNode& reply, std::string_view name, int32_t& field) {
    if (const qv::XMLNode* element = reply.findChild(name))
        field = element->getValueAsInt();
}

void read(const qv::XMLNode& reply, std::string_view name, std::string& field) {
    if (const qv::XMLNode* element = reply.findChild(name))
        field = element->getValue();
}

/// `switches` is "pass-check,show-option".
void applyStoreSwitches(const std::string& switches) {
    if (!ThirdSdkMgr::isAppStoreVersion() && !ThirdSdkMgr::isVnVersion() && !ThirdSdkMgr::isSingapore())
        return;
    const std::vector<std::string> parts = qv::stringSplit(switches, ",");
    int32_t passCheck = 0;
    int32_t showOption = 0;
    if (parts.size() == 2 && qv::stringToInt(parts[0], &passCheck) &&
        qv::stringToInt(parts[1], &showOption)) {
        DownLoadResources::setPassCheck(passCheck);
        DownLoadResources::setShowOption(showOption);
    }
    if (DownLoadResources::getPassCheck() != 0 && DownLoadResources::getShowOption() != 0)
        return;
    if (ThirdSdkMgr::isAppStoreVersion())
        Sdk_AppStore::initIAD();
    else if (ThirdSdkMgr::isSingapore())
        Sdk_Singapore::getInstance()->initIAD();
}

void applySettings(const qv::XMLNode& reply) {
    if (const qv::XMLNode* element = reply.findChild("restype"))
        ResourceData::setISDownLoadAll(element->getValueAsInt() == 1);
    if (const qv::XMLNode* element = reply.findChild("update_version_url"))
        DownLoadResources::setVersionAddress(element->getValue());
    if (const qv::XMLNode* element = reply.findChild("resckeck"))
        DownLoadResources::setIsCheckUpdate(element->getValueAsInt() == 1);
    if (const qv::XMLNode* element = reply.findChild("appadcheck"))
        applyStoreSwitches(element->getValue());
}

} // namespace

void requestServerState() {
    const PublicConst& build = *PublicConst::getInstance();
    HttpServiceController::getInstance()->getServerState(
        build.getAppid(), qv::PlatformHelper::getDeviceUUID(), build.getCocode(), build.getUpdateVer(),
        build.getPlatform());
}

ServerStateInfo parserServerState(const std::string& body) {
    ServerStateInfo state;
    const auto reply = qv::XMLNode::parseFromText(body);
    if (!reply)
        return state;
    read(*reply, "status", state.status);
    read(*reply, "isupdate", state.isupdate);
    read(*reply, "updateurl", state.updateurl);
    read(*reply, "srvstate", state.srvstate);
    read(*reply, "starttime", state.starttime);
    read(*reply, "endtime", state.endtime);
    read(*reply, "bbsurl", state.bbsurl);
    read(*reply, "message", state.message);
    if (const qv::XMLNode* content = reply->findChild("content"))
        state.content = qv::AttributedString::createFromXML(*content);
    applySettings(*reply);
    return state;
}

} // namespace quivane
