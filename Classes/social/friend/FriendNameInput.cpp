/*
 * Builds the pop-up that adds a player by name: the overrides supply its wording, and the list
 * kind given at creation picks the title and goes out with the request. A tap on the button sends
 * the typed name and shows the net wait. The reply then either closes the pop-up or puts the
 * refusal's text in its result line.
 */
#include "Classes/social/friend/FriendNameInput.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/player.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/social/friend/SocialListMessages.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"

namespace quivane {
namespace {

constexpr TextId kAddFriendTitle{TextFile::Menu, 91};
constexpr TextId kBlacklistTitle{TextFile::Menu, 92};
constexpr TextId kConfirm{TextFile::Menu, 143};
constexpr TextId kTypeAName{TextFile::Menu, 198};

constexpr char kResult[] = "tx0";

} // namespace

// The handler keeps a reference to the pop-up, so the layout must not outlive it. In this class
// the layout is the pop-up's own.
void closeOnTapOutside(Layout& layout, MenuController& popUp) {
    layout.onTap("totalcontainers", [&popUp] { popUp.setClosedEvent(); });
}

FriendNameInput* FriendNameInput::node(uint8_t listKind) {
    return engine::create<FriendNameInput>(listKind);
}

FriendNameInput::FriendNameInput(uint8_t listKind) : listKind_(listKind) {}

bool FriendNameInput::init() {
    if (!CommonInputComponent::init())
        return false;
    const bool longNames =
        ThirdSdkMgr::isSdkThai() || ThirdSdkMgr::isVnVersion() || ThirdSdkMgr::isSingapore();
    // Fetched only after the base has initialised. Without an input node the limit is skipped and
    // the pop-up still opens.
    if (const auto* input = getInputNode())
        input->getTextField()->setMaxCharCount(longNames ? kMaxCharactersLong : kMaxCharacters);
    closeOnTapOutside(layout_, *this);
    layout_.onTap(kButton, {this, &FriendNameInput::add});
    replies_.onSuccess(msg::AddPlayerListReply, {this, &FriendNameInput::onAdded},
                       [this](NetPackage& package) { layout_.setText(kResult, package.popString()); });
    return true;
}

std::string FriendNameInput::getTitle() {
    return text(listKind_ == PlayerListResponse::kFriends ? kAddFriendTitle : kBlacklistTitle);
}

std::string FriendNameInput::getDescription() {
    return {};
}

std::string FriendNameInput::getButtonName() {
    return text(kConfirm);
}

std::string FriendNameInput::getPlaceHolder() {
    return text(kTypeAName);
}

void FriendNameInput::add() {
    const std::string name = inputText();
    // Returns before the request, so an empty name costs no round trip and leaves no net wait on
    // the screen.
    if (name.empty())
        return showError(kTypeAName);
    // Sent as typed: the server decides what a name is.
    SendHandler::addPlayerList(name, listKind_);
    showNetWait();
}

void FriendNameInput::onAdded(NetPackage&) {
    setClosedEvent();
}

} // namespace quivane
