#include "Classes/social/chat/ChatSelectPetUI.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/petcard.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/detail/PetCardDetail.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/social/chat/SelectItem.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "liaotian/ui_huanshou_cha.gui.xml";
constexpr char kIconFolder[] = "peticon";
constexpr char kLockPicture[] = "peticon/lock.png";
constexpr int kLockOrder = 100;
constexpr float kLockMargin = 2;

Rgb nameColor(const PetCardInfo& card) {
    return qualityColor(card.getQualityColor());
}

/// The card's icon in a slot of the canvas's size, with its lock and its mark of a new card.
ItemShow* cardCell(const PetCardInfo& card, engine::Size size) {
    ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, size, true);
    cell->setIconPath(kIconFolder);
    cell->updateItem(int16_t(card.iconId), 0, int8_t(card.getQualityColor()), 0);
    if (card.locked != 0) {
        if (engine::Sprite* lock = ui::UIResourcesManage::create(kLockPicture)) {
            lock->setAnchorPoint({0, 1});
            lock->setScaleY(-1);
            lock->setPosition(kLockMargin, size.height - lock->getContentSize().height - kLockMargin);
            cell->addChild(lock, kLockOrder);
        }
    }
    cell->setNewIcon(card.isNew != 0);
    // The new mark stands over the lock, as in every pet card cell.
    if (engine::Node* mark = cell->getChildByTag(ItemShow::kNewMark))
        cell->reorderChild(mark, kLockOrder + 1);
    return cell;
}

std::string rangeText(const PetCardInfo& card) {
    return qv::stringFormat("{0%d}-{1%d}", int64_t(card.rangeLow), int64_t(card.rangeHigh));
}

} // namespace

ChatSelectPetUI* ChatSelectPetUI::node() {
    const ChatRoomUI* window = ChatRoomUI::getInstance();
    if (!window || !window->getPetCardList())
        return nullptr;
    return engine::create<ChatSelectPetUI>();
}

bool ChatSelectPetUI::init() {
    createUI();
    if (!built_)
        return false;
    replies_.onSuccess(msg::PetCardDetailReply, {this, &ChatSelectPetUI::onDetail});
    return true;
}

const std::vector<std::unique_ptr<PetCardInfo>>& ChatSelectPetUI::cards() const {
    static const std::vector<std::unique_ptr<PetCardInfo>> none;
    const ChatRoomUI* window = ChatRoomUI::getInstance();
    const PetCardListResponse* list = window ? window->getPetCardList() : nullptr;
    return list ? list->cards : none;
}

void ChatSelectPetUI::createUI() {
    if (built_ || !openLayout(kLayout))
        return;
    built_ = true;
    // Taps beside the cards reach the pick list's tabs.
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    layout_.setEnabled("wk", false);
    rows_.attach(layout_, "hd", "1");
    rows_.onTap("1", {this, &ChatSelectPetUI::askDetail});
    rows_.onTap("nk", {this, &ChatSelectPetUI::askDetail});
    layout_.onTap("wpp", [this] {
        if (current_)
            askDetail(*current_);
    });
    initList();
    const ChatRoomUI* window = ChatRoomUI::getInstance();
    const uint16_t limit = window && window->getPetCardList() ? window->getPetCardList()->cardMax : 0;
    layout_.setText("cys1", qv::stringFormat("{0%d}/{1%d}", int(cards().size()), int(limit)));
}

void ChatSelectPetUI::initList() {
    layout_.show("nk2");
    layout_.hide("nocwsm2", "nk1");
    current_.reset();
    rows_.clear();
    for (size_t index = 0; index < cards().size(); ++index) {
        const PetCardInfo& card = *cards()[index];
        LayoutView row = rows_.add();
        row.setEnabled("an", false);
        createPetItem(card, row);
        if (card.called == 1) {
            current_ = index;
            createCurrentPetInfo(card);
        }
    }
    rows_.finish();
}

void ChatSelectPetUI::createPetItem(const PetCardInfo& card, LayoutView row) {
    row.setNumber("tx0", card.level);
    row.setText("tx1", card.name, nameColor(card));
    row.setNumber("tx2", card.rating);
    row.setText("tx3", rangeText(card));
    row.setText("tx4", card.infoText);
    row.fill("1", cardCell(card, row.sizeOf("1")));
    row.setVisible("dqzh", card.called == 1);
    row.setVisible("bkzh", card.callBlocked == 1);
}

void ChatSelectPetUI::createCurrentPetInfo(const PetCardInfo& card) {
    layout_.show("nk1");
    layout_.hide("nk2");
    layout_.fill("wpp", cardCell(card, layout_.sizeOf("wpp")));
    layout_.setNumber("ms2", card.level);
    layout_.setText("ms0", card.name, nameColor(card));
    layout_.setText("ms", rangeText(card));
    layout_.setText("ms1", card.infoText);
}

void ChatSelectPetUI::askDetail(size_t index) {
    if (index >= cards().size())
        return;
    SendHandler::sendMessage(PetCardDetailRequest(cards()[index]->id, 0));
    showNetWait();
}

void ChatSelectPetUI::onDetail(NetPackage& package) {
    auto detail = engine::makeRef<PetCardDetailResponse>();
    detail->read(package);
    if (package.truncated())
        return;
    // Its action hands the pet to `SelectItem::addPet`.
    MenuController* popUp = PetCardDetail::create(detail, PetCardDetail::kChatLink);
    for (engine::Node* up = getParent(); up; up = up->getParent())
        if (auto* picker = dynamic_cast<SelectItem*>(up))
            return openScreenAbove(*picker, popUp);
}

} // namespace quivane
