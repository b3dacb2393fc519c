/*
 * Runs a bag panel on a layout: a BagController draws the slots, while this class handles paging,
 * sorting, unlocking, taps, drops and cool-downs. It shows either the player's bag and fashion
 * bag, switched by setPackType, or one container handed in. The panel, not the grid, listens to
 * the containers: a change reaches updateItem, which sees to new marks and an open pop-up before
 * the grid redraws. Requests go out through SendHandler under a wait notice, which the reply's
 * handler closes. The mode in uiType_ decides what a tap or a drop does.
 */
#include "Classes/item/bag/Packsack.h"

#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/bag/RoleBag.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/bag.h"
#include "Classes/net/messages/character.h"
#include "Classes/net/messages/forge.h"
#include "Classes/net/messages/npctrade.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/shop/auction/NpcMarket.h"
#include "Classes/shop/auction/NpcSupply.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "engine/scene/Director.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <cmath>

namespace quivane {
namespace {

constexpr TextId kSortCoolingDown{TextFile::Warning, 80};
constexpr TextId kExpanded{TextFile::Warning, 84};
constexpr TextId kNotForMail{TextFile::Warning, 112};
constexpr TextId kNotForAuction{TextFile::Warning, 179};
constexpr TextId kShopCoolingDown{TextFile::Warning, 270};

// Names of layout components. The shop button, the clocks and the money labels may be absent from
// a layout, so they go through showOptional and setOptionalText; the pane and the indicator are
// checked for null where they are used.
constexpr char kPages[] = "wk";
constexpr char kIndicator[] = "nk1";
constexpr char kSortButton[] = "zhenglianniu";
constexpr char kShopButton[] = "shangdianniu";
constexpr char kMoney[] = "goldshowed";
constexpr char kDiamonds[] = "diamondshowed";
constexpr char kCoupons[] = "liquanshowed";
constexpr char kSortClock[] = "djs1";
constexpr char kShopClock[] = "djs2";

constexpr char kExpandAction[] = "addok";

/// Points that a touch travels before the pages follow it: more than usual, so that a tap stays a tap.
constexpr float kPageDragThreshold = 50;
constexpr float kElasticitySeconds = 2;
/// The remote shop's cool-down does not hold from this VIP level on.
constexpr uint8_t kVipWithoutShopCooldown = 3;
/// The remote shop is the trade of this id.
constexpr uint32_t kRemoteShopId = 2;
constexpr eNpcTradeType kRemoteShopTradeType = eNpcTradeType::FromBag;

float wholeSeconds(float seconds) {
    return std::trunc(seconds);
}

} // namespace

// A null reply is what marks the panel as the player's own: init then takes the containers from
// the player's data and packType picks the first one shown.
std::unique_ptr<Packsack> Packsack::nodeByMyPack(ui::UESurfaceNode* surface, int16_t axis, bool dragDrop,
                                                 uint8_t packType, bool remoteShop) {
    auto panel = std::make_unique<Packsack>(surface, axis, nullptr, remoteShop);
    panel->init(dragDrop, packType);
    return panel;
}

std::unique_ptr<Packsack> Packsack::nodeByOtherPack(ui::UESurfaceNode* surface, int16_t axis, bool dragDrop,
                                                    PacksackResponse* reply, bool remoteShop) {
    auto panel = std::make_unique<Packsack>(surface, axis, reply, remoteShop);
    panel->init(dragDrop, kOtherPack);
    return panel;
}

Packsack::Packsack(ui::UESurfaceNode* surface, int16_t axis, PacksackResponse* otherReply, bool remoteShop)
    : surface_(surface), otherReply_(otherReply), axis_(axis), remoteShop_(remoteShop) {}

// The new marks go when the panel closes, in both containers and not just in the one shown.
// Another's container keeps its marks, and the player's data may be gone by now.
Packsack::~Packsack() {
    UserData* player = MainController::userData.get();
    if (getIsMyPack() && clearMarksOnClose_ && player) {
        if (Pack* bag = player->getPacksack())
            bag->removeNewFlag();
        if (Pack* fashion = player->getFashionPacksack())
            fashion->removeNewFlag();
    }
}

void Packsack::init(bool dragDrop, uint8_t packType) {
    grid_ = BagController::node(surface_, BagController::kSlotsPerPage, this, bool(otherReply_), dragDrop,
                                BagController::kBagGrid);
    showOptional(kShopButton, false);
    UserData* player = MainController::userData.get();
    // The money label decides for all three balances: a layout without it gets no numbers, and the
    // panel does not register with the player.
    if (player && view().find(kMoney)) {
        updateMoney(player->getMoney());
        updateDiamond(player->getDiamond());
        updateGiftNum(player->getCoupon());
        player->registeredListener(this);
    }
    setUpScrollView();

    replies_.on(msg::TrimFashionPacksackReply, {this, &Packsack::onFashionBagSorted});
    replies_.on(msg::MoneyChanged, {this, &Packsack::onValueChanged});
    listenToStock();
    // The grid is told not to listen, since the panel is the listener and passes each change on
    // itself. The slots are made only after the grid has its reply, because updateController
    // returns at once without one.
    if (otherReply_) {
        grid_->setPack(otherReply_, false);
        if (Pack* pack = grid_->getPack())
            pack->setListener(this);
        grid_->updateController();
    } else {
        listenToOwnPacks();
        setPackType(packType);
    }
    updatePage();
}

void Packsack::setUpScrollView() {
    qv::UIScrollView* pages = scrollView();
    if (!pages)
        return;
    pages->setMoveComplete([this](engine::Node* view) { updatePage(view); });
    pages->setViewPortAlignPage(true);
    pages->setDragThreshold(kPageDragThreshold);
    pages->setPageViewAttribute(true, true, 0);
    pages->setElasticityTime(kElasticitySeconds);
}

// These handlers are kept apart from replies_ so that onShop can stop them alone while the
// cool-down and coupon handlers go on. updatePack registers them again.
void Packsack::listenToStock() {
    stockReplies_.on(msg::TrimPacksackReply, {this, &Packsack::onBagSorted});
    stockReplies_.on(msg::AddPackFeeReply, {this, &Packsack::onExpansionPrice});
    stockReplies_.on(msg::AddPackReply, {this, &Packsack::onExpanded});
}

// Both containers are followed, whichever is shown: an item that arrives in the hidden one still
// has to refresh its new icon, which updateItem sees to.
void Packsack::listenToOwnPacks() {
    const UserData* player = MainController::userData.get();
    if (!player)
        return;
    if (Pack* fashion = player->getFashionPacksack())
        fashion->setListener(this);
    if (Pack* bag = player->getPacksack())
        bag->setListener(this);
}

LayoutView Packsack::view() const {
    return LayoutView(surface_);
}

void Packsack::showOptional(const char* name, bool visible) const {
    if (view().find(name))
        view().setVisible(name, visible);
}

qv::UIScrollView* Packsack::scrollView() const {
    return view().scrollView(kPages);
}

// Any type other than kFashionBag gives the bag's reply.
PacksackResponse* Packsack::replyOf(uint8_t type) const {
    const UserData* player = MainController::userData.get();
    if (!player)
        return nullptr;
    return type == kFashionBag ? player->getFashionPacksackResponse() : player->getPacksackResponse();
}

// Sets what taps and drops do. Only the role bag asks for the cool-downs and offers the shop. A
// positive secondTick_ sets off the once-a-second redraw of the clocks in update.
void Packsack::setUIType(int mode) {
    uiType_ = mode;
    if (mode == kRoleBag) {
        shopShown_ = true;
        secondTick_ = 1;
        SendHandler::getPacksackShopAndTrimTime();
        SendHandler::getFashionPacksackTrimTime();
        replies_.on(msg::GetPacksackShopAndTrimTimeReply, {this, &Packsack::onCooldowns});
        replies_.on(msg::OpenTradeUIReply, {this, &Packsack::onShop});
        replies_.on(msg::GetFashionPacksackTrimTimeReply, {this, &Packsack::onFashionCooldown});
        showOptional(kShopButton, true);
    } else if (mode == kNpcShop) {
        secondTick_ = 1;
    }
}

void Packsack::setPackType(uint8_t type) {
    // The container shown already stays as it is, on whatever page it is.
    if (type == shown_ || (type != kBag && type != kFashionBag))
        return;
    PacksackResponse* reply = replyOf(type);
    grid_->setPack(reply, false);
    // The slots are made for the first container shown; the other one is drawn into them.
    if (shown_ == kOtherPack)
        grid_->updateController();
    else if (reply)
        grid_->updateAllItem();
    // This must change before the page turns: updatePage stores the current page in the field of
    // the container that shown_ names, so a stale value would overwrite the remembered page of the
    // container being left.
    shown_ = type;
    turnTo(type == kFashionBag ? fashionPage_ : bagPage_, false);
    updatePage();
    updateReTrimTime();
}

// Pages.

void Packsack::turnTo(int page, bool animated) {
    if (qv::UIScrollView* pages = scrollView())
        pages->setPageIndex(qv::ScrollAxis(axis_), page, animated);
}

void Packsack::setPageByPropItemDisplay(const PropItemDisplay* item) {
    if (!item)
        return;
    // With 20 slots a page, slot 45 lies on page 45 / 20 = 2, the third, as pages count from 0.
    turnTo(item->slot / grid_->getPageMaxNum(), false);
    updatePage();
}

void Packsack::setPageByItemId(const UnitId* id) {
    Pack* pack = grid_->getPack();
    if (id && pack)
        setPageByPropItemDisplay(pack->getItemByUnitId(id));
}

int Packsack::getCurPageIndex() const {
    const qv::UIScrollView* pages = scrollView();
    return pages ? pages->getPageIndex(qv::ScrollAxis(axis_)) : 0;
}

// Brings the indicator and the remembered page in line with the pane. It runs as the pane's
// move-complete callback and is called directly after a turn made in code. The node passed in is
// not used.
void Packsack::updatePage(engine::Node*) {
    // While a finger holds an item the pages stay as they are.
    if (dynamic_cast<ItemShow*>(engine::Director::instance().getTouchingNode()))
        return;
    qv::UIScrollView* pages = scrollView();
    if (!pages)
        return;
    const int count = pages->getMaxPageNum(qv::ScrollAxis(axis_));
    // Limits the index to the last page: with 3 pages an index of 3 gives min(4, 3) - 1 = 2. A
    // count of 0 is treated as one page. A negative index passes through here, checks no toggle
    // and is stored as 0 below.
    const int page = std::min(pages->getPageIndex(qv::ScrollAxis(axis_)) + 1, std::max(count, 1)) - 1;
    if (auto* indicator = view().find(kIndicator)) {
        // Counts toggle buttons only, so other children of the indicator do not shift the
        // numbering.
        int index = 0;
        for (engine::Node* child : indicator->getChildren()) {
            if (auto* toggle = dynamic_cast<qv_uiedit::UEToggleButton*>(child))
                toggle->setChecked(index++ == page);
        }
    }
    (shown_ == kFashionBag ? fashionPage_ : bagPage_) = static_cast<uint8_t>(std::max(page, 0));
}

// Refreshes the icon through the RoleBag instance and does nothing when there is none. Any type
// but kFashionBag counts as equipment.
void Packsack::updateItemNewIcon(uint8_t type) {
    RoleBag* bag = RoleBag::getInstance();
    if (bag && type == kFashionBag)
        bag->updateFashionNewIcon();
    else if (bag)
        bag->updateEquipNewIcon();
}

void Packsack::updatePack() {
    const UserData* player = MainController::userData.get();
    if (player && shown_ == kBag) {
        // The reply is fetched from the player again because the one the grid holds may have been
        // replaced since, as a sort does through setPacksack.
        grid_->setPack(player->getPacksackResponse(), false);
        grid_->updateAllItem();
        if (Pack* bag = player->getPacksack())
            bag->setListener(this);
    } else if (player && shown_ == kFashionBag) {
        if (Pack* fashion = player->getFashionPacksack())
            fashion->setListener(this);
    }
    listenToStock();
}

// Touches.

void Packsack::onTouchFromUEComp(const std::string& name, qv::UICompoment* component) {
    if (name == kSortButton)
        return sort();
    if (name == kShopButton)
        return openShop();
    if (name == "but") {
        if (const auto* button = dynamic_cast<qv_uiedit::UEComponent*>(component)) {
            // The buttons' user tags count from 1 and the pages from 0: tag 3 turns to page 2.
            turnTo(button->getEditUserTag() - 1, true);
            updatePage();
        }
    }
}

void Packsack::sort() {
    const float cooldown = sortCooldown();
    // Adding 1 before the fraction is cut off keeps the message from naming 0 seconds while the
    // wait still runs: 0.4 left reads as 1.
    if (cooldown > 0)
        return showError(text(kSortCoolingDown, static_cast<int>(cooldown + 1)));
    if (shown_ == kFashionBag)
        SendHandler::trimFashionPacksack();
    else
        SendHandler::trimPacksack();
    showNetWait();
}

void Packsack::openShop() {
    // OK leads to the recharge screen because a high enough VIP level ends this wait: update sets
    // the cool-down to 0 from level 3 on.
    if (shopCooldown_ > 0) {
        const std::string left =
            UtilExt::secondToString(static_cast<int>(shopCooldown_ + 1), TimeUnit::Seconds);
        boxes_.open({.text = text(kShopCoolingDown, left),
                     .onOk = [] { openRecharge(); },
                     .okCommand = "open_trade",
                     .owner = this});
        return;
    }
    SendHandler::openTradeUI();
    showNetWait();
}

void Packsack::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!event)
        return;
    const std::string action = event->name();
    const int slot = static_cast<int>(event->data());
    // The grid gives open slots the first action and locked ones the second, so the lock state of
    // a slot decides which of the two a tap runs.
    if (action == BagController::kItemAction)
        openDetail(slot);
    else if (action == BagController::kUnlockAction)
        askToUnlock(slot);
}

