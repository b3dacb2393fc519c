/*
 * Gathers a receiver, a body and up to two stacks of items into one mail and sends it. The
 * constructor opens the layout and hangs the bag, the attachment cells and the body field in it.
 * `addItem` and `delItem` change `attachments_`, which holds clones in the order of the cells, and
 * each change is followed by `updateItemList`. `sendMail` reads the fields and that list but
 * clears nothing; `resetInput` does so in a separate call. Pop-ups go on the mail screen's menu
 * stack, so they need that screen to exist.
 */
#include "Classes/social/mail/MailInputUI.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextInputAreaUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/bag/BagController.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/social/friend/FriendListUI.h"
#include "Classes/social/mail/MailMenuUI.h"
#include "Classes/social/mail/MailMessages.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"

#include <cctype>
#include <charconv>

namespace quivane {
namespace {

constexpr char kLayout[] = "shejiao/ui_youjianfa.gui.xml";
constexpr char kReceiver[] = "column1";
constexpr char kNumberField[] = "display";
constexpr char kDropArea[] = "innerframe1";
constexpr char kBagPageButton[] = "but";
constexpr char kBodyArea[] = "annex";
constexpr char kAttachmentAction[] = "item";
constexpr char kTitle[] = "mail";

constexpr TextId kNoReceiver{TextFile::Warning, 2};
constexpr TextId kNothingToSend{TextFile::Warning, 3};
constexpr TextId kTwoAttachmentsAtMost{TextFile::Warning, 7};

constexpr int kAttachmentDragTag = 3;
constexpr float kBodyInset = 10;
constexpr int kBodyFontSize = 16;

// Null while there is no mail screen; the methods that open a pop-up then do nothing.
MenuManage* mailScreenStack() {
    MailMenuUI* screen = MailMenuUI::getInstance();
    return screen ? screen->getControllerMenuManage() : nullptr;
}

/// The leading digits as a number; 0 without any, as before a sign.
int leadingNumber(std::string_view text) {
    // The digit check keeps "-5" from being read as minus five. "12ab" gives 12, and a number too
    // large for an int leaves the 0, since `from_chars` does not write a value that is out of
    // range.
    int value = 0;
    if (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front())))
        std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

MailInputUI* MailInputUI::node() {
    return engine::create<MailInputUI>();
}

MailInputUI::MailInputUI() {
    // Without its layout the page stays a bare node: `bag_`, `body_` and the cells remain null,
    // which is why the other methods test them.
    if (!layout_.open(*this, kLayout))
        return;
    layout_.forwardTo(this);
    if (auto* root = layout_.mainRoot())
        root->setEnable(false);
    if (auto* component = layout_.find("totalcontainers"))
        component->setEnable(false);

    bag_ = Packsack::nodeByMyPack(layout_.surface(), int16_t(qv::ScrollAxis::Horizontal), true,
                                  Packsack::kBag, false);
    bag_->setMenuMange(mailScreenStack());
    bag_->setUIType(Packsack::kMailCompose);

    for (size_t index = 0; index < kMaxAttachments; ++index) {
        // The canvases count from 1 and the cells from 0, so index 0 looks for "wup1".
        const std::string place = qv::stringFormat("wup{0%d}", int(index + 1));
        auto* canvas = layout_.get(place);
        if (!canvas)
            continue;
        auto* cell = ItemShow::node(ItemShow::kInLayout, false, canvas->getContentSize(), true);
        // The index travels twice: as the action's data, which `itemAction` reads for a tap, and
        // as the tag, which a drop hands to `dropAttachment`.
        cell->setItemAction(intptr_t(index), this, kAttachmentAction);
        cell->setEnableDragDrop(true, kAttachmentDragTag);
        cell->setTag(int(index));
        layout_.fillCentered(place, cell);
        cells_[index] = cell;
    }
    // The area accepts the same tag that the attachment cells carry, so a cell let go over it
    // counts as dropped where it came from and stays attached.
    if (auto* dropArea = layout_.get(kDropArea))
        dropArea->setEnableAcceptDragDrop(true, kAttachmentDragTag);
    if (auto* receiver = layout_.get<qv_uiedit::UETextInput>(kReceiver))
        receiver->getTextField()->setMaxCharCount(kMaxReceiverCharacters);
    // Listening here brings the end of typing to `detachWithIME`, which tidies the number.
    if (auto* number = layout_.get<qv_uiedit::UETextInput>(kNumberField))
        number->getTextField()->addIMEListener(this);
    if (auto* area = layout_.get(kBodyArea)) {
        const engine::Size size = area->getContentSize();
        // The inset comes off both sides, so an area 300 wide gives a field of 280. The floor of 1
        // matters for an area under 20, where the negative float could not be converted to an
        // unsigned size.
        body_ = TextInputAreaUI::node(uint16_t(std::max(size.width - 2 * kBodyInset, 1.0f)),
                                      uint16_t(std::max(size.height - 2 * kBodyInset, 1.0f)));
        body_->setPosition({kBodyInset, kBodyInset});
        body_->setStyle(qv::COLOR_WHITE, kGameFont, kBodyFontSize, qv::TextAnchor::Left);
        body_->setTextSize(kMaxBodyCharacters);
        body_->setEnable(true);
        area->addChild(body_);
    }
    layout_.onTap("shouxin", [] {
        if (MailMenuUI* screen = MailMenuUI::getInstance())
            screen->initUI(MailMenuUI::kInbox);
    });
    layout_.onTap("sendout", {this, &MailInputUI::sendMail});
    layout_.onTap("insert", {this, &MailInputUI::pickFriend});
    scheduleUpdate();
}

MailInputUI::~MailInputUI() = default;

// Passes the frame time on to the bag; it runs because the constructor ends with `scheduleUpdate`.
void MailInputUI::update(float seconds) {
    if (bag_)
        bag_->update(seconds);
}

void MailInputUI::setName(const std::string& name) {
    layout_.setText(kReceiver, name);
}

std::string MailInputUI::receiverName() const {
    return layout_.textOf(kReceiver);
}

std::string MailInputUI::bodyText() const {
    return body_ ? body_->getString() : std::string();
}

void MailInputUI::setBodyText(const std::string& text) {
    if (body_)
        body_->setString(text);
}

int MailInputUI::getItemNum(int slot) const {
    const ItemShow* cell = bag_ ? bag_->getItemShow(slot) : nullptr;
    return cell && cell->getData() ? cell->getData()->count : 0;
}

// Touches, drags and drops.

void MailInputUI::onTouchFromUEComp(const std::string& name, qv::UICompoment* component) {
    // The layout's own taps have their handlers; of the bag's buttons only its page buttons work here.
    if (name == kBagPageButton && bag_)
        bag_->onTouchFromUEComp(name, component);
}

void MailInputUI::pickFriend() {
    // The list hands the tapped friend's name to `setFriendName` and closes.
    MenuManage* stack = mailScreenStack();
    // The callback below is set only once a picker exists, so a failed opening leaves the previous
    // one in place.
    FriendListUI* picker = stack ? FriendListUI::node(0, FriendListUI::kMailPicker, false) : nullptr;
    if (!picker)
        return;
    FriendListUI::setFriendNameCallBack(this);
    stack->setMenuController(picker, false);
}

void MailInputUI::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (event && event->name() == kAttachmentAction)
        openAttachment(size_t(event->data()));
}

