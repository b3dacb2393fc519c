/*
 * Turns a tap on one of six buttons into a channel change of the open chat window. The number the
 * tap handler receives is used as the channel; the private one first opens EnterName above the
 * list, and goBack takes up its answer. Closing goes through setClosedEvent, which keeps the chat
 * from staying on the private channel without a name.
 */
#include "Classes/social/chat/SelectChannel.h"

#include "Classes/social/chat/ChatData.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/social/chat/EnterName.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "liaotian/ui_liaotian_pindao.gui.xml";

bool privateWithoutName() {
    const ChatData& chat = *ChatData::getInstance();
    return chat.getSaveChannel() == ChatRoomUI::kPrivate && chat.getSavePrivateName().empty();
}

} // namespace

SelectChannel* SelectChannel::node() {
    return engine::create<SelectChannel>();
}

bool SelectChannel::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.onTap("totalcontainers", {this, &SelectChannel::setClosedEvent});
    layout_.onTapOneOf(
        {"pindao", "pindao1", "pindao2", "pindao3", "pindao4", "pindao5"},
        [this](int channel) { channel == ChatRoomUI::kPrivate ? enterName() : choose(channel); });
    return true;
}

void SelectChannel::choose(int channel) {
    if (ChatRoomUI* window = ChatRoomUI::getInstance())
        window->updateChannelButton(channel, false);
    setClosedEvent();
}

void SelectChannel::enterName() {
    // The list waits beneath the name entry for the entry's answer.
    openScreenAbove(*this, EnterName::node());
}

void SelectChannel::setClosedEvent() {
    // The check precedes the close. If the saved channel is private and its name is empty, the
    // chat falls back to the local area.
    if (privateWithoutName())
        if (ChatRoomUI* window = ChatRoomUI::getInstance())
            window->updateChannelButton(ChatRoomUI::kLocalArea, false);
    Screen::setClosedEvent();
}

void SelectChannel::goBack(int backType, int /*backFlag*/) {
    if (backType != EnterName::kBackType)
        return;
    // An entry that closed without a stored name leaves the list open for another choice.
    if (ChatData::getInstance()->getSavePrivateName().empty())
        return;
    if (ChatRoomUI* window = ChatRoomUI::getInstance())
        window->updateChannelButton(ChatRoomUI::kPrivate, false);
    setClosedEvent();
}

} // namespace quivane