void Packsack::setMenuMange(MenuManage* manage) {
    menuManage_ = watchChain(manage);
}

void Packsack::openDetail(int slot) {
    PropItemDisplay* item = grid_->getItemDisplay(slot);
    ItemShow* widget = grid_->getItemShow(slot);
    MenuManage* stack = getMenuMange();
    if (!stack || !item || !widget || !widget->getData())
        return;
    // The mark is cleared before the icon is refreshed, so that a refresh that looks at the marks
    // finds this item seen. This happens even when the item is then refused for auction.
    const bool wasNew = item->isNew;
    item->isNew = false;
    if (wasNew)
        updateItemNewIcon(shown_);
    widget->setNewIcon(false);

    // The mode's number is reused as the pop-up's context, so the values of the modes that pass it
    // on must agree with those of ItemContext. The NPC shop names its context outright.
    const auto context = static_cast<ItemContext>(uiType_);
    ItemDetail* popUp = nullptr;
    switch (uiType_) {
    case kAuctionSale:
        if (!ItemFlags::canAuction(item->functionFlags))
            return showError(kNotForAuction);
        // A sale and an order use the same market pop-up; the order list also leaves the item in
        // NpcSupply::display.
        [[fallthrough]];
    case kOrderList:
        popUp = ItemDetail::marketNode(unitId_, item, context, marketListener_.get());
        if (uiType_ == kOrderList)
            NpcSupply::display = item;
        break;
    case kGemInlay:
        popUp = ItemDetail::gemNode(item->templateId, context, paraByte_, unitId_, item->unitId);
        break;
    case kNpcShop:
        popUp = ItemDetail::depotAndSaleNode(unitId_, item, ItemContext::BagBesideNpcShop, remoteShop_);
        break;
    default:
        popUp = ItemDetail::roleBagAndEquipNodeWithCache(item, context, true, shown_ == kFashionBag);
        break;
    }
    if (popUp)
        stack->setMenuController(popUp);
    // Reached in every mode, whether or not a pop-up was made, except when the auction check above
    // has refused the item.
    NpcMarket::chooseFromBag(item, int16_t(slot));
}

