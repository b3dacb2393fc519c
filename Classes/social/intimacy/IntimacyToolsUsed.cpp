/*
 * Lets the player spend intimacy items on a friend. The item's reply fills the pop-up, the keypad
 * changes the count, and the friend list, opened as a picker, supplies the name and role id. The
 * use button sends item key, count and role id together, and the reply shows its text, plays an
 * effect and closes the pop-up. Count and role id are kept as members between these steps, so they
 * can be chosen in either order.
 */
#include "Classes/social/intimacy/IntimacyToolsUsed.h"

#include "quivanelab/uiedit/kinds/UELabel.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/RewardSlot.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/intimacy.h"
#include "Classes/social/friend/FriendListUI.h"
#include "engine/base/Create.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "wupin/ui_qinmidu.gui.xml";
constexpr char kItemCell[] = "d1";
constexpr char kItemName[] = "wpmz";
constexpr char kPointsLabel[] = "syxg";
constexpr char kCountButton[] = "jszjsr";
constexpr char kFriendButton[] = "insert";
constexpr char kFriendName[] = "jsslsr";
constexpr char kUseButton[] = "bt4";

constexpr float kCountFontSize = 16;
constexpr uint8_t kCountKind = 0;

} // namespace

IntimacyToolsUsed* IntimacyToolsUsed::node(const IntimacyResponse* reply, uint16_t a, uint16_t b) {
    return engine::create<IntimacyToolsUsed>(reply, a, b);
}

bool IntimacyToolsUsed::init(const IntimacyResponse* reply, uint16_t a, uint16_t b) {
    if (!reply || !openLayout(kLayout, Presentation::Modal))
        return false;
    // Copied field by field, so the pop-up needs the caller's reply only during this call.
    reply_.itemKey = reply->itemKey;
    reply_.itemName = reply->itemName;
    reply_.iconId = reply->iconId;
    reply_.quality = reply->quality;
    reply_.itemCount = reply->itemCount;
    reply_.intimacyPerItem = reply->intimacyPerItem;
    a_ = a;
    b_ = b;
    // The item's cell takes the place of all that the layout puts there.
    layout_.empty(kItemCell);
    showItemSlot(layout_, kItemCell,
                 {int16_t(reply_.iconId), int16_t(reply_.itemCount), int8_t(reply_.quality), 0},
                 SlotFit::Filling);
    layout_.setText(kItemName, reply_.itemName);
    effectLabel_ = layout_.get<qv_uiedit::UELabel>(kPointsLabel);
    // The label must exist before showCount below, which writes to it without a check.
    countLabel_ = engine::Ref<engine::LabelTTF>(uprightLabel("", kCountFontSize, rgb::kWhite, "Arial"));
    place(layout_.get(kCountButton), countLabel_.get());
    showCount();
    layout_.onTap(kCountButton, {this, &IntimacyToolsUsed::openKeypad});
    layout_.onTap(kFriendButton, {this, &IntimacyToolsUsed::pickFriend});
    layout_.onTap(kUseButton, {this, &IntimacyToolsUsed::use});
    replies_.onSuccess(msg::IntimacyUsedReply, {this, &IntimacyToolsUsed::onUsed});
    return true;
}

// Refreshes the count and the points it would give; called again whenever the keypad changes the
// count.
void IntimacyToolsUsed::showCount() {
    countLabel_->setString(std::to_string(count_));
    // Counted wide: the figure of one item is unsigned, and a large one, or its product with the count, would
    // read as negative in 32 signed bits and show a loss where the friend gains.
    const int64_t points = int64_t(reply_.intimacyPerItem) * count_;
    if (effectLabel_)
        effectLabel_->setText(text(kPoints) + "+" + std::to_string(points));
}

void IntimacyToolsUsed::openKeypad() {
    openScreen(NumInput::node(this, kCountKind, reply_.itemCount));
}

void IntimacyToolsUsed::pickFriend() {
    FriendListUI* picker = FriendListUI::node(0, FriendListUI::kRoleIdPicker, false);
    // Checked before hiding: without a picker nothing would come back to show this pop-up again.
    if (!picker)
        return;
    setVisible(false);
    // Registered anew for each pick, since the list forgets its client after a hand-over.
    FriendListUI::setFriendNameCallBack(this);
    openScreen(picker);
}

void IntimacyToolsUsed::setFriendNameAndRoleId(std::string name, uint32_t roleId) {
    // Undoes the hiding in pickFriend. The role id is kept for the request, while the name is only
    // displayed.
    setVisible(true);
    layout_.setText(kFriendName, name);
    friendRoleId_ = roleId;
}

void IntimacyToolsUsed::getInputNum(int32_t value, uint8_t kind) {
    // The keypad returns the kind it was opened with; an answer of another kind leaves the count
    // alone.
    if (kind != kCountKind)
        return;
    count_ = value;
    showCount();
}

void IntimacyToolsUsed::use() {
    showNetWait();
    SendHandler::sendMessage(IntimacyUsedRequest(reply_.itemKey, uint16_t(count_), friendRoleId_));
}

void IntimacyToolsUsed::onUsed(NetPackage& package) {
    IntimacyUsedResponse reply;
    reply.read(package);
    // A reply cut short shows no text or effect and leaves the pop-up open.
    if (package.truncated())
        return;
    if (!reply.message.empty())
        showWarning(reply.message, rgb::kRed);
    if (EffectCartoon* effects = EffectCartoon::current())
        effects->addEffect(EffectCartoon::kItemUsed);
    // Comes last, so nothing here touches the pop-up once it has been closed.
    setClosedEvent();
}

} // namespace quivane
