/*
 * Shows the VIP gift bags as rows in a scroll pane and sends the claims for them. The list asked
 * for at the start arrives in `onBags`, is kept in `reply_` and drawn by `drawGiftDetails`, which
 * writes each bag's index into the tags of its row, icon and button. The touch handlers go from
 * that tag back to the bag. A claim puts its index into `claimed_` and sends the goods id;
 * `onClaimed` takes the index out again, has the level page mark that level's gifts and asks for a
 * new list, which redraws the rows.
 */
#include "Classes/reward/vip/QVVipGiftBag.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/reward/vip/QVVipMainScene.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "vip/ui_vip3.gui.xml";
constexpr char kPane[] = "lbdwk";
constexpr char kRow[] = "lbwk1";
constexpr char kIcon[] = "lbicon0";
constexpr char kName[] = "lbsm1";
constexpr char kClaim[] = "b1";
constexpr char kIconFolder[] = "vip_icon/item";
constexpr float kRowX = 5;
constexpr float kRowGap = 12;
constexpr float kNameSize = 14;
constexpr Rgb kNameColour = 0xffff00;
constexpr engine::Point kNameOffset{0, 13};

/// The claim was refused; the body gives the reason.
constexpr uint8_t kRefusedWithReason = 2;
constexpr TextId kClaimed{TextFile::Vip, 27};
constexpr TextId kRefused{TextFile::Vip, 23};
constexpr char kCancelAction[] = "cancel";

} // namespace

QVVipGiftBag* QVVipGiftBag::getInstance(bool create) {
    if (!openInstance() && create)
        engine::create<QVVipGiftBag>();
    return openInstance();
}

bool QVVipGiftBag::init() {
    // This goes out before the handlers below are hung, so it counts on the reply being dispatched
    // later and not within the call.
    SendHandler::sendMessage(QVVIPGiftBagRequest());
    // Modal, where the layout alone would not be: the level page stays shown beneath, and its tabs, arrows
    // and gift slots would take the touches beside the bags.
    if (!layout_.open(*this, kLayout, Presentation::Modal))
        return false;
    layout_.hide(kRow);
    layout_.onTap("close", {this, &QVVipGiftBag::close});
    layout_.onTap(kClaim, {this, &QVVipGiftBag::claim});
    layout_.onTap(kIcon, {this, &QVVipGiftBag::showDetail});
    replies_.on(msg::VipGiftBagsReply, {this, &QVVipGiftBag::onBags});
    replies_.on(msg::VipClaimGiftReply, {this, &QVVipGiftBag::onClaimed});
    return true;
}

void QVVipGiftBag::onBags(NetPackage& package) {
    // The panel shows no wait of its own for its lists.
    if (!package.succeeded())
        return showRefusal(package);
    // Read into a fresh object and moved over only once complete: a truncated package leaves the
    // last list and its rows as they were.
    auto reply = std::make_unique<QVVIPGiftBagResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    reply_ = std::move(reply);
    drawGiftDetails();
}

