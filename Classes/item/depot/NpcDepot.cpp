/*
 * Runs the warehouse screen: a paged grid for the depot beside the player's bag. init() builds
 * both halves, registers the reply handlers and then asks for the contents; the grid has no pack
 * until they arrive. Taps and drops become requests or detail pop-ups, and the slots change only
 * when a reply or a change message comes in. Every request for the warehouse carries the stored
 * NPC id. Pop-ups open on a menu chain that is held weakly, so each use has to allow for its
 * absence.
 */
#include "Classes/item/depot/NpcDepot.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/depot.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"

namespace quivane {
namespace {

constexpr TextId kSortCoolingDown{TextFile::Warning, 80};

constexpr char kLayout[] = "cangku/ui_cangku.gui.xml";
constexpr char kDepotPane[] = "nk8";
constexpr char kBagPane[] = "wk";
constexpr char kDepotToggles[] = "nk9";
constexpr char kSortButton[] = "zhenglianniu";
/// "but1" to "but5" are the depot's pages, "but6" to "but9" the bag's.
constexpr int kFirstBagButton = NpcDepot::kDepotPages + 1;

constexpr float kPageDragThreshold = 50;
constexpr float kElasticitySeconds = 2;
constexpr qv::ScrollAxis kAcross = qv::ScrollAxis::Horizontal;

// Works as a radio group over consecutively numbered toggles: first 6, count 4 and selected 2
// light "but8" and clear "but6", "but7" and "but9". Toggles that the layout lacks are skipped, and
// a selection outside the range clears the whole group.
void selectAmong(LayoutView view, int first, int count, int selected) {
    for (int index = 0; index < count; ++index) {
        if (auto* toggle = view.find<qv_uiedit::UEToggleButton>(numbered("but", first + index)))
            toggle->setChecked(index == selected);
    }
}

} // namespace

NpcDepot* NpcDepot::node() {
    return engine::create<NpcDepot>();
}

NpcDepot::NpcDepot() = default;

NpcDepot::~NpcDepot() = default;

bool NpcDepot::init(const UnitId* npcId, MenuManage* manage) {
    // A null pointer means the warehouse reached from afar, and becomes the null id.
    npcId_ = npcId ? *npcId : UnitId();
    manage_ = watchChain(manage);
    // The depot is on its stack already: without its layout it leaves again.
    if (!openLayout(kLayout, Presentation::FullScreen)) {
        setClosedEvent();
        return false;
    }
    layout_.forwardTo(this);
    depot_ = BagController::node(getSurface(), BagController::kSlotsPerPage, this, true, true,
                                 BagController::kDepotGrid);
    selectAmong(layout_.inside(kDepotToggles), 1, kDepotPages, 0);
    setUpPages();

    bag_ = Packsack::nodeByMyPack(getSurface(), static_cast<int16_t>(kAcross), true, Packsack::kBag, false);
    bag_->setUIType(Packsack::kWarehouse);
    // The bag is given the member's address, not the argument's, because the argument may be null.
    bag_->setUNITID(&npcId_);
    bag_->setMenuMange(manage);

    // One loop serves both groups, with pages counted from 0: "but3" shows the depot's page 2, and
    // "but7" shows the bag's page 7 - 6 = 1. The lambda copies its values because the loop
    // variables are gone when the tap comes.
    for (int page = 1; page <= kDepotPages + kBagPages; ++page) {
        const bool ofDepot = page <= kDepotPages;
        layout_.onTap(numbered("but", page), [this, page, ofDepot] {
            ofDepot ? showDepotPage(page - 1) : showBagPage(page - kFirstBagButton);
        });
    }
    layout_.onTap(kSortButton, {this, &NpcDepot::sortBoth});
    // The handlers are in place before the request goes out, so that its answer finds them.
    replies_.onAnswer(msg::RequestDepotReply, {this, &NpcDepot::onContents});
    replies_.onAnswer(msg::DepotPackupReply, {this, &NpcDepot::onSorted});
    replies_.on(msg::DepotChanged, {this, &NpcDepot::onSlotsChanged});
    replies_.onAnswer(msg::AddDepotFeeReply, {this, &NpcDepot::offerExpansion});
    replies_.onAnswer(msg::AddDepotReply, {this, &NpcDepot::onExpanded});
    SendHandler::requestDepot(npcId_);
    // Without the updates the sorting cooldown would never run down, and the bag would miss its
    // own update.
    scheduleUpdate();
    return true;
}

// Both panes scroll only sideways and align to pages. Only the depot reports the end of a move
// here, which lets its toggles follow a drag as well as a tap. A pane that the layout lacks is
// skipped.
void NpcDepot::setUpPages() {
    if (qv::UIScrollView* depot = depotView()) {
        depot->setEnableScrollY(false);
        depot->setViewPortAlignPage(true);
        depot->setMoveComplete(this, &NpcDepot::DepotViewPageComCallBack);
        depot->setDragThreshold(kPageDragThreshold);
        depot->setPageViewAttribute(true, true, 0);
        depot->setElasticityTime(kElasticitySeconds);
    }
    if (qv::UIScrollView* bag = bagView()) {
        bag->setEnableScrollY(false);
        bag->setViewPortAlignPage(true);
    }
}

qv::UIScrollView* NpcDepot::depotView() const {
    return layout_.scrollView(kDepotPane);
}

qv::UIScrollView* NpcDepot::bagView() const {
    return layout_.scrollView(kBagPane);
}

void NpcDepot::setClosedEvent() {
    setClosed();
}

void NpcDepot::update(float seconds) {
    // Stops at zero: with 0.3 seconds left, a frame of 0.5 gives 0 and not -0.2.
    sortCooldown_ = std::max(sortCooldown_ - seconds, 0.0f);
    if (bag_)
        bag_->update(seconds);
}

// Touches.

void NpcDepot::showDepotPage(int page) {
    // The toggle lights at once, before the pane has moved. When the move ends,
    // DepotViewPageComCallBack() sets it again from the page actually reached.
    selectAmong(layout_, 1, kDepotPages, page);
    if (qv::UIScrollView* depot = depotView())
        depot->setPageIndex(kAcross, page, true);
}

void NpcDepot::showBagPage(int page) {
    selectAmong(layout_, kFirstBagButton, kBagPages, page);
    if (qv::UIScrollView* bag = bagView())
        bag->setPageIndex(kAcross, page, true);
}

void NpcDepot::DepotViewPageComCallBack(engine::Node*) {
    if (const qv::UIScrollView* depot = depotView())
        selectAmong(layout_.inside(kDepotToggles), 1, kDepotPages, depot->getPageIndex(kAcross));
}

void NpcDepot::sortBoth() {
    // Adding one before the fraction is dropped keeps the message from saying 0: 4.2 seconds left
    // read as 5, and 0.3 as 1.
    if (sortCooldown_ > 0)
        return showError(text(kSortCoolingDown, static_cast<int>(sortCooldown_ + 1)));
    // Warehouse and bag are sorted by separate requests. The cooldown does not start here:
    // onSorted() takes it from the warehouse's reply.
    SendHandler::depotPackup(npcId_);
    SendHandler::trimPacksack();
    showNetWait();
}

void NpcDepot::onTouchFromUEComp(const std::string& name, qv::UICompoment* component) {
    bag_->onTouchFromUEComp(name, component);
}

void NpcDepot::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!event)
        return;
    // The event's data is the slot index in the depot grid, for items and locked slots alike.
    const int slot = static_cast<int>(event->data());
    if (event->name() == BagController::kItemAction)
        openDetail(slot);
    else if (event->name() == BagController::kUnlockAction)
        askToUnlock(slot);
}

