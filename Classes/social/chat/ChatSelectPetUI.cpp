#include "Classes/social/chat/ChatSelectPetUI.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/ItemShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/petcard.h"
#include "Classes/pet/PetCardCell.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/detail/PetCardDetail.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/social/chat/SelectItem.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "liaotian/ui_huanshou_cha.gui.xml";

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
    // The template is the first row, and the others follow it down from its place.
    rows_.firstRowIsTemplate();
    rows_.onTap("1", {this, &ChatSelectPetUI::askDetail});
    // The card is the one of the cell inside the frame, and a frame without its cell holds none.
    rows_.onTap("nk", [this](size_t index) {
        if (LayoutView(rows_.row(index).find("nk")).find("1"))
            askDetail(index);
    });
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
    if (const Layout::Component* first = layout_.get("1"))
        rows_.setSpacing(first->getPosition());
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
    row.setText("tx1", card.name, petCardNameColor(card));
    row.setNumber("tx2", card.rating);
    row.setText("tx3", petCardRange(card));
    row.setText("tx4", card.infoText);
    row.empty("1");
    row.fill("1", petCardCell(card, row.sizeOf("1"), true));
    row.setVisible("dqzh", card.called == 1);
    row.setVisible("bkzh", card.callBlocked == 1);
}

void ChatSelectPetUI::createCurrentPetInfo(const PetCardInfo& card) {
    layout_.show("nk1");
    layout_.hide("nk2");
    layout_.fill("wpp", petCardCell(card, layout_.sizeOf("wpp"), true));
    layout_.setNumber("ms2", card.level);
    layout_.setText("ms0", card.name, petCardNameColor(card));
    layout_.setText("ms", petCardRange(card));
    layout_.setText("ms1", card.infoText);
}

void ChatSelectPetUI::askDetail(size_t index) {
    if (index >= cards().size())
        return;
    // Only the answer to this request opens its box: one that comes unasked, or again, or for another
    // screen's request would stack another. An open collection opens a box of its own for it too, as it does
    // for every detail that comes while it is there.
    replies_.inTurn(msg::PetCardDetailReply, {this, &ChatSelectPetUI::onDetail});
    SendHandler::sendMessage(PetCardDetailRequest(cards()[index]->id, kDetailOfCollection));
    showNetWait();
}

void ChatSelectPetUI::onDetail(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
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