// Sends a count, not an index: a tap on locked slot 44 asks the price for 45. The count is kept
// for onExpansionPrice, which needs it when the player agrees.
void Packsack::askToUnlock(int slot) {
    unlockCount_ = slot + 1;
    unlocksAsked_.asked(unlockCount_);
    SendHandler::addPackFee(unlockCount_);
    showNetWait();
}

void Packsack::onStartDragDropFromUEComp(qv::UICompoment*) {
    // Stops pages that are still gliding, so that they do not slide on under the item being
    // dragged.
    if (qv::UIScrollView* pages = scrollView())
        pages->cancelInertiaMoving(true, false);
}

void Packsack::onStopDragDropFromUEComp(qv::UICompoment*, qv::UICompoment* dragged) {
    const auto* widget = dynamic_cast<ItemShow*>(dragged);
    // The widget's tag is its slot, since the grid adds each slot widget to its canvas under that
    // number. Anything dragged that is not an ItemShow is ignored.
    if (widget)
        dropOnHost(widget->getTag());
}

// Does at once what the item's pop-up would offer for the current mode. Modes not listed ignore
// the drop.
void Packsack::dropOnHost(int slot) {
    PropItemDisplay* item = grid_->getItemDisplay(slot);
    if (!item)
        return;
    switch (uiType_) {
    case kRoleBag:
        return runOnDropped(*item, ItemContext::Bag, ItemFunction::Equip);
    case kMailCompose:
        return runOnDropped(*item, ItemContext::BagBesideMail, ItemFunction::AttachToMail);
    case kWarehouse:
        return runOnDropped(*item, ItemContext::BagBesideWarehouse, ItemFunction::PutIn);
    case kNpcShop:
        return runOnDropped(*item, ItemContext::BagBesideNpcShop, ItemFunction::SellToNpc);
    case kGemInlay:
        // A gem needs no pop-up: the request goes straight out, and onGemInlaid handles the
        // answer.
        showNetWait();
        SendHandler::mount(packOrEqu_, pUid_, item->unitId);
        replies_.on(msg::MountReply, {this, &Packsack::onGemInlaid});
        return;
    default:
        return;
    }
}

