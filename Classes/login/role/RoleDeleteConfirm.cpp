/*
 * Compares a typed name with the name of the role to be deleted, and asks the server for the
 * deletion only when they match. RoleSelectScene sets the name and id and then calls
 * initDescription(), which puts the name into the prompt. The button leads to submit(), and the
 * server's reply to onDeleted(). Both write their refusals into the same result line.
 */
#include "Classes/login/role/RoleDeleteConfirm.h"

#include "Classes/app/MainController.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/role/RoleNames.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/role.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"

namespace quivane {
namespace {

constexpr TextId kTitle{TextFile::UtilExt, 201};
constexpr TextId kTypeTheName{TextFile::UtilExt, 203};
constexpr TextId kPlaceHolder{TextFile::UtilExt, 204};
constexpr TextId kDelete{TextFile::UtilExt, 205};
constexpr TextId kWrongName{TextFile::UtilExt, 206};

constexpr char kResult[] = "tx0";
constexpr uint16_t kMaxTyped = 10;

} // namespace

RoleDeleteConfirm* RoleDeleteConfirm::node() {
    return engine::create<RoleDeleteConfirm>();
}

bool RoleDeleteConfirm::init() {
    if (!CommonInputComponent::init())
        return false;
    layout_.onTap("totalcontainers", {this, &RoleDeleteConfirm::setClosedEvent});
    layout_.onTap(kButton, {this, &RoleDeleteConfirm::submit});
    // The login scene hears the same reply: after a deletion it keeps the wait open for the new role
    // list, so this closes it only for a refusal.
    replies_.on(msg::DelRoleReply, {this, &RoleDeleteConfirm::onDeleted});
    return true;
}

std::string RoleDeleteConfirm::getTitle() {
    return text(kTitle);
}

std::string RoleDeleteConfirm::getButtonName() {
    return text(kDelete);
}

std::string RoleDeleteConfirm::getPlaceHolder() {
    return text(kPlaceHolder);
}

void RoleDeleteConfirm::initDescription() {
    layout_.empty("tx");
    // The name is escaped so that markup characters in it appear as typed. It must be set before
    // this runs, as the prompt is not refreshed by setDelName().
    layout_.setMarkup("tx", text(kTypeTheName, escapeMarkup(delName_)), rgb::kWhite, qv::TextAnchor::Center);
    if (const auto* input = getInputNode())
        input->getTextField()->setMaxCharCount(roleNameLimit(kMaxTyped));
}

void RoleDeleteConfirm::submit() {
    // The match is exact, including case and spaces; a mismatch sends nothing and leaves the login
    // record alone.
    if (inputText() != delName_)
        return layout_.setText(kResult, kWrongName);
    LoginData& login = *MainController::loginData;
    login.roleId = delRoleId_;
    showNetWait();
    SendHandler::delRole(int32_t(delRoleId_), login.serverId);
}

void RoleDeleteConfirm::onDeleted(NetPackage& package) {
    // The message is taken from the package for both outcomes: a refusal goes to the result line,
    // a success clears that line and is announced by showInfo().
    const std::string message = package.popString();
    layout_.setText(kResult, package.succeeded() ? "" : message);
    if (package.succeeded())
        showInfo(message);
    else
        closeNetWait();
}

} // namespace quivane