void MailInputUI::openAttachment(size_t index) {
    MenuManage* stack = mailScreenStack();
    // A cell without an attachment can be tapped too: with one attached, the second cell sends
    // index 1, which is not below the size of 1, and nothing opens.
    if (index >= attachments_.size() || !stack)
        return;
    stack->setMenuController(
        ItemDetail::roleBagAndEquipNode(attachments_[index].get(), ItemContext::MailAttachment, true, false));
}

void MailInputUI::onStartDragDropFromUEComp(qv::UICompoment* dragged) {
    // Only drags that begin in the bag are passed on; an attachment's drag needs no work until it
    // is dropped.
    if (dragged && dragged->getDragDropTag() == BagController::kBagDragTag && bag_)
        bag_->onStartDragDropFromUEComp(dragged);
}

void MailInputUI::onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) {
    // A drop where it came from does nothing.
    if (!target || !dragged || dragged->getDragDropTag() == target->getAcceptDragDropTag())
        return;
    // The tag serves as an index only on an `ItemShow`, hence the cast before it is read.
    if (dragged->getDragDropTag() == kAttachmentDragTag && dynamic_cast<ItemShow*>(dragged))
        dropAttachment(size_t(dragged->getTag()));
    else if (dragged->getDragDropTag() == BagController::kBagDragTag && bag_)
        bag_->onStopDragDropFromUEComp(target, dragged);
}