// Runs one function of an item's pop-up without the player choosing it. The fashion flag and the
// NPC are set before checkMenu, so that the check and the function both work with them; the holder
// goes on the menu stack before the function runs.
void Packsack::runOnDropped(PropItemDisplay& item, ItemContext context, ItemFunction function) {
    MenuManage* stack = getMenuMange();
    ItemDetail* holder = stack ? ItemDetail::detailNode(&item, context) : nullptr;
    if (!holder)
        return;
    if (function == ItemFunction::Equip)
        holder->setIsFormFashionPack(shown_ == kFashionBag);
    // The sale goes to the shop's NPC, which only the bag knows: a holder told of no NPC sells nothing.
    if (function == ItemFunction::SellToNpc)
        holder->setNpcId(unitId_);
    if (holder->checkMenu(function) != MenuState::Shown) {
        // Only the mail says why; the other hosts just take nothing.
        if (function == ItemFunction::AttachToMail)
            showError(kNotForMail);
        return;
    }
    stack->setMenuController(holder);
    holder->doFunction(function);
}

// Replies.

void Packsack::onBagSorted(NetPackage& package) {
    closeNetWait();
    auto reply = engine::makeRef<PacksackResponse>(true);
    reply->read(package, Pack::Kind::Bag);
    // The cool-down follows the container on the wire, so it can be read only after the whole
    // record.
    const uint32_t cooldown = package.popU32();
    // Every result carries the whole record; one cut short changes neither the bag nor its cool-down.
    if (package.truncated())
        return;
    // Taken over on a refusal as well, because the message below tells the player this very time.
    bagSortCooldown_ = static_cast<float>(cooldown);
    if (!package.succeeded())
        return showError(text(kSortCoolingDown, static_cast<int>(wholeSeconds(bagSortCooldown_))));
    if (!MainController::userData)
        return;
    // The new records keep the details that the old ones had: by id, or else by a detail of the same template
    // and auction bit. An item's own detail goes before one of its twins that came earlier.
    std::vector<engine::Ref<PropItemDisplay>> old;
    // Only items with a detail are collected. The list holds references, which keep the old
    // records alive once setPacksack has put the new container in place.
    if (const Pack* bag = MainController::userData->getPacksack()) {
        for (const auto& [slot, item] : bag->getItems()) {
            if (item->getDetailInfo())
                old.push_back(item);
        }
    }
    MainController::userData->setPacksack(reply);
    if (const Pack* bag = MainController::userData->getPacksack()) {
        for (const auto& [slot, item] : bag->getItems()) {
            const auto same = std::ranges::find_if(old, [&](const engine::Ref<PropItemDisplay>& before) {
                return before->unitId == item->unitId;
            });
            const auto twin = std::ranges::find_if(old, [&](const engine::Ref<PropItemDisplay>& before) {
                // Not null: the list was filled only with items that have a detail.
                const PropItemDetailInfoReponse* detail = before->getDetailInfo();
                return detail->templateId == item->templateId &&
                       ItemFlags::canAuction(detail->detailFlags) ==
                           ItemFlags::canAuction(item->functionFlags);
            });
            const auto chosen = same != old.end() ? same : twin;
            if (chosen != old.end())
                item->setDetailInfo((*chosen)->getDetailInfo());
        }
    }
    // With the fashion bag on show the grid is left alone; setPackType fetches the new reply when
    // the player switches back.
    if (shown_ == kBag) {
        grid_->setPack(MainController::userData->getPacksackResponse(), false);
        grid_->updateAllItem();
    }
    updateItemNewIcon(kBag);
}

