/*
 * Swaps two child views, the bag and the pet cards, and passes a linked item or pet to the open
 * chat window. setUIType leads to both tabs; the pet tab needs a card list held by the chat
 * window. If there is none, it sends a request and leaves the current tab in place, and onPetCards
 * stores the reply and calls setUIType again.
 */
#include "Classes/social/chat/SelectItem.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/bag/RoleBag.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/petcard.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/social/chat/ChatSelectPetUI.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "liaotian/ui_shangkuang.gui.xml";
constexpr char kBagButton[] = "bagbutton";
constexpr char kPetButton[] = "huanshoubutton";

} // namespace

SelectItem* SelectItem::node(MenuManage* manage) {
    return engine::create<SelectItem>(manage);
}

SelectItem* SelectItem::getInstance() {
    return openInstance();
}

void SelectItem::addItem(UnitIdRef itemId, const std::string& name, int color, uint8_t itemFlag) {
    // Without an open chat window the choice is dropped, and the list closes all the same.
    if (ChatRoomUI* window = ChatRoomUI::getInstance())
        window->addItem(itemId, name, uint32_t(color), itemFlag);
    setClosedEvent();
}

void SelectItem::addPet(uint64_t petId, const std::string& name, int color) {
    if (ChatRoomUI* window = ChatRoomUI::getInstance())
        window->addPet(petId, name, uint32_t(color));
    setClosedEvent();
}

bool SelectItem::init(MenuManage* manage) {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    // The chain must be kept before the first setUIType below, because showBag locks it to create
    // the bag.
    manage_ = watchChain(manage);
    becomeOpen();
    for (const char* name : {kBagButton, kPetButton})
        if (auto* tab = layout_.get<ui::UEPToggleButton>(name))
            tab->setSelectedTouchInvalid(true);
    // The bag's page buttons.
    layout_.onTap("but", [](qv_uiedit::UEComponent& component) {
        // The bag is looked up at each tap, since the pet tab takes it away.
        if (RoleBag* bag = RoleBag::getInstance())
            bag->onTouchFromUEComp(component.getName(), &component);
    });
    layout_.onTap(kBagButton, [this] { setUIType(kBagTab); });
    layout_.onTap(kPetButton, [this] { setUIType(kPetTab); });
    replies_.on(msg::PetCardListReply, {this, &SelectItem::onPetCards});
    setUIType(kBagTab);
    return true;
}

void SelectItem::setUIType(int type) {
    // A repeated choice of the shown tab does nothing. tab_ starts at kNoTab, -1, so the first
    // call from init with kBagTab, 0, gets past this check.
    if (type == tab_)
        return;
    if (type == kPetTab) {
        ChatRoomUI* window = ChatRoomUI::getInstance();
        if (!window || !window->getPetCardList()) {
            // The tab goes down once the cards are there.
            layout_.setChecked(kPetButton, false);
            // A list that never came is asked for again on the tab, and the next one is not taken for it.
            waitingForPets_.start();
            SendHandler::sendMessage(PetCardListRequest());
            showNetWait();
            return;
        }
        showPets();
    } else {
        showBag();
    }
    tab_ = int8_t(type);
    // Both buttons are set from tab_, so the checks follow the view shown and not the last touch.
    layout_.setChecked(kBagButton, tab_ == kBagTab);
    layout_.setChecked(kPetButton, tab_ == kPetTab);
}

void SelectItem::showPets() {
    if (bagView_) {
        // The pointer is cleared right after the removal, because the child may be destroyed once
        // its parent lets go.
        bagView_->removeFromParent();
        bagView_ = nullptr;
    }
    if (!petView_ && (petView_ = ChatSelectPetUI::node()))
        addChild(petView_);
}

void SelectItem::showBag() {
    if (petView_) {
        petView_->removeFromParent();
        petView_ = nullptr;
    }
    if (bagView_)
        return;
    RoleBag* bag = RoleBag::create(manage_.lock().get(), RoleBag::kInChatPicker);
    // The one bag there is may be showing in the character's frame.
    if (!bag || bag->getParent())
        return engine::log("chat picker: the bag is in use");
    // Set only for a bag without another parent, so showPets never takes away a bag that hangs in
    // a different frame.
    bagView_ = bag;
    addChild(bagView_);
}

void SelectItem::onPetCards(NetPackage& package) {
    // Only the answer to the request counts.
    if (!waitingForPets_.take())
        return;
    // The wait ends before the result is examined, so a refusal or a cut-off reply does not leave
    // it on screen.
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    auto list = std::make_unique<PetCardListResponse>();
    list->read(package);
    ChatRoomUI* window = ChatRoomUI::getInstance();
    if (package.truncated() || !window)
        return;
    // The list must be in the window before setUIType looks for it there, or the tab would send
    // another request.
    window->setPetCardList(std::move(list));
    setUIType(kPetTab);
}

} // namespace quivane
