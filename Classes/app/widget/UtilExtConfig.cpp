// The build's constants, from the file that each build carries among its assets.

#include "Classes/app/PublicConst.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/res/MyTexture2DManager.h"
#include "quivanelab/core/XMLNode.h"

#include <cstdlib>

namespace quivane {
namespace {

/// The text of the root's first child of that name, or of that child's first child of `name`; null when there
/// is no such element.
const std::string* settingOf(const qv::XMLNode& root, std::string_view group, std::string_view name = {}) {
    const qv::XMLNode* element = root.findChild(group);
    if (element && !name.empty())
        element = element->findChild(name);
    return element ? &element->getValue() : nullptr;
}

/// Leading digits after an optional sign; 0 when there are none.
int32_t numberOf(const std::string& text) {
    return int32_t(std::strtol(text.c_str(), nullptr, 10));
}

} // namespace

void UtilExt::readConfig() {
    PublicConst& build = *PublicConst::getInstance();
    build.setSVN(0);
    build.setUpdateVer(PublicConst::kDefaultUpdateVer);
    build.setShowVer(PublicConst::kDefaultShowVer);
    build.setCocode(PublicConst::kDefaultCocode);
    build.setPlatform(PublicConst::kDefaultPlatform);
    build.setAppid(PublicConst::kDefaultAppid);
    const auto root = qv::XMLNode::parseFromFile("res://gs.xml");
    if (!root)
        return;

    if (const std::string* code = settingOf(*root, "channel_id"))
        build.setCocode(int16_t(numberOf(*code)));
    const std::string* debugMark = settingOf(*root, "open_debug");
    const std::string* updateVer = settingOf(*root, "append_1", "update_ver");
    if (updateVer && debugMark && *debugMark == "is_open")
        build.setUpdateVer(numberOf(*updateVer));
    if (const std::string* showVer = settingOf(*root, "append_2", "show_ver"))
        build.setShowVer(*showVer);
    if (const std::string* appid = settingOf(*root, "append_3", "appid"))
        build.setAppid(numberOf(*appid));
    if (root->findChild("append_4"))
        MyTexture2DManager::setIsFullVersion(MyTexture2DManager::kFullVersion);
    if (const std::string* loginType = settingOf(*root, "append_5", "logintype"))
        build.setLoginType(numberOf(*loginType));
    if (const std::string* label = settingOf(*root, "append_6", "rkLabel"))
        build.setRechargeFun(*label);
}

} // namespace quivane
