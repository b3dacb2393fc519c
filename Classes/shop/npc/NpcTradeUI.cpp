/*
 * Runs the NPC shop panel from opening to closing. Opening sets up the layout and the bag, then
 * fills the pages from the goods given, or asks the server and fills them when the answer arrives.
 * Page index, pack index and body tag are one number, and a cell's canvas has its page as tag and
 * its slot plus one as name, which is how a touch or a drag finds its item. A dragged cell leads
 * to the keypad, whose count becomes the buy request, while the buy-back page is replaced whole
 * whenever the server sends it.
 */
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/reward/hub/GetRewardMainUI.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PackMessages.h"
#include "Classes/item/bag/BagController.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/bag/RoleBag.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/character.h"
#include "Classes/net/messages/guild.h"
#include "Classes/net/messages/npctrade.h"
#include "Classes/shop/NpcTradeMessages.h"
#include "Classes/shop/npc/NpcTrade.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr char kTabArea[] = "uimenulist";
constexpr char kPageArea[] = "shopshow";
constexpr char kFirstPageBody[] = "sd1";
constexpr char kCellArea[] = "uilistbaseitem";
constexpr char kTabPrefix[] = "page";
constexpr int kMostTabs = 4;

std::string tabName(int page) {
    // Pages count from 0 and the tabs' names from 1, so page 0 has the tab numbered 1.
    return numbered(kTabPrefix, page + 1);
}

/// The number that a page's tab or a cell is named by, or -1 when the name holds none.
int numberIn(std::string_view digits) {
    // Four digits at most keep the conversion well inside an int. "12" gives 12; an empty name,
    // "1a", "-1" and "12345" give -1.
    if (digits.empty() || digits.size() > 4 ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return qv::stringToInt(std::string(digits));
}

/// A page's tab pictures, up and down, by the page's pack id.
constexpr char kTabPictureUp[] = "npc_shop/{0%d}.png";
constexpr char kTabPictureDown[] = "npc_shop/{0%d}_l.png";

std::unique_ptr<qv::UILayerImage> tabPicture(const char* pattern, uint32_t packId) {
    const std::string path = qv::stringFormat(pattern, int64_t(packId));
    // A pack without a picture of its own gives null, and the tab then keeps the one it has.
    return qv::existData(path) ? qv::UILayerImage::createFromPath(path) : nullptr;
}

} // namespace

NpcTradeUI* NpcTradeUI::getNpcTradeUI(const UnitId* npc, NpcPackResponse* goods, MenuManage* chain,
                                      eNpcTradeType type) {
    // A panel that fails to open goes at once, so that it is never the current shop.
    return engine::create<NpcTradeUI>(npc, goods, chain, type);
}

NpcTradeUI::~NpcTradeUI() {
    // The handlers hold a bare pointer to this panel, so they are stopped before anything else is
    // taken down.
    replies_.stopAll();
    GetRewardMainUI::closeIfOpen();
    // The bag was built on the layout's surface and given the address of npcId_, so it goes while
    // both still exist.
    bag_.reset();
}

