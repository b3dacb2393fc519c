#include "Classes/pay/SdkCenterMenu.h"

#include "Classes/pay/ChannelAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/uiedit/controls/UEPButton.h"

namespace quivane {

SdkCenterMenu* SdkCenterMenu::create(bool standAlone) {
    auto* menu = engine::create<SdkCenterMenu>();
    return menu && menu->initWithValue(standAlone) ? menu : nullptr;
}

bool SdkCenterMenu::initWithValue(bool standAlone) {
    if (!openLayout("xitongshezhi/ui_shequ.gui.xml"))
        return false;
    const bool hasPlatform = ThirdSdkMgr::isSdkPlatformCenter();
    offer("bt1", ThirdSdkMgr::isSdkUserCenter(), "sdk2.png", &ThirdSdkMgr::sdkUserCenter);
    offer("bt2", hasPlatform, "sdk3.png", &ThirdSdkMgr::sdkAppBBS);
    offer("bt3", hasPlatform, "sdk4.png", &ThirdSdkMgr::sdkPlatformCenter);
    offer("bt4", hasPlatform, "sdk5.png", Sdk_91::enterUserFeedback);
    // The fifth link has its picture for a channel with a platform centre, but is never offered.
    layout_.hide("bt5", "bt6");
    if (hasPlatform)
        setPicture("bt5", "sdk1.png");
    if (standAlone)
        layout_.onTap("close", [this] { safeRemoveFromParent(true); });
    return true;
}

void SdkCenterMenu::offer(const std::string& name, bool available, const std::string& picture,
                          Callback<> open) {
    layout_.setVisible(name, available);
    layout_.onTap(name, std::move(open));
    if (available)
        setPicture(name, picture);
}

void SdkCenterMenu::setPicture(const std::string& name, const std::string& picture) {
    auto* button = layout_.get<ui::UEPButton>(name);
    if (!button)
        return;
    const std::string path = "ui_edit/res/big_picture/" + picture;
    button->setImgTextUp(qv::UILayerImage::createFromPath(path));
    button->setImgTextDown(qv::UILayerImage::createFromPath(path));
}

} // namespace quivane