void NpcDepot::openDetail(int slot) {
    PropItemDisplay* item = depot_->getItemDisplay(slot);
    MenuManage* stack = manage_.lock().get();
    // The pop-up is made only when there is both an item to show and a chain to open it on.
    ItemDetail* popUp =
        item && stack ? ItemDetail::depotAndSaleNode(npcId_, item, ItemContext::Warehouse, false) : nullptr;
    if (!popUp)
        return;
    stack->setMenuController(popUp);
}

void NpcDepot::askToUnlock(int slot) {
    // Turns the index, counted from 0, into a count: a tap on slot 30 asks about 31. The count is
    // queued before the request goes out, because the price that comes back does not name it.
    expansion_ = slot + 1;
    expansionsAsked_.asked(expansion_);
    SendHandler::addDepotFee(npcId_, expansion_);
    showNetWait();
}

void NpcDepot::onStartDragDropFromUEComp(qv::UICompoment* dragged) {
    if (!dragged)
        return;
    // The drag tag tells which grid the item comes from. The bag handles its own drags; for the
    // depot, any remaining page movement is stopped so that the grid does not slide on during the
    // drag.
    if (dragged->getDragDropTag() == BagController::kBagDragTag) {
        bag_->onStartDragDropFromUEComp(dragged);
    } else if (dragged->getDragDropTag() == BagController::kDepotDragTag) {
        if (qv::UIScrollView* depot = depotView())
            depot->cancelInertiaMoving(true, false);
    }
}