bool NpcTradeUI::init(const UnitId* npc, NpcPackResponse* goods, MenuManage* chain, eNpcTradeType type) {
    type_ = type;
    // Copied, with a default id for a null NPC, so that later requests have an id to carry
    // whatever becomes of the caller's pointer.
    npcId_ = npc ? *npc : UnitId();
    goods_ = goods;
    chain_ = watchChain(chain);
    // Modal: opened from an NPC, the shop lies over the map, whose ground would otherwise take the touches
    // beside it.
    if (!layout_.open(*this, kLayout, Presentation::FullScreen))
        return false;
    layout_.forwardTo(this);

    bag_ = Packsack::nodeByMyPack(getSurface(), static_cast<int16_t>(qv::ScrollAxis::Horizontal), true,
                                  Packsack::kBag, type == eNpcTradeType::FromBag);
    bag_->setUIType(Packsack::kNpcShop);
    // The member's address is passed, not the caller's pointer, which may be null.
    bag_->setUNITID(&npcId_);
    bag_->setMenuMange(chain);
    currentPage_ = 0;

    // All tabs start hidden; fillNpcPack shows those that have a page, now or once the goods
    // arrive.
    for (int tab = 0; tab < kMostTabs; ++tab)
        layout_.hide(tabName(tab));

    if (goods_) {
        fillNpcPack();
    } else {
        // Only the answer to this request fills the pages. Goods that another screen asked for (an NPC
        // menu's, another shop's) would otherwise replace these while the NPC id stays, so that a purchase
        // would name this NPC with another seller's goods.
        replies_.inTurn(msg::NpcPackReply, asTheShop({this, &NpcTradeUI::onGoods}));
        // The handler is already in place when the request goes out, so the answer cannot come
        // before it.
        NpcPackRequest request(npcId_);
        request.remoteShop = type == eNpcTradeType::FromBag ? 1 : 0;
        SendHandler::sendMessage(request);
        showNetWait();
    }
    setUpCurrencyRow();

    // A success needs nothing here, since the buy-back page has a handler of its own.
    const auto answered = [](NetPackage& package) {
        if (!package.succeeded())
            showRefusal(package);
    };
    replies_.onAnswer(msg::NpcBuyReply, asTheShop(answered));
    replies_.onAnswer(msg::NpcSaleReply, asTheShop(answered));
    replies_.onAnswer(msg::NpcBuyBackPage, asTheShop({this, &NpcTradeUI::onBuyBackPage}));
    replies_.onAnswer(msg::NpcQuickSaleReply, asTheShop([this](NetPackage&) { quickSale_.close(); }));
    // The answer to a query and the notice of a later change share one handler, here and for the
    // currencies below.
    for (MessageType type : {msg::QueryHonorMedalReply, msg::HonorMedalChanged})
        replies_.onAnswer(type, asTheShop({this, &NpcTradeUI::onHonour}));
    for (MessageType type : {msg::QueryPVPMedalReply, msg::PvpMedalChanged})
        replies_.onAnswer(type, asTheShop({this, &NpcTradeUI::onArena}));
    for (MessageType type : {msg::QueryPersonalContributionReply, msg::PersonalContributionChanged})
        replies_.onAnswer(type, asTheShop({this, &NpcTradeUI::onContribution}));
    for (MessageType type : {msg::QuerySpecialCurrencyReply, msg::SpecialCurrencyChanged})
        replies_.onAnswer(type, asTheShop({this, &NpcTradeUI::onSpecialCurrency}));
    replies_.onAnswer(msg::MoneyChanged, asTheShop({this, &NpcTradeUI::onValueChanged}));
    // Has the engine call update each frame, which passes the time on to the bag.
    scheduleUpdate();
    return true;
}

Replies::Handler NpcTradeUI::asTheShop(Replies::Handler handler) {
    return [this, handler = std::move(handler)](NetPackage& package) {
        // Whatever layout came up meanwhile, the shop's is the loader's current one again.
        ui::UEEditDecode::getInstance()->setCurSurface(layout_.surface());
        handler(package);
    };
}

void NpcTradeUI::update(float seconds) {
    if (bag_)
        bag_->update(seconds);
}

void NpcTradeUI::onReceived(NetPackage&) {
    // Each reply reaches its own handler through `replies_`.
}

// Goods pages.

int NpcTradeUI::pageCount() const {
    return goods_ ? static_cast<int>(goods_->packs.size()) : 0;
}

Pack* NpcTradeUI::page(int index) const {
    // Null for an index out of range. Without goods the count is 0, so goods_ is not followed when
    // it is null.
    return index >= 0 && index < pageCount() ? goods_->packs[size_t(index)].get() : nullptr;
}

int NpcTradeUI::pagesShown() const {
    // As many as the tab area has children.
    const auto* tabs = layout_.find(kTabArea);
    // Five packs on four tabs give 4; a layout without the tab area gives 0.
    return std::min(pageCount(), tabs ? static_cast<int>(tabs->getChildrenCount()) : 0);
}

engine::Node* NpcTradeUI::pageBody(int index) const {
    // The first page is the layout's own body, found by name. The others are copies, found in the
    // page area by the tag that fillNpcPack gave them.
    if (index == 0)
        return layout_.find(kFirstPageBody);
    auto* area = layout_.find(kPageArea);
    return area ? area->getChildByTag(index) : nullptr;
}

