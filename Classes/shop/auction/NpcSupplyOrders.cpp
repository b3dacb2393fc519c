// The board's second tab: the player's own orders, the grid of goods that an order may be for, and the order
// form with its total and fee.

#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PackMessages.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/market.h"
#include "Classes/shop/auction/NpcSupply.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <cstdlib>

namespace quivane {
namespace {

// The rows' part that marks the own order whose pop-up was opened last.
constexpr char kSelected[] = "b1";
constexpr char kTotal[] = "yzfysz";
constexpr char kFee[] = "sxfsz";
constexpr char kCountButton[] = "jsslsr";
constexpr char kPriceButton[] = "jszjsr";
constexpr char kNumberFont[] = "Arial";
constexpr float kNumberSize = 16;

/// The pop-up of an own order asks for the first page of this size once the order is withdrawn.
constexpr uint8_t kOwnPageAfterWithdrawal = 50;

constexpr TextId kNothingChosen{TextFile::Warning, 162};
constexpr TextId kTooManyOrders{TextFile::Warning, 193};

// Builds an item's picture cell at the size of the layout part that takes it. Callers pass a count
// of 0 where the number is shown elsewhere or not yet chosen.
ItemShow* itemCell(engine::Size size, const PropItemDisplay& item, uint16_t count) {
    ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, size, true);
    cell->updateItem(int16_t(item.iconId), int16_t(count), int8_t(item.quality), int16_t(item.refineLevel));
    return cell;
}

// The form's two labels are where its count and price are kept, so the numbers are read back from
// their text. Text without leading digits gives 0, and so does a negative number.
uint64_t numberOf(const engine::LabelTTF& label) {
    return uint64_t(std::max(0, std::atoi(label.getString().c_str())));
}

} // namespace

engine::Ref<PropItemDisplay> NpcSupply::copyPackDisplay(const PropItemDisplay& item, int slot) {
    auto record = engine::makeRef<PropItemDisplay>(false);
    // The defaults must be saved before the next line overwrites every shared field; the fields
    // that describe one particular item are then put back from them.
    const ItemFields fresh = *record;
    static_cast<ItemFields&>(*record) = item;
    record->hasSlot = false;
    record->unitId = UnitId();
    record->slot = int16_t(slot);
    record->discardable = fresh.discardable;
    record->isNew = fresh.isNew;
    record->badgeIconId = fresh.badgeIconId;
    record->npcPackFlag = fresh.npcPackFlag;
    return record;
}

// The player's own orders.

void NpcSupply::askOwnPage(uint32_t page) {
    // The page size goes before the page here, the other way round from getOrderList in askGoods.
    SendHandler::myPublish(npcId_, kPageSize, page);
}

void NpcSupply::turnOwnPage(int step) {
    // A quick search holds the board's paging until the second tab ends it, the own orders' too.
    if (quickSearch_)
        return;
    const PageFigures page = ownRows_.page();
    // Only the sign of the step counts, and it moves one page. The test must come before the
    // subtraction: from page 0, index - 1 would reach askOwnPage as 4294967295.
    if (step < 0 ? !page.hasPrevious() : !page.hasNext())
        return;
    showNetWait();
    askOwnPage(step < 0 ? page.index - 1 : page.index + 1);
}

// Reads into a new record and swaps it in only when the package held all of it, so a truncated
// reply leaves the page on show and its figures as they were.
void NpcSupply::onOwnPage(NetPackage& package) {
    auto page = engine::makeRef<MyPublishResponse>();
    page->read(package);
    if (package.truncated())
        return;
    ownPage_ = page;
    refreshMyPublishList();
}

void NpcSupply::refreshMyPublishList() {
    ownRows_.show({ownPage_->pageIndex, ownPage_->pageCount}, ownPage_->orders,
                  [](LayoutView row, const OrderFormItem& order) {
                      // An order may come without its item; its picture and name are then not set,
                      // while the time, quantity and price still are.
                      if (order.item) {
                          row.fill("d1", itemCell(row.sizeOf("d1"), *order.item, 0));
                          row.setText("e1", order.item->name, qualityColor(order.item->quality));
                      }
                      row.setText("f1", remainingTimeText(order.remainingTime));
                      // Unsigned, as on the board: a price past 2147483647 is no debt.
                      row.setNumber("g1", order.quantity);
                      row.setNumber("j1", order.unitPrice);
                  });
    ownRows_.scrollToTop();
    own_.setNumber("m2", userData().getMoney());
    // The first number counts the orders of the page held, the same figure that startOrder
    // compares with the limit.
    own_.setText("sl5",
                 qv::stringFormat("{0%d}/{1%d}", int(ownPage_->orders.size()), settings_.mostOwnOrders));
    own_.setText("sl3", qv::stringFormat("{0%d}%", settings_.feePercent));
}

