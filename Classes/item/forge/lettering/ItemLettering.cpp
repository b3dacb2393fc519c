/*
 * Takes the text from the input at the touch of the button and sends it with a confirmed byte of
 * 0. The answer either reports the engraving done or carries a question, and a yes sends the same
 * text again with a confirmed byte of 1. `lettering_` holds the text between the two requests,
 * while `item_` and `location_` say which piece is meant and in which pack to find its fresh
 * record. Success refreshes the detail pop-up beneath and then closes this screen.
 */
#include "Classes/item/forge/lettering/ItemLettering.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/item.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"

namespace quivane {
namespace {

constexpr TextId kNothingToEngrave{TextFile::Menu, 1106};
constexpr TextId kEngraved{TextFile::Menu, 1107};
constexpr Rgb kEngravedColor = 0xFFFF00;
constexpr char kInput[] = "sr";
constexpr char kHint[] = "xgts";

/// The answer's state byte: anything else is followed by a question for the player.
constexpr uint8_t kDone = 0;

} // namespace

ItemLettering* ItemLettering::node(PropItemDisplay* item, const std::string& nameMarkup, uint8_t location) {
    if (!item)
        return nullptr;
    return engine::create<ItemLettering>(*item, nameMarkup, location);
}

ItemLettering::ItemLettering(PropItemDisplay& item, std::string nameMarkup, uint8_t location)
    : item_(&item), nameMarkup_(std::move(nameMarkup)), location_(location) {
    replies_.onSuccess(msg::GetItemLetteringReply, {this, &ItemLettering::onEngraved});
}

bool ItemLettering::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    // The input is optional: without it the screen still opens, and `field_` stays null.
    if (auto* input = layout_.get<qv_uiedit::UETextInput>(kInput)) {
        field_ = input->getTextField();
        field_->setMaxCharCount(ThirdSdkMgr::isSdkThai() ? kMaxCharactersThai : kMaxCharacters);
        field_->addIMEListener(this);
        field_->getTextField()->setFontSize(kInputFontSize);
    }
    layout_.onTap("button1", {this, &ItemLettering::engrave});
    layout_.onTap("equipname", {this, &ItemLettering::showDetail});
    setContent();
    return true;
}

void ItemLettering::setContent() {
    if (engine::Node* slot = layout_.get("equipname")) {
        ItemShow* shown = ItemShow::node(-1, false, slot->getContentSize(), true);
        shown->updateItem(int16_t(item_->iconId), 0, int8_t(item_->quality), 0);
        layout_.fill("equipname", shown);
    }
    if (engine::Node* label = layout_.get("zbname")) {
        TextShow* name = TextShow::node(int(label->getContentSize().width), 0, qv::COLOR_BLACK);
        name->addText(nameMarkup_, qv::TextAnchor::Left);
        layout_.fill("zbname", name);
    }
}

void ItemLettering::engrave() {
    // Kept in the member because the confirmed request is sent from a later callback, through the
    // same `send`.
    lettering_ = layout_.textOf(kInput);
    if (lettering_.empty())
        return showError(kNothingToEngrave);
    send(0);
}

void ItemLettering::send(uint8_t confirmed) {
    showNetWait();
    SendHandler::getItemLettering(item_->unitId, lettering_, confirmed);
}

void ItemLettering::showDetail() {
    showNetWait();
    openScreen(ItemDetail::ReiningNode(item_, location_ == kInBag));
}

void ItemLettering::onEngraved(NetPackage& package) {
    // The state byte decides what follows it: nothing more is read for `kDone`, a question for any
    // other value. Either way a truncated reply is dropped before it changes or shows anything.
    const uint8_t state = package.popU8();
    if (state == kDone) {
        if (package.truncated())
            return;
        // Comes before the closing, since it reaches the pop-up through `getFather()`.
        refreshOpener();
        showWarning(kEngraved, kEngravedColor);
        return setClosedEvent();
    }
    const std::string question = package.popString();
    if (package.truncated())
        return;
    // The text that was taken at the first touch goes again, whatever the field holds now.
    boxes_.open({.text = question,
                 .onOk = [this] { send(1); },
                 .okCommand = "lettering_ok",
                 .cancelCommand = "lettering_cancel",
                 .event = PopUpEvent::OneAtATime});
}

// The pop-up shows the piece's fresh record. It is the one with the piece's id: the slot may hold another by
// now.
void ItemLettering::refreshOpener() {
    // An opener of another kind is left alone.
    auto* opener = dynamic_cast<ItemDetail*>(getFather());
    if (!opener)
        return;
    const UserData& user = userData();
    // Any location but `kInBag` is looked up among the worn pieces. If that pack is missing or no
    // longer holds the piece, the pop-up keeps its old record.
    const Pack* pack = location_ == kInBag ? user.getPacksack() : user.getEquipPack();
    if (PropItemDisplay* fresh = pack ? pack->getItemByUnitId(item_->unitId) : nullptr)
        opener->reset(fresh);
}

bool ItemLettering::attachWithIME(qv::UICompoment* field) {
    // Only the engraving input's own text field has `kInput` as its parent, so focus elsewhere
    // leaves the hint showing.
    if (field && field->getParent() == layout_.find(kInput))
        layout_.hide(kHint);
    return true;
}

bool ItemLettering::detachWithIME(qv::UICompoment*) {
    // The hint returns only over an empty input; otherwise it would lie over what the player
    // typed.
    if (layout_.textOf(kInput).empty())
        layout_.show(kHint);
    return true;
}

} // namespace quivane
