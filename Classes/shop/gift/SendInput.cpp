/*
 * Runs the pop-up that gives a mall goods to another player. The quantity is kept in quantity_,
 * while the receiver's name lives only in the layout's field, whether typed or set by the friend
 * list, and is read back when the gift is sent. The keypad and the friend list answer through the
 * listener methods, and a successful reply shows its text and closes the pop-up.
 */
#include "Classes/shop/gift/SendInput.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/shop.h"
#include "Classes/social/friend/FriendListUI.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "shangcheng/ui_zengsong.gui.xml";
constexpr char kReceiver[] = "jsslsr";
constexpr char kQuantity[] = "jszjsr";
constexpr char kTotal[] = "sxfsz";
constexpr char kQuantityFont[] = "Arial";
constexpr float kQuantitySize = 16;
/// The keypad's kind for the quantity; reports of any other are not this pop-up's.
constexpr uint8_t kQuantityKind = 0;

} // namespace

// Gives null for a missing detail or when init fails. The failed object is deleted directly
// because it joins the autorelease pool only after init succeeds.
SendInput* SendInput::node(PropItemDetailInfoReponse* detail, uint16_t goodsId, uint16_t unitPrice) {
    if (!detail)
        return nullptr;
    auto* popUp = new SendInput(goodsId, unitPrice);
    if (!popUp->init(detail)) {
        delete popUp;
        return nullptr;
    }
    popUp->autorelease();
    return popUp;
}

bool SendInput::init(PropItemDetailInfoReponse* detail) {
    if (!openLayout(kLayoutFile, Presentation::Modal))
        return false;
    const int refine = detail->equip ? detail->equip->refineLevel : 0;
    ItemShow* slot = ItemShow::node(layout_.sizeOf("d1"));
    slot->updateItem(int16_t(detail->iconId), 0, int8_t(detail->quality), int16_t(refine));
    layout_.empty("d1");
    layout_.fill("d1", slot);
    layout_.setText("wpmz", detail->name);
    layout_.setNumber(kTotal, unitPrice_);
    // The label is held in a member because getInputNum rewrites it in place after an entry.
    quantityLabel_ = uprightLabel(std::to_string(quantity_), kQuantitySize, rgb::kWhite, kQuantityFont);
    layout_.fillCentered(kQuantity, quantityLabel_.get());
    layout_.onTap(kQuantity, {this, &SendInput::askQuantity});
    layout_.onTap("insert", {this, &SendInput::pickFriend});
    layout_.onTap("bt4", {this, &SendInput::send});
    replies_.onSuccess(msg::ShopSendReply, {this, &SendInput::onSent});
    return true;
}

void SendInput::askQuantity() {
    openScreen(NumInput::node(this, kQuantityKind, kMostAtOnce, NumInput::CloseMode::MarkClosed));
}

void SendInput::getInputNum(int32_t number, uint8_t kind) {
    if (kind != kQuantityKind)
        return;
    quantity_ = number;
    quantityLabel_->setString(std::to_string(number));
    // A unit price of 250 and an entry of 12 show 3000; the total is display only, since send
    // passes no price.
    layout_.setNumber(kTotal, int64_t(unitPrice_) * number);
}

void SendInput::pickFriend() {
    FriendListUI* picker = FriendListUI::node(0, FriendListUI::kGiftPicker, false);
    if (!picker)
        return;
    // Registered only once the picker exists, so a failed picker leaves this pop-up visible and no
    // callback behind.
    FriendListUI::setFriendNameCallBack(this);
    picking_ = true;
    setVisible(false);
    openScreen(picker);
}

// Leaves picking_ set; it is setFocus that clears it and drops the callback.
void SendInput::setFriendName(std::string name) {
    setVisible(true);
    layout_.setText(kReceiver, name);
}

void SendInput::setFocus(int) {
    // The pop-up is hidden only while the list is open: it never blocks the game unseen.
    if (!picking_)
        return;
    picking_ = false;
    FriendListUI::forgetFriendNameCallBack(this);
    setVisible(true);
}

void SendInput::send() {
    showNetWait();
    SendHandler::shopSend(goodsId_, uint16_t(quantity_), layout_.textOf(kReceiver));
}

void SendInput::onSent(NetPackage& package) {
    quivane::showInfo(package.popString());
    setClosedEvent();
}

} // namespace quivane