void NpcSupply::openOwnOrder(size_t index) {
    // The rows call with a position, which is checked against the page held now, since a reply may
    // have replaced it.
    if (index >= ownPage_->orders.size())
        return;
    const OrderFormItem& order = ownPage_->orders[index];
    ItemDetail* popUp = ItemDetail::supplyNode(npcId_, order.orderId, order.item ? order.item->templateId : 0,
                                               ItemContext::OwnOrder);
    if (!popUp)
        return;
    popUp->setParabyte(kOwnPageAfterWithdrawal);
    openScreen(popUp);
    // Runs over every row so that the mark leaves the row chosen before. It is reached only when
    // the pop-up was made, so a failure leaves the old mark.
    for (size_t row = 0; row < ownRows_.size(); ++row)
        ownRows_.record(row).setVisible(kSelected, row == index);
}

// Works only while neither the board nor the form is on show. It brings up the grid and asks for
// its first page.
void NpcSupply::startOrder() {
    if (board_.surface()->isVisible() || form_.surface()->isVisible())
        return;
    // The limit starts at 0, so until the settings fill it in even an empty list is refused.
    if (ownPage_->orders.size() >= settings_.mostOwnOrders)
        return showError(kTooManyOrders);
    goods_.surface()->setVisible(true);
    showNetWait();
    askGoods(0);
}

// Goes to the form without the grid in front and without the limit check of startOrder. The own
// orders are hidden here, and hideForm brings them back.
void NpcSupply::openFormDirectly() {
    if (board_.surface()->isVisible() || form_.surface()->isVisible())
        return;
    own_.surface()->setVisible(false);
    form_.surface()->setVisible(true);
    showNetWait();
    askGoods(0);
}

// The goods.

void NpcSupply::askGoods(uint32_t page) {
    SendHandler::getOrderList(npcId_, page, kGoodsPageSize, categoryAt_, typeAt_, 0);
}

void NpcSupply::turnGoodsPage(int step) {
    // The figures are those of the last reply read whole, not of the last request, so two presses
    // before a reply ask for the same page.
    if (step < 0 ? !goodsPage_.hasPrevious() : !goodsPage_.hasNext())
        return;
    showNetWait();
    askGoods(step < 0 ? goodsPage_.index - 1 : goodsPage_.index + 1);
}

void NpcSupply::onGoods(NetPackage& package) {
    auto list = engine::makeRef<OrderListResponse>();
    list->read(package);
    if (package.truncated())
        return;
    goodsPage_ = {list->pageIndex, list->pageCount};
    goodsList_ = list;
    refreshOrderList();
}

// The first page builds the record, its pack and the panel; later pages only refill that pack, so
// the panel and its listener stay in place.
void NpcSupply::refreshOrderList() {
    // The pack has kGoodsPageSize slots, so a longer reply is cut: of 95 goods, the first 80 are
    // shown.
    const size_t shown = std::min<size_t>(goodsList_->goods.size(), kGoodsPageSize);
    // Each page of goods replaces the one before in the grid.
    if (goodsPanel_ && goodsRecord_ && goodsRecord_->pack) {
        Pack& pack = *goodsRecord_->pack;
        // Without this a shorter page would leave old goods behind: after 80 goods, a page of 12
        // would still show the old ones in slots 12 to 79.
        pack.removeAllItemDisplay();
        for (size_t slot = 0; slot < shown; ++slot)
            pack.updateItem(Pack::Change::Update, copyPackDisplay(*goodsList_->goods[slot], int(slot)));
        return;
    }
    // The record is filled completely before the panel is made from it.
    goodsRecord_ = engine::makeRef<PacksackResponse>(false);
    goodsRecord_->capacity = kGoodsPageSize;
    goodsRecord_->openSize = kGoodsPageSize;
    goodsRecord_->itemCount = uint16_t(shown);
    goodsRecord_->pack = engine::makeRef<Pack>(kGoodsPageSize, Pack::Kind::Equipment);
    for (size_t slot = 0; slot < shown; ++slot)
        goodsRecord_->pack->setItem(int(slot), copyPackDisplay(*goodsList_->goods[slot], int(slot)));
    goodsPanel_ = Packsack::nodeByOtherPack(goods_.surface(), 1, true, goodsRecord_.get(), false);
    goodsPanel_->setMenuMange(mainScreenStack());
    goodsPanel_->setUIType(Packsack::kOrderList);
    goodsPanel_->setParaByte(1);
    goodsPanel_->setMarketListener(this);
    goodsPanel_->setUNITID(&npcId_);
}

