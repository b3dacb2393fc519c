/*
 * Shows a 32-bit mask as toggles and sends the whole mask again after each tap. Opening the layout
 * comes first, then the handlers, then the request, whose reply fills the mask and sets the
 * toggles. A tap changes the mask held here, so later taps build on it without asking the server
 * again.
 */
#include "Classes/social/chat/ChannelSetting.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/chat.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "liaotian/ui_liaotian_she.gui.xml";
constexpr char kToggles[] = "framebody";
constexpr char kToggle[] = "button";
constexpr TextId kSettings{TextFile::Menu, 57};
constexpr TextId kSaved{TextFile::Menu, 58};
constexpr TextId kNotSaved{TextFile::Menu, 59};

/// The bit that a toggle stands for: its editor tag counts from the top bit down.
uint32_t bitOf(const qv_uiedit::UEComponent& toggle) {
    const int tag = toggle.getEditUserTag();
    // Tag 0 gives 0x80000000 and tag 31 gives 1. Other tags give 0, as a shift outside 0 to 31 is
    // undefined.
    return tag >= 0 && tag < 32 ? uint32_t(1) << (31 - tag) : 0;
}

} // namespace

ChannelSetting* ChannelSetting::node() {
    return engine::create<ChannelSetting>();
}

bool ChannelSetting::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.onTap(kToggle, {this, &ChannelSetting::onToggled});
    replies_.on(msg::GetChannelSettingReply, {this, &ChannelSetting::onMask});
    replies_.on(msg::SetChannelSettingReply, {this, &ChannelSetting::onChanged});
    SendHandler::getChannelSetting();
    return true;
}

void ChannelSetting::onMask(NetPackage& package) {
    const uint32_t mask = package.popU32();
    // A reply cut short leaves the mask and the toggles as they were.
    if (package.truncated())
        return;
    mask_ = mask;
    qv_uiedit::UEComponent* toggles = layout_.get(kToggles);
    if (!toggles)
        return;
    for (engine::Node* child : toggles->getChildren())
        if (auto* toggle = dynamic_cast<qv_uiedit::UEToggleButton*>(child))
            toggle->setChecked((mask_ & bitOf(*toggle)) != 0);
}

void ChannelSetting::onChanged(NetPackage& package) {
    showError(text(kSettings) + text(package.succeeded() ? kSaved : kNotSaved));
}

void ChannelSetting::onToggled(qv_uiedit::UEComponent& component) {
    const auto* toggle = dynamic_cast<const qv_uiedit::UEToggleButton*>(&component);
    const uint32_t bit = bitOf(component);
    // Without a bit the mask could not change, so nothing is sent.
    if (!toggle || bit == 0)
        return;
    // With mask 0x6, checking tag 31 gives 0x7, and unchecking tag 30 then gives 0x5.
    mask_ = toggle->getIsChecked() ? mask_ | bit : mask_ & ~bit;
    SendHandler::setChannelSetting(int32_t(mask_));
}

} // namespace quivane