// Takes the same steps as onBagSorted for the fashion bag, with a cool-down of its own, but
// carries no details over to the new records.
void Packsack::onFashionBagSorted(NetPackage& package) {
    closeNetWait();
    auto reply = engine::makeRef<PacksackResponse>(true);
    reply->read(package, Pack::Kind::FashionBag);
    const uint32_t cooldown = package.popU32();
    if (package.truncated())
        return;
    fashionSortCooldown_ = static_cast<float>(cooldown);
    if (!package.succeeded())
        return showError(text(kSortCoolingDown, static_cast<int>(wholeSeconds(fashionSortCooldown_))));
    if (!MainController::userData)
        return;
    MainController::userData->setFashionPacksack(reply);
    if (shown_ == kFashionBag) {
        grid_->setPack(MainController::userData->getFashionPacksackResponse(), false);
        grid_->updateAllItem();
    }
    updateItemNewIcon(kFashionBag);
}

// Both numbers are popped before the length is checked, so a short body changes neither cool-down.
void Packsack::onCooldowns(NetPackage& package) {
    const uint32_t sort = package.popU32();
    const uint32_t shop = package.popU32();
    if (package.truncated())
        return;
    bagSortCooldown_ = static_cast<float>(sort);
    shopCooldown_ = static_cast<float>(shop);
    updateReTrimTime();
    updateShoppingTime();
}