void MailInputUI::dropAttachment(size_t index) {
    MenuManage* stack = mailScreenStack();
    if (index >= attachments_.size() || !stack)
        return;
    // Removal runs the pop-up's own function instead of calling `delItem` directly, which would
    // leave the bag's cell as it was.
    ItemDetail* holder = ItemDetail::detailNode(attachments_[index].get(), ItemContext::MailAttachment);
    // A holder whose function would do nothing is not opened, or it would stay on the stack unseen.
    if (!holder || holder->checkMenu(ItemFunction::RemoveFromMail) != MenuState::Shown)
        return;
    stack->setMenuController(holder);
    holder->doFunction(ItemFunction::RemoveFromMail);
}

bool MailInputUI::attachWithIME(qv::UICompoment*) {
    return true;
}

bool MailInputUI::detachWithIME(qv::UICompoment*) {
    // Leaves a plain number in the field when typing ends: "12ab" becomes "12", and an empty field
    // becomes "0".
    const std::string typed = layout_.textOf(kNumberField);
    layout_.setText(kNumberField, qv::stringFormat("{0%d}", leadingNumber(typed)));
    return true;
}

// Attachments.

bool MailInputUI::addItem(PropItemDisplay* item, int32_t amount) {
    if (!item || amount < 1)
        return false;
    // Merging comes before the limit, so more pieces of an attached unit still go in when both
    // places are taken.
    const auto same = std::ranges::find_if(
        attachments_, [item](const auto& attached) { return attached->unitId == item->unitId; });
    // The sum is formed as an int and capped before it is narrowed: 65000 and 1000 more give
    // 65535, where a plain cast of 66000 would wrap to 464.
    if (same != attachments_.end()) {
        (*same)->count = uint16_t(std::min<int32_t>((*same)->count + amount, UINT16_MAX));
        updateItemList();
        return true;
    }
    if (attachments_.size() >= kMaxAttachments) {
        showError(kTwoAttachmentsAtMost);
        return false;
    }
    // The count is set on a clone, so the caller's item keeps its own.
    engine::Ref<PropItemDisplay> attached = item->clone();
    attached->count = uint16_t(std::min<int32_t>(amount, UINT16_MAX));
    attachments_.push_back(std::move(attached));
    updateItemList();
    return true;
}

bool MailInputUI::delItem(PropItemDisplay* item) {
    // Compares addresses, not unit ids: the caller has to pass an object from `attachments()`, as
    // the bag's item of the same unit is not found. Erasing drops the page's reference, so `item`
    // is not used afterwards.
    const auto found =
        std::ranges::find_if(attachments_, [item](const auto& attached) { return attached.get() == item; });
    if (!item || found == attachments_.end())
        return false;
    attachments_.erase(found);
    updateItemList();
    return true;
}

void MailInputUI::updateItemList() {
    // Cells follow the order of the list without gaps: when the first of two attachments goes, the
    // second moves to the first cell and the second cell is emptied.
    for (size_t index = 0; index < kMaxAttachments; ++index) {
        if (!cells_[index])
            continue;
        if (index < attachments_.size())
            cells_[index]->updateItem(attachments_[index].get());
        else
            cells_[index]->setEmpty();
    }
}

void MailInputUI::refillBagCell(const PropItemDisplay& attachment) const {
    if (ItemShow* cell = bag_ ? bag_->getItemShow(attachment.slot) : nullptr)
        cell->updateItem(bag_->getPropItemDisplay(attachment.slot));
}

void MailInputUI::resetInput() {
    setBodyText("");
    // The exchange empties `attachments_` at once, while the old list lives until the loop ends,
    // so each slot can still be read for its refill.
    for (const auto& attached : std::exchange(attachments_, {}))
        refillBagCell(*attached);
    updateItemList();
}

void MailInputUI::sendMail() {
    SendMailRequest request;
    request.receiverName = receiverName();
    // The receiver is checked first, so a wholly empty page complains about the receiver. After
    // that, either a text or an attachment is enough.
    if (request.receiverName.empty())
        return showError(kNoReceiver);
    request.text = bodyText();
    if (attachments_.empty() && request.text.empty())
        return showError(kNothingToSend);
    request.title = kTitle;
    request.attachmentCount = int16_t(attachments_.size());
    // The request's arrays are filled by position; `addItem` keeps the index below
    // `kMaxAttachments`.
    for (size_t index = 0; index < attachments_.size(); ++index) {
        request.itemIds[index] = attachments_[index]->unitId;
        request.amounts[index] = attachments_[index]->count;
    }
    SendHandler::sendMessage(request);
    showNetWait();
}

} // namespace quivane
