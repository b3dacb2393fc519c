/*
 * Sends the typed name to the server and pairs each reply with the request it answers. `submit`
 * queues the name together with the number of the current connection; `onRenamed` drops the
 * entries of other connections, takes the oldest one left and, on success, hands it to `takeName`.
 * `itemId_` is set by `node`, replaced from each complete reply and sent with the next attempt.
 */
#include "Classes/avatar/rename/ModifyName.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchHeroIcon.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/SocketController.h"
#include "Classes/net/messages/item.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"

namespace quivane {
namespace {

constexpr TextId kTitle{TextFile::Menu, 1103};
constexpr TextId kConfirm{TextFile::Menu, 143};
constexpr TextId kTypeAName{TextFile::Menu, 1104};

constexpr char kResult[] = "tx0";

// No notice follows an accepted name, and the next map's hero takes its name from the login's data.
void takeName(const std::string& name) {
    // The login's data takes the name in any case; the hero and the HUD may both be absent and are
    // then passed over. The icon is refreshed last because its call carries no name.
    userData().setName(name);
    const GameWorld* world = GameWorld::current();
    if (User* hero = world ? world->getUser() : nullptr)
        hero->setPlayerName(name);
    MainUI* hud = MainUI::getInstance();
    if (hud && hud->getTouchHeroIcon())
        hud->getTouchHeroIcon()->updatePlayerName();
}

} // namespace

ModifyName* ModifyName::node(UnitIdRef renamingItem) {
    ModifyName* dialog = engine::create<ModifyName>();
    if (dialog)
        dialog->itemId_ = renamingItem.value();
    return dialog;
}

bool ModifyName::init() {
    if (!CommonInputComponent::init())
        return false;
    if (const auto* input = getInputNode())
        input->getTextField()->setMaxCharCount(ThirdSdkMgr::isSdkThai() ? kMaxNameLongScript : kMaxName);
    layout_.onTap("totalcontainers", {this, &ModifyName::setClosedEvent});
    layout_.onTap(kButton, {this, &ModifyName::submit});
    replies_.onAnswer(msg::ModifyNameReply, {this, &ModifyName::onRenamed});
    return true;
}

std::string ModifyName::getTitle() {
    return text(kTitle);
}

std::string ModifyName::getButtonName() {
    return text(kConfirm);
}

std::string ModifyName::getPlaceHolder() {
    return text(kTypeAName);
}

void ModifyName::submit() {
    const std::string name = inputText();
    // An empty name is neither queued nor sent, so each queue entry stands for one request.
    if (name.empty())
        return layout_.setText(kResult, kTypeAName);
    // The connection number lets `onRenamed` tell stale entries from live ones. With two names
    // sent on connection 3 and one on connection 4, a reply on 4 drops the first two and takes the
    // third.
    sentNames_.push_back({name, SocketController::connectionNumber()});
    SendHandler::modifyName(itemId_, name);
    showNetWait();
}

// The reply carries the id of the item that a further attempt would use, whatever its result.
void ModifyName::onRenamed(NetPackage& package) {
    // Requests of a connection that has closed get no reply.
    while (!sentNames_.empty() && sentNames_.front().connection != SocketController::connectionNumber())
        sentNames_.pop_front();
    std::string asked;
    if (!sentNames_.empty()) {
        asked = std::move(sentNames_.front().name);
        sentNames_.pop_front();
    }
    package.popString();
    const std::string message = package.popString();
    const UnitId nextItem = package.popUnitId();
    // Asked after the last pop and before `itemId_` changes: a reply cut short keeps the old id.
    // Its queue entry is already gone, so the next reply still meets its own name.
    if (package.truncated())
        return;
    itemId_ = nextItem;
    if (package.succeeded()) {
        // With no entry left for this connection the name is unknown: the dialog closes, but no
        // name is changed.
        if (!asked.empty())
            takeName(asked);
        return setClosedEvent();
    }
    layout_.setText(kResult, message);
}

} // namespace quivane