// The order form.

void NpcSupply::fillForm() {
    // Starts the form afresh for the chosen kind. Parts are emptied before they are filled, so
    // that a second opening doesn't stack a new cell or label on the old one.
    form_.surface()->setVisible(true);
    form_.empty("d1");
    if (display)
        form_.fill("d1", itemCell(form_.sizeOf("d1"), *display, 0));
    // Both labels are kept as members because the keypads write to them and the total, the fee and
    // publishing read them.
    countLabel_ = uprightLabel("0", kNumberSize, rgb::kWhite, kNumberFont);
    form_.empty(kCountButton);
    form_.fillCentered(kCountButton, countLabel_.get());
    priceLabel_ = uprightLabel("0", kNumberSize, rgb::kWhite, kNumberFont);
    form_.empty(kPriceButton);
    form_.fillCentered(kPriceButton, priceLabel_.get());
    if (display)
        form_.setText("wpmz", display->name, qualityColor(display->quality));
}

// Leaves the form for the list of own orders, which is asked for again from its first page. The
// count and price labels keep their numbers until fillForm replaces them.
void NpcSupply::hideForm() {
    form_.surface()->setVisible(false);
    form_.setText(kTotal, "0");
    form_.setText(kFee, "0");
    own_.surface()->setVisible(true);
    showNetWait();
    askOwnPage(0);
}

// Takes a keypad's result. A negative number changes nothing, and 0 is accepted.
void NpcSupply::getInputNum(int32_t number, uint8_t kind) {
    if (number < 0)
        return;
    if (kind == kPriceKeypad) {
        if (priceLabel_)
            priceLabel_->setString(std::to_string(number));
    } else if (kind == kCountKeypad) {
        if (countLabel_)
            countLabel_->setString(std::to_string(number));
        // The count is also kept with the item, because showSupplyInfo draws it on the item's
        // cell.
        if (display)
            display->count = uint16_t(number);
    } else {
        // A number of another kind leaves the total and the fee alone.
        return;
    }
    showMoneyInfo();
}

void NpcSupply::showMoneyInfo() {
    if (!countLabel_ || !priceLabel_)
        return;
    // A dear order outgrows 32 bits.
    const uint64_t total = numberOf(*countLabel_) * numberOf(*priceLabel_);
    form_.setText(kTotal, std::to_string(total));
    // Multiplies before dividing, so that only the final fraction is lost: 3 pieces at 1250 make
    // 3750, and a fee of 5 percent is 18750 / 100 = 187. Dividing first would give 185.
    form_.setText(kFee, std::to_string(total * settings_.feePercent / 100));
}

// Shows the chosen item with its count, then asks the server to evaluate the price of that kind.
void NpcSupply::showSupplyInfo() {
    if (!display)
        return;
    form_.fill("icon", itemCell(form_.sizeOf("icon"), *display, display->count));
    showNetWait();
    SendHandler::evaluatePrice(npcId_, display->templateId);
}

void NpcSupply::publish() {
    // The labels are null until fillForm has run, so this also stops an order before the form was
    // ever filled.
    if (!display || !countLabel_ || !priceLabel_)
        return showError(kNothingChosen);
    showNetWait();
    // Only the kind, count and unit price describe the order; the total and fee on the form are
    // not sent.
    SendHandler::orderPublish(npcId_, display->templateId, uint32_t(numberOf(*countLabel_)),
                              uint32_t(numberOf(*priceLabel_)), 0);
}

void NpcSupply::onPublished(NetPackage& package) {
    closeNetWait();
    // The server's line comes first in the body and is shown on success and on refusal alike.
    // After a refusal the form stays open with its numbers.
    showError(package.popString());
    if (!package.succeeded())
        return;
    form_.surface()->setVisible(false);
    form_.setText(kTotal, "0");
    form_.setText(kFee, "0");
    // A second wait, for the list; the one that publish began was closed above.
    showNetWait();
    askOwnPage(0);
}

} // namespace quivane