void NpcTradeUI::fillNpcPack() {
    const bool guided = NewPlayerHelper::isRunningAndEnabled();
    for (int index = 0; index < pagesShown(); ++index) {
        auto* tab = layout_.find<ui::UEPToggleButton>(tabName(index));
        // A missing tab ends the filling altogether, so the pages after it get no body either.
        if (!tab)
            break;
        tab->setVisible(true);
        tab->setSelectedTouchInvalid(true);
        // Agrees with currentPage_, which init has set to 0.
        if (index == 0)
            tab->setChecked(true);
        if (auto up = tabPicture(kTabPictureUp, page(index)->getPackId()))
            tab->setImgTextUp(std::move(up));
        if (auto down = tabPicture(kTabPictureDown, page(index)->getPackId()))
            tab->setImgTextDown(std::move(down));

        engine::Node* body = index == 0 ? layout_.find(kFirstPageBody) : nullptr;
        if (index == 0) {
            const auto* cells = body ? LayoutView(body).get(kCellArea) : nullptr;
            // Counted once, on the first body, for all pages, since the others are copies of it;
            // page 0 must therefore come first. Without the cell area the count is 0 and no cells
            // are made.
            cellsPerPage_ = cells ? static_cast<int>(cells->getChildrenCount()) : 0;
        } else if (body = layout_.copy(kFirstPageBody, index); body) {
            // A copy stays hidden until changePage turns to it.
            body->setVisible(false);
            if (auto* area = layout_.get(kPageArea))
                area->addChild(body);
        }
        if (!body)
            break;
        // pageBody looks the copies up by this tag.
        body->setTag(index);
        // The tag by which a drop on the goods is told from a drop elsewhere.
        if (auto* cells = LayoutView(body).get(kCellArea))
            cells->setEnableAcceptDragDrop(true, kShopDropTag);
        for (int slot = 0; slot < cellsPerPage_; ++slot) {
            engine::Node* canvas = LayoutView(body).inside(kCellArea).get(std::to_string(slot + 1));
            if (!canvas)
                continue;
            // The canvas carries the page while the action set below carries the slot; itemAction
            // needs both to find the item.
            canvas->setTag(index);
            auto* cell = ItemShow::node(ItemShow::kInLayout, false, canvas->getContentSize(), true);
            cell->setItemAction(slot, this, kCellAction);
            // While the new player guide runs, the goods cells cannot be dragged, which leaves the
            // detail pop-up for buying.
            if (!guided)
                cell->setEnableDragDrop(true, 0, false);
            // fillPage and getItemNode find the cell again by this tag.
            canvas->addChild(cell, kCellZ, kCellTag);
        }
        // Comes last because it fills only cells that already exist.
        fillPage(index, *body);
    }
}

void NpcTradeUI::fillPage(int index, engine::Node& body) {
    // Changes what the cells show and makes none, so a page can be filled again at any time, as
    // updateLastPack does.
    const Pack* goods = page(index);
    LayoutView cells = LayoutView(&body).inside(kCellArea);
    for (int slot = 0; slot < cellsPerPage_; ++slot) {
        engine::Node* canvas = cells.find(std::to_string(slot + 1));
        auto* cell = canvas ? canvas->getChildByTag<ItemShow>(kCellTag) : nullptr;
        if (!cell)
            continue;
        const PropItemDisplay* item = goods ? goods->getItem(slot) : nullptr;
        if (!item) {
            // Emptied rather than skipped, or an item that has left the pack would stay on show
            // after a refill.
            cell->setEmpty();
            continue;
        }
        cell->updateItem(item);
        if (type_ == eNpcTradeType::Coupon && item->badgeIconId != 0)
            cell->setLeftBadgeIconWithId(item->badgeIconId);
    }
}

void NpcTradeUI::updateLastPack() {
    // With five packs on four tabs the last index is 4, which has no body, and nothing is drawn.
    // The caller has made sure that there is at least one page.
    const int last = pageCount() - 1;
    if (engine::Node* body = last < pagesShown() ? pageBody(last) : nullptr)
        fillPage(last, *body);
}

void NpcTradeUI::changePage(int index, ui::UEPToggleButton* tab) {
    // A page past the goods, as a guide may ask for, is refused too: taken, it would hide every page and
    // leave a current page that no tab can turn away from, since pages turn only from a page of the goods.
    if (currentPage_ < 0 || currentPage_ >= pageCount() || index < 0 || index >= pageCount())
        return;
    if (!tab)
        tab = layout_.find<ui::UEPToggleButton>(tabName(index));
    if (tab)
        tab->setChecked(true);
    currentPage_ = static_cast<int16_t>(index);
    // Leaves one body visible and one tab down, whichever page was shown before.
    for (int shown = 0; shown < pagesShown(); ++shown) {
        if (shown != index) {
            if (auto* other = layout_.find<ui::UEPToggleButton>(tabName(shown)))
                other->setChecked(false);
        }
        if (engine::Node* body = pageBody(shown))
            body->setVisible(shown == index);
    }
}