void QVVipGiftBag::drawGiftDetails() {
    qv::UIScrollView* pane = layout_.scrollView(kPane);
    auto* first = layout_.get(kRow);
    if (!pane || !first)
        return;
    // Starts at 1 because row 0 is the layout's own and is reused; the copies leave the pane
    // before `rows_` forgets them.
    for (size_t index = 1; index < rows_.size(); ++index)
        pane->removeComponent(rows_[index]);
    rows_.clear();
    // The layout's own row shows the first bag; a list without bags leaves nothing of an earlier one.
    first->setVisible(false);
    pane->setEnableElasticity(false);
    const float height = first->getContentSize().height;
    // The other rows are read afresh from the file's own first row, as the file has it.
    ui::UEEditDecode* decode = ui::UEEditDecode::getInstance();
    const qv::XMLNode* pattern = decode->findUEXmlNode(layout_.surface(), kRow);

    for (size_t index = 0; index < reply_->bags.size(); ++index) {
        const auto& bag = reply_->bags[index];
        engine::Node* row = first;
        if (index == 0) {
            first->setVisible(true);
            first->setTag(0);
            LayoutView(first).hide("lbicon1");
        } else {
            row = pattern ? decode->copyWithXmlAndSurface(pattern, layout_.surface(), int(index)) : nullptr;
            // Stopping, not skipping, keeps row i on bag i; `rows_` may then be shorter than the
            // list, which `claim` checks for.
            if (!row)
                break;
            row->setTag(int(index));
            // With a height of 60, rows 1 and 2 stand at 72 and 144.
            row->setPosition(kRowX, (height + kRowGap) * float(index));
            pane->addComponent(row);
        }
        rows_.push_back(row);
        const LayoutView parts(row);
        if (auto* icon = parts.get(kIcon)) {
            icon->setTag(int(index));
            auto* cell = ItemShow::node(ItemShow::kInLayout, false, icon->getContentSize(), true);
            cell->setIconPath(kIconFolder);
            cell->updateItem(int16_t(bag.iconId), 1, 0, 0);
            parts.fill(kIcon, cell);
        }
        parts.clear(kName);
        place(parts.get(kName), uprightLabel(bag.name, kNameSize, kNameColour, "Arial"), align::kTopLeft,
              kNameOffset);
        if (auto* button = parts.get<ui::UEPToggleButton>(kClaim)) {
            button->setSelectedTouchInvalid(true);
            button->setChecked(!bag.claimable);
            button->setTag(int(index));
        }
    }
    pane->resetBounds();
}

void QVVipGiftBag::claim(Layout::Component& button) {
    const int index = button.getTag();
    if (!reply_ || index < 0 || size_t(index) >= reply_->bags.size() || size_t(index) >= rows_.size())
        return;
    auto& bag = reply_->bags[size_t(index)];
    if (bag.claimable) {
        // A second touch before the next list sends nothing.
        bag.claimable = false;
        // Noted once per message sent and in the order of sending, since `onClaimed` matches
        // answers by order alone. The index was checked above, so the send below does go out.
        claimed_.asked(index);
        buttonGetGift(uint8_t(index));
    }
    LayoutView(rows_[size_t(index)]).setChecked(kClaim, true);
    // The bag's index is also the index into the level reply's gift lists: the third bag, index 2,
    // belongs to VIP 3.
    if (QVVipMainScene* screen = QVVipMainScene::getInstance(true))
        screen->setIndex(index);
}

void QVVipGiftBag::buttonGetGift(uint8_t index) {
    if (reply_ && index < reply_->bags.size())
        SendHandler::sendMessage(QVVIPGetGiftRequest(reply_->bags[index].goodsId));
}

void QVVipGiftBag::onClaimed(NetPackage& package) {
    // The answer is the oldest claim's, whatever bag was touched since: it marks that bag's level.
    const std::optional<int> claimed = claimed_.answered();
    // By now the entry is taken, whatever the result: with claims for bags 0 and 3 out, a refusal
    // of the first uses up the 0 and the next success still marks 3.
    if (package.getResult() == 0) {
        showError(kClaimed);
        if (QVVipMainScene* screen = QVVipMainScene::getInstance(true)) {
            if (claimed)
                screen->setIndex(*claimed);
            screen->modifyItem();
        }
        SendHandler::sendMessage(QVVIPGiftBagRequest());
        return;
    }
    // Only this result is read for a reason string; an empty one falls back to the panel's own
    // text. Other failures show nothing here.
    if (package.getResult() != kRefusedWithReason)
        return;
    const std::string reason = package.popString();
    showError(reason.empty() ? text(kRefused) : reason);
}

void QVVipGiftBag::showDetail(Layout::Component& icon) {
    const int index = icon.getTag();
    if (reply_ && index >= 0 && size_t(index) < reply_->bags.size())
        openScreen(ItemDetail::vipNode(reply_->bags[size_t(index)].goodsId));
}

void QVVipGiftBag::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (event && event->name() == kCancelAction)
        setClosedEvent();
}

// The level page listens for the same reply, so the new list brings its gift-bag tab up to date
// after the panel has gone.
void QVVipGiftBag::close() {
    CloseChild::closeChild(this, nullptr, nullptr, true);
    SendHandler::sendMessage(QVVIPGiftBagRequest());
}

} // namespace quivane
