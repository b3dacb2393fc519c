/*
 * Edits the name that private messages go to and stores it in ChatData only through save(). name_
 * starts as the stored name and is read again from the field when the field loses the keyboard or
 * the friend picker hands a name over. For the picker, this screen registers itself as the
 * callback and gives up its place on the menu chain, while the channel list below stays hidden
 * until setFocus shows it again.
 */
#include "Classes/social/chat/EnterName.h"

#include "Classes/app/MenuManage.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/friend/FriendListUI.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "liaotian/ui_liaotian_tanchu1.gui.xml";
constexpr char kInput[] = "shuru";
constexpr char kEmptyHint[] = "mingzi";

} // namespace

EnterName* EnterName::node() {
    return engine::create<EnterName>();
}

bool EnterName::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    // SelectChannel::goBack ignores other types, so without this one a stored name would not
    // switch the chat to the private channel.
    setBackUIType(kBackType);
    name_ = ChatData::getInstance()->getSavePrivateName();
    if (auto* input = layout_.get<qv_uiedit::UETextInput>(kInput)) {
        field_ = input->getTextField();
        field_->setMaxCharCount(kMaxCharacters);
        field_->addIMEListener(this);
        layout_.setText(kInput, name_);
    }
    layout_.setVisible(kEmptyHint, name_.empty());
    layout_.onTap("totalcontainers", {this, &EnterName::setClosedEvent});
    layout_.onTap("queding", {this, &EnterName::save});
    layout_.onTap("xuanze", {this, &EnterName::pickFriend});
    return true;
}

// The name is stored before the close because SelectChannel::goBack reads it back from ChatData
// and stops when it is empty.
void EnterName::save() {
    ChatData::getInstance()->setSavePrivateName(name_);
    setClosedEvent();
}

void EnterName::pickFriend() {
    // The friend list takes the place of this entry and of the channel list below it until it closes:
    // its closing shows this entry again, and `setFocus` the channel list.
    FriendListUI* picker = FriendListUI::node(0, FriendListUI::kChatPicker, false);
    MenuManage* stack = getControllerMenuManage();
    // Both are checked before anything is hidden, so a failure leaves this entry and the channel
    // list as they were.
    if (!picker || !stack)
        return;
    if (MenuController* father = getFather())
        father->setVisible(false);
    stack->setCurrentUnvisible(false);
    FriendListUI::setFriendNameCallBack(this);
    stack->setMenuController(picker);
}

void EnterName::setFriendName(std::string name) {
    layout_.setText(kInput, name);
    updateInput();
}

void EnterName::setFocus(int /*backFlag*/) {
    if (MenuController* father = getFather())
        father->setVisible(true);
}

bool EnterName::attachWithIME(qv::UICompoment* /*field*/) {
    layout_.hide(kEmptyHint);
    return true;
}

bool EnterName::detachWithIME(qv::UICompoment* /*field*/) {
    updateInput();
    return true;
}

// Reading from the field gives typed and picked names the same path. The hint returns here when
// nothing was entered.
void EnterName::updateInput() {
    name_ = layout_.textOf(kInput);
    layout_.setVisible(kEmptyHint, name_.empty());
}

} // namespace quivane