void Packsack::onFashionCooldown(NetPackage& package) {
    const uint32_t sort = package.popU32();
    if (package.truncated())
        return;
    fashionSortCooldown_ = static_cast<float>(sort);
    updateReTrimTime();
}

void Packsack::onExpansionPrice(NetPackage& package) {
    closeNetWait();
    if (const std::optional<int32_t> asked = unlocksAsked_.answered())
        unlockCount_ = *asked;
    // The same string is the question when the request succeeds and the reason when it does not,
    // so it is read before the result is looked at.
    const std::string question = package.popString();
    if (!package.succeeded())
        return showError(question);
    // The box keeps its own copy: unlockCount_ is reset below, and another tap on a locked slot
    // may set it anew before the player presses OK.
    const int32_t count = unlockCount_;
    boxes_.open({.text = question,
                 .onOk =
                     [count] {
                         SendHandler::addPack(count);
                         showNetWait();
                     },
                 .okCommand = kExpandAction,
                 .cancelCommand = "back"});
    unlockCount_ = 0;
}

void Packsack::onExpanded(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    const uint8_t added = package.popU8();
    if (package.truncated())
        return;
    // The reply's open size and the container's size must grow together: 40 open and 5 added make
    // 45 in both. For the bag on show expandSize does this and also opens the widgets; for a
    // hidden bag the two numbers are enough.
    if (shown_ == kBag) {
        grid_->expandSize(added);
    } else if (PacksackResponse* bag = replyOf(kBag); bag && bag->pack) {
        bag->openSize = static_cast<uint16_t>(bag->openSize + added);
        bag->pack->setPackSize(bag->openSize);
    }
    showError(kExpanded);
}