qv::UICompoment* NpcTradeUI::getItemNode(const std::string& name, PropItemDisplay*& item) {
    Pack* goods = page(currentPage_);
    // Written before the cell is looked for, so a null result can still come with an item when its
    // body or cell is missing.
    item = goods ? goods->getItemByItemName(name) : nullptr;
    engine::Node* body = item ? pageBody(currentPage_) : nullptr;
    if (!body)
        return nullptr;
    engine::Node* canvas = LayoutView(body).inside(kCellArea).find(std::to_string(item->slot + 1));
    return canvas ? canvas->getChildByTag<ItemShow>(kCellTag) : nullptr;
}

PropItemDisplay* NpcTradeUI::itemOfCell(const qv::UICompoment& cell) const {
    const auto* canvas = dynamic_cast<const qv_uiedit::UEComponent*>(cell.getParent());
    // Undoes the naming of the canvases: "3" gives slot 2. A name without a number gives -2 and
    // "0" gives -1, and the range check below refuses both.
    const int slot = canvas ? numberIn(canvas->getName()) - 1 : -1;
    const Pack* goods = canvas && slot >= 0 && slot < cellsPerPage_ ? page(canvas->getTag()) : nullptr;
    return goods ? goods->getItem(slot) : nullptr;
}

// Touches.

void NpcTradeUI::onTouchFromUEComp(ui::UESurfaceNode*, qv_uiedit::UEComponent* component) {
    if (!component)
        return;
    const std::string name = component->getName();
    if (name == "close")
        return setClose();
    if (name.starts_with(kTabPrefix)) {
        // std::size counts the terminating zero, so 5 - 1 = 4 characters are cut off: "page2"
        // leaves "2", which turns to page index 1.
        const int number = numberIn(std::string_view(name).substr(std::size(kTabPrefix) - 1));
        if (number > 0)
            changePage(number - 1, dynamic_cast<ui::UEPToggleButton*>(component));
        // A name with the tab prefix ends here even when no usable number follows, so it does not
        // reach the bag.
        return;
    }
    if (name == "kuaisuchushou")
        return openQuickSale();
    if (name == "huoquliquan")
        return openCouponReminder();
    // The bag was built on the same surface, so names that the shop does not know are passed on to
    // it.
    if (bag_)
        bag_->onTouchFromUEComp(name, component);
}

void NpcTradeUI::itemAction(ui::UIComponent* source, ui::ActionEvent* event) {
    if (!source || !event || event->name() != kCellAction)
        return;
    const auto* canvas = source->getParent();
    if (canvas)
        openDetail(canvas->getTag(), static_cast<int>(event->data()));
}

void NpcTradeUI::openDetail(int index, int slot) {
    Pack* goods = slot >= 0 && slot < cellsPerPage_ ? page(index) : nullptr;
    PropItemDisplay* item = goods ? goods->getItem(slot) : nullptr;
    MenuManage* chain = chain_.lock().get();
    if (!item || !chain)
        return;
    // The buy-back page is known by its place alone: of four packs it is index 3.
    const bool buyBack = index == pageCount() - 1;
    const uint8_t fromBag = type_ == eNpcTradeType::FromBag ? 1 : 0;
    if (ItemDetail* popUp = ItemDetail::tradeNode(npcId_, item, buyBack, ItemContext::NpcGoods, fromBag))
        chain->setMenuController(popUp);
}

void NpcTradeUI::onStartDragDropFromUEComp(qv::UICompoment* dragged) {
    // A goods cell needs no preparation; its item is looked up when it is dropped.
    if (dragged && dragged->getDragDropTag() == BagController::kBagDragTag && bag_)
        bag_->onStartDragDropFromUEComp(dragged);
}