void NpcDepot::onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) {
    // A drop on the grid that it came from does nothing.
    if (!target || !dragged || dragged->getDragDropTag() == target->getAcceptDragDropTag())
        return;
    // Putting in is left to the bag. Taking out is done here, with the dragged slot's tag as its
    // index in the depot grid.
    if (dragged->getDragDropTag() == BagController::kBagDragTag)
        bag_->onStopDragDropFromUEComp(target, dragged);
    else if (dragged->getDragDropTag() == BagController::kDepotDragTag && dynamic_cast<ItemShow*>(dragged))
        withdrawDropped(dragged->getTag());
}

// Withdraws through a detail pop-up's own function, so a drop obeys the same menu check as the
// button. An empty slot or a missing chain ends it before anything is opened.
void NpcDepot::withdrawDropped(int slot) {
    PropItemDisplay* item = depot_->getItemDisplay(slot);
    MenuManage* stack = manage_.lock().get();
    ItemDetail* holder = item && stack ? ItemDetail::detailNode(item, ItemContext::Warehouse) : nullptr;
    // A holder whose function would do nothing is not opened, or it would stay on the stack unseen.
    if (!holder || holder->checkMenu(ItemFunction::Withdraw) != MenuState::Shown)
        return;
    // The id must be set before the function runs, because the pop-up sends its request with it.
    holder->setNpcId(npcId_);
    stack->setMenuController(holder);
    holder->doFunction(ItemFunction::Withdraw);
}

// Replies.

void NpcDepot::onContents(NetPackage& package) {
    if (!package.succeeded())
        return;
    auto contents = engine::makeRef<PacksackResponse>(true);
    contents->read(package, Pack::Kind::Equipment);
    // A package cut short is dropped whole, and the grid keeps what it showed.
    if (package.truncated())
        return;
    depot_->setPack(contents, true);
    depot_->updateController();
}

void NpcDepot::onSorted(NetPackage& package) {
    auto contents = engine::makeRef<PacksackResponse>(true);
    contents->read(package, Pack::Kind::Equipment);
    // The contents and the cooldown are read before success is checked, because a refusal carries
    // them too. The read order has to match the message.
    const uint32_t cooldown = package.popU32();
    if (package.truncated())
        return;
    // Set for a refusal as well: a refused sort that reports 12 starts a wait of 12 seconds and
    // leaves the grid as it was.
    sortCooldown_ = static_cast<float>(cooldown);
    if (!package.succeeded())
        return showError(text(kSortCoolingDown, static_cast<int>(cooldown)));
    depot_->setPack(contents, true);
    // Only redrawing here would leave a warehouse whose first contents were refused holding the sorted
    // items and showing none of them: sorted contents that come first lay the slots out.
    depot_->updateController();
}

void NpcDepot::onSlotsChanged(NetPackage& package) {
    const auto change = Pack::Change{package.popU8()};
    // The whole list is read before anything is applied, so a truncated package changes no slot.
    // Changes that come before the first contents find no pack and are dropped, as are unknown
    // kinds of change.
    auto items = readList<uint16_t>(package, PropItemDisplay::readWithSlot);
    Pack* depot = depot_->getPack();
    if (package.truncated() || !depot || change > Pack::Change::Update)
        return;
    for (auto& item : items)
        depot->updateItem(change, std::move(item));
}

void NpcDepot::offerExpansion(NetPackage& package) {
    // A refused price answers its question too.
    if (const std::optional<int32_t> asked = expansionsAsked_.answered())
        expansion_ = *asked;
    if (!package.succeeded())
        return showRefusal(package);
    const std::string question = package.popString();
    boxes_.open({.text = question,
                 .onOk =
                     [this, count = expansion_] {
                         // The count was copied when the question opened, so a later tap on
                         // another slot cannot change what this one buys. A count of -1 buys
                         // nothing.
                         if (count > 0) {
                             SendHandler::addDepot(npcId_, count);
                             showNetWait();
                         }
                         expansion_ = -1;
                     },
                 .onCancel = [this] { expansion_ = -1; },
                 .okCommand = "addok",
                 .cancelCommand = "back"});
}

void NpcDepot::onExpanded(NetPackage& package) {
    if (!package.succeeded())
        return;
    // The reply says how many slots were added, and the grid grows by that number rather than by
    // the count asked for.
    const uint8_t added = package.popU8();
    if (!package.truncated())
        depot_->expandSize(added);
}

} // namespace quivane