void Packsack::onShop(NetPackage& package) {
    closeNetWait();
    // The cool-down comes first whatever the result, so a refusal updates it too; the text of the
    // refusal follows it.
    const uint32_t cooldown = package.popU32();
    if (!package.truncated())
        shopCooldown_ = static_cast<float>(cooldown);
    if (!package.succeeded()) {
        showNoticeBox(package.popString(), "shangdian");
        return;
    }
    // An answer cut short before its cool-down opens nothing; the shop may be asked for again.
    if (package.truncated())
        return;
    // A second answer finds the shop open already.
    const UnitId shop(kRemoteShopId);
    engine::Node* host = surface_ && !NpcTradeUI::getInstance() ? surface_->getParent() : nullptr;
    NpcTradeUI* panel =
        host ? NpcTradeUI::getNpcTradeUI(&shop, nullptr, getMenuMange(), kRemoteShopTradeType) : nullptr;
    if (!panel)
        return;
    host->addChild(panel);
    // The shop's own bag panel takes these over until it closes, which hands them back. A shop that did not
    // open hands nothing back, so the bag keeps them.
    stockReplies_.stopAll();
}

void Packsack::onValueChanged(NetPackage& package) {
    const uint8_t kind = package.popU8();
    // The number shown comes from the player's data and not from the message, so the data must
    // already hold the new amount when this runs.
    if (!package.truncated() && kind == msg::CouponsKind && MainController::userData)
        updateGiftNum(MainController::userData->getCoupon());
}

void Packsack::onGemInlaid(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return;
    // Asks for the gem state of the same target again, so that it is fetched anew after the
    // change. A refusal only closes the wait notice.
    SendHandler::mountInfo(packOrEqu_, pUid_);
    showNetWait();
}

// Containers.

void Packsack::updateItem(Pack::Change change, PropItemDisplay* item, Pack::Kind kind) {
    if (!item)
        return;
    const bool fashionChange = kind == Pack::Kind::FashionBag;
    // A container handed in counts as not being the fashion bag, so its changes pass. A change in
    // the hidden container draws nothing here; an added new item just refreshes that container's
    // icon.
    if (fashionChange != (shown_ == kFashionBag)) {
        if (change == Pack::Change::Add && item->isNew)
            updateItemNewIcon(fashionChange ? kFashionBag : kBag);
        return;
    }
    if (change != Pack::Change::Add)
        followInDetail(change, *item, kind);
    else
        updateItemNewIcon(shown_);
    // Each setPack here passes false for listening, so the grid learns of the change through this
    // call.
    grid_->updateItem(change, item, kind);
}

// Walks from the stack's current screen up through its fathers, so a detail pop-up is found even
// when another screen has been opened from it. The nearest one wins.
ItemDetail* Packsack::openDetailPopUp() const {
    MenuManage* stack = getMenuMange();
    for (MenuController* screen = stack ? stack->getController() : nullptr; screen;
         screen = screen->getFather()) {
        if (auto* detail = dynamic_cast<ItemDetail*>(screen))
            return detail;
    }
    return nullptr;
}