void NpcTradeUI::onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) {
    if (!target || !dragged)
        return;
    if (dragged->getDragDropTag() == BagController::kBagDragTag) {
        // A bag item is never bought: dropped in the bag it would otherwise open the buy keypad for the
        // player's own item. Dropped on the goods, the bag in its shop mode sells it.
        if (target->getAcceptDragDropTag() == kShopDropTag && bag_)
            bag_->onStopDragDropFromUEComp(target, dragged);
        return;
    }
    if (target->getAcceptDragDropTag() != kShopDropTag)
        doDrag(dragged);
}

void NpcTradeUI::doDrag(qv::UICompoment* dragged) {
    PropItemDisplay* item = dragged && dynamic_cast<ItemShow*>(dragged) ? itemOfCell(*dragged) : nullptr;
    const engine::Node* canvas = item ? dragged->getParent() : nullptr;
    MenuManage* chain = chain_.lock().get();
    if (!canvas || !chain)
        return;
    // Held by reference because the count comes later, in getInputNum, and a new buy-back page may
    // have replaced the item's pack by then.
    picked_ = item;
    const bool buyBack = canvas->getTag() == pageCount() - 1;
    // The keypad hands its tag back with the count, which tells the two purchases apart. A sold
    // stack of 20 can be bought back up to 20, while goods go up to the limit of one request.
    NumInput* keypad =
        buyBack ? NumInput::node(this, kBuyBack, item->count) : NumInput::node(this, kBuyGoods, kMostPerBuy);
    if (!keypad)
        return;
    // A stack of none still stops the keypad at 0.
    keypad->resetMax(buyBack ? item->count : kMostPerBuy);
    chain->setMenuController(keypad, false);
}

void NpcTradeUI::getInputNum(int32_t count, uint8_t tag) {
    if (!picked_)
        return;
    // Goods are named by their template, but a sold item by its own unit id, which tells apart two
    // items of the same template.
    const UnitId goods =
        tag == kBuyBack ? picked_->unitId : NpcBuyRequest::goodsOfTemplate(picked_->templateId);
    // Used up by this count, so another count without a new drag sends nothing.
    picked_ = nullptr;
    showNetWait();
    // Clamped before the cast: 70000 is sent as 65535, where the cast alone would wrap it to 4464,
    // and a negative count becomes 0.
    SendHandler::sendMessage(
        NpcBuyRequest(npcId_, goods, static_cast<uint16_t>(std::clamp(count, 0, kMostPerBuy))));
}

void NpcTradeUI::setClose() {
    // The trade screen closes as a whole, with the panel in it. In the bag screen or any other
    // parent just the panel leaves, and the bag screen is refreshed first, while the parent can
    // still be asked for.
    if (auto* screen = dynamic_cast<NpcTrade*>(getParent()))
        return screen->setClosed();
    if (auto* bag = dynamic_cast<RoleBag*>(getParent()))
        bag->updatePacksack();
    safeRemoveFromParent(true);
}

// Replies.

void NpcTradeUI::onGoods(NetPackage& package) {
    // Ends the wait before the result is looked at, so that a refusal does not leave it on the
    // screen.
    closeNetWait();
    if (!package.succeeded()) {
        showRefusal(package);
        return setClose();
    }
    // Read into a new object and taken over only when complete, so a short package leaves goods_
    // as it was.
    auto goods = engine::makeRef<NpcPackResponse>();
    goods->read(package);
    if (package.truncated())
        return;
    goods_ = goods;
    ownsGoods_ = true;
    fillNpcPack();
}

void NpcTradeUI::onBuyBackPage(NetPackage& package) {
    // The page is read whatever the result byte says.
    const uint8_t size = package.popU8();
    auto items = readElements(package, size, [](NetPackage& reader) {
        const uint8_t slot = reader.popU8();
        auto item = PropItemDisplay::readWithoutSlot(reader);
        // The slot travels ahead of the item and is not part of what readWithoutSlot reads, so it
        // is set by hand.
        item->slot = slot;
        return item;
    });
    // Before the goods have arrived there is no page to replace, and back() on an empty list would
    // be undefined.
    if (package.truncated() || pageCount() == 0)
        return;
    auto buyBack = engine::makeRef<Pack>(size, Pack::Kind::Equipment);
    for (auto& item : items)
        buyBack->setItem(item->slot, item);
    // The whole pack is replaced, so items that the message no longer lists vanish from the page.
    // Goods handed in by the trade screen are shared with it, and it sees the new page too.
    goods_->packs.back() = buyBack;
    updateLastPack();
}

} // namespace quivane
