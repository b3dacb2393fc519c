/*
 * Shows a text to share and starts authorisation with the microblog service whose button is
 * tapped. showContent stores the text and the allowed services, and showButton then applies those
 * services to the buttons, so it has to come second. The text counts as shared only after
 * setNewContent copies it to shared_, and from then on taps no longer authorise it.
 */
#include "Classes/social/weibo/WeiboUI.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/pay/SdkWeiBo.h"
#include "engine/base/Create.h"
#include "quivanelab/file/IniSimpleTool.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "weibo/ui_weibo.gui.xml";
constexpr char kText[] = "neirong";
constexpr char kFirstButton[] = "xinlang";
constexpr char kSecondButton[] = "tengxun";

constexpr TextId kSharedAlready{TextFile::Warning, 240};

constexpr char kSettings[] = "res://system.ini";
constexpr char kSection[] = "Microblog";

struct ServiceSettings {
    std::string key;
    std::string secret;
    std::string page;
};

/// Read when they are needed, and never logged.
ServiceSettings settingsOf(int service) {
    // Every value but kFirst selects the second service; kFirst reads "firstKey", "firstSecret"
    // and "firstPage".
    const std::string prefix = service == WeiboUI::kFirst ? "first" : "second";
    qv::IniSimpleToolA settings;
    settings.LoadFile(kSettings);
    return {settings.GetString(kSection, prefix + "Key", ""),
            settings.GetString(kSection, prefix + "Secret", ""),
            settings.GetString(kSection, prefix + "Page", "")};
}

} // namespace

WeiboUI* WeiboUI::node() {
    WeiboUI* screen = engine::create<WeiboUI>();
    if (screen)
        screen->becomeOpen();
    return screen;
}

WeiboUI* WeiboUI::getIntance() {
    return openInstance();
}

bool WeiboUI::isSharingScreen(const MenuController* screen) {
    return dynamic_cast<const WeiboUI*>(screen) != nullptr;
}

bool WeiboUI::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    // Set only once the layout has opened; showContent and authorize use the bridge without
    // checking it.
    bridge_ = SdkWeiBo::getInstance();
    layout_.onTap(kFirstButton, {this, &WeiboUI::shareFirst});
    layout_.onTap(kSecondButton, {this, &WeiboUI::shareSecond});
    return true;
}

void WeiboUI::showContent(const std::string& text, uint8_t services) {
    layout_.setMarkup(kText, text, rgb::kYellow);
    current_ = text;
    bridge_->shareText = text;
    services_ = services;
}

void WeiboUI::showButton() {
    // Other values leave the buttons as they are.
    if (services_ != kFirst && services_ != kSecond && services_ != kBoth)
        return;
    if (layout_.find(kFirstButton))
        layout_.setVisible(kFirstButton, services_ != kSecond);
    if (layout_.find(kSecondButton))
        layout_.setVisible(kSecondButton, services_ != kFirst);
}

void WeiboUI::setNewContent() {
    shared_ = current_;
}

void WeiboUI::shareFirst() {
    // Until the server confirms the share the two texts differ, so another tap authorises again.
    if (shared_ == current_)
        return showWarning(kSharedAlready, rgb::kRed);
    authorize(kFirst);
}

void WeiboUI::shareSecond() {
    if (shared_ != current_)
        authorize(kSecond);
}

void WeiboUI::authorize(int service) {
    // Loaded anew for each authorisation, so no keys are kept in the screen.
    const ServiceSettings settings = settingsOf(service);
    bridge_->Authorize(settings.key, settings.secret, settings.page, service);
}

} // namespace quivane
