/*
 * Lets the player type a name and sends it as an invitation. init builds the input field inside
 * the layout's host and listens to it, so that the hint shows only while the field is empty and
 * not being edited. Invent sends what was typed, and HandleInvite either closes the page with a
 * message or shows the refusal and leaves the page open for another try.
 */
#include "Classes/legion/members/LegionAddMember.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextInputUI.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/legion/LegionMemberMessages.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr char kNameHost[] = "nrk";
constexpr char kHint[] = "name";
constexpr int kNameSize = 18;
constexpr engine::Point kFieldInset{5, 5};
/// Guild text.
constexpr int kInvited = 107;

} // namespace

LegionAddMember* LegionAddMember::create() {
    return engine::create<LegionAddMember>();
}

bool LegionAddMember::init() {
    // Modal: the invitation lies over the member list, whose rows a tap beside it would press.
    if (!ui::UIComponent::init() || !layout_.open(*this, kLayout, Presentation::Modal))
        return false;
    // Without the host the page still opens, with field_ null; the methods that use the field test
    // it first.
    if (Layout::Component* host = layout_.get(kNameHost)) {
        field_ = TextInputUI::node("", {float(host->getWidth()), float(host->getHeigh())});
        host->addChild(field_.get());
        field_->setStyle(UtilExt::getColor3B(0xFFFFFF), kGameFont, kNameSize, engine::TextAlignment::Center,
                         "");
        field_->setPosition(kFieldInset);
        // Three editions allow 18 characters, the others 10.
        const bool wideNames =
            ThirdSdkMgr::isSdkThai() || ThirdSdkMgr::isVnVersion() || ThirdSdkMgr::isSingapore();
        field_->setMaxCharCount(wideNames ? kLongestWideName : kLongestName);
        field_->setEnable(true);
        field_->addIMEListener(this);
    }
    hint_ = layout_.get(kHint);
    layout_.onTap("yq", {this, &LegionAddMember::Invent});
    layout_.onTap("close", {this, &LegionAddMember::close});
    // Success and refusal both arrive here; HandleInvite tells them apart by the package's result.
    replies_.on(msg::GuildRefusal, {this, &LegionAddMember::HandleInvite});
    return true;
}

void LegionAddMember::close() {
    CloseChild::closeChild(this, nullptr, nullptr, true);
}

// The name is sent as typed, with no check here, even when it is empty; the server's answer
// decides.
void LegionAddMember::Invent() {
    SendHandler::sendMessage(LInviteJoinRequest(field_ ? field_->getString() : std::string()));
}

void LegionAddMember::HandleInvite(NetPackage& package) {
    LInviteJoinResponse reply(package.getResult() == 0);
    reply.read(package);
    if (package.truncated())
        return;
    if (!reply.isSuccess())
        return showError(reply.GetErrorMsg());
    // The message after this uses no member of the page, so it does not depend on what closing
    // does to it.
    close();
    showError(LegionHelp::LHGetText(kInvited));
}

bool LegionAddMember::attachWithIME(qv::UICompoment*) {
    if (hint_)
        hint_->setVisible(false);
    return true;
}

// The hint returns only over an empty field, or it would lie on top of the typed name.
bool LegionAddMember::detachWithIME(qv::UICompoment*) {
    if (hint_)
        hint_->setVisible(field_ && field_->getText().empty());
    return true;
}

} // namespace quivane