void Packsack::followInDetail(Pack::Change change, PropItemDisplay& item, Pack::Kind kind) {
    ItemDetail* detail = openDetailPopUp();
    if (!detail)
        return;
    // A removal can only close the pop-up, and one from the fashion bag leaves it open.
    if (change == Pack::Change::Remove) {
        if (kind != Pack::Kind::FashionBag)
            detail->checkCloseItemByUID(&item);
        return;
    }
    const UserData* player = MainController::userData.get();
    if (!getIsMyPack() || !player)
        return;
    const Pack* pack = kind == Pack::Kind::FashionBag ? player->getFashionPacksack() : player->getPacksack();
    // The pop-up gets the record that the container holds in that slot now, not the one passed in.
    // An empty slot leaves it as it is.
    PropItemDisplay* now = pack ? pack->getItem(item.slot) : nullptr;
    if (!now)
        return;
    if (detail->nextUiUseItem())
        detail->checkCloseItemByUID(now);
    else if (detail->isOldDisplay(now))
        detail->reset(now);
}

// Only the kind of the replacement is used. The grid takes the whole reply from the player's data,
// which must hold the new container by then.
void Packsack::packReplaced(Pack& replacement) {
    const bool shownReplaced = (replacement.getKind() == Pack::Kind::FashionBag) == (shown_ == kFashionBag);
    if (!shownReplaced || !getIsMyPack())
        return;
    grid_->setPack(replyOf(shown_), false);
    grid_->updateAllItem();
}

// Cool-downs and labels.

void Packsack::update(float seconds) {
    // The clocks are redrawn once a second instead of each frame, and also at the moment a
    // cool-down reaches 0, so that the text disappears without delay.
    bool second = false;
    if (secondTick_ > 0) {
        secondTick_ -= seconds;
        if (secondTick_ <= 0) {
            // The overshoot of the last frame is dropped. That shifts only the redraws, as the
            // cool-downs subtract the frame times themselves.
            secondTick_ = 1;
            second = true;
        }
    }
    // Both run down whichever container is shown. One that is already 0 is skipped, so its clock
    // is not blanked again each frame.
    for (float* cooldown : {&bagSortCooldown_, &fashionSortCooldown_}) {
        if (*cooldown <= 0)
            continue;
        *cooldown = std::max(*cooldown - seconds, 0.0f);
        if (second || *cooldown == 0)
            updateReTrimTime();
    }
    if (shopCooldown_ > 0) {
        shopCooldown_ -= seconds;
        if (MainController::userData && MainController::userData->getCurVIP() >= kVipWithoutShopCooldown)
            shopCooldown_ = 0;
        if (second || shopCooldown_ <= 0)
            updateShoppingTime();
    }
}

std::string Packsack::getTimeString(float seconds) {
    // Fractions are cut off: 125.9 gives 125 and "02:05", and 0.5 gives "00:00". Minutes do not
    // roll over into hours, so 3700 gives "61:40".
    const int whole = static_cast<int>(seconds);
    if (whole <= 0)
        return "00:00";
    return qv::stringFormat("{0%02d}:{1%02d}", whole / 60, whole % 60);
}

void Packsack::setOptionalText(const char* name, const std::string& words) const {
    if (view().find(name))
        view().setText(name, words);
}

void Packsack::updateReTrimTime() {
    const float cooldown = sortCooldown();
    // Once the wait is over the clock is emptied rather than left at "00:00".
    setOptionalText(kSortClock, cooldown > 0 ? getTimeString(cooldown) : std::string());
}

void Packsack::updateShoppingTime() {
    setOptionalText(kShopClock, shopCooldown_ > 0 ? getTimeString(shopCooldown_) : std::string());
}

void Packsack::updateMoney(int32_t money) {
    setOptionalText(kMoney, qv::stringFormat("{0%d}", money));
}

void Packsack::updateDiamond(int32_t diamond) {
    setOptionalText(kDiamonds, qv::stringFormat("{0%d}", diamond));
}

void Packsack::updateGiftNum(int32_t coupons) {
    setOptionalText(kCoupons, qv::stringFormat("{0%d}", coupons));
}

} // namespace quivane
