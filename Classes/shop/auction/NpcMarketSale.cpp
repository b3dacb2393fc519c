// Putting an item of the bag up for sale: it is dragged from the bag page, or chosen in its detail pop-up,
// and the sale form takes its count and price by keypad.

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/bag/BagController.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/net/SendHandler.h"
#include "Classes/shop/auction/NpcMarket.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr TextId kCountFirst{TextFile::Warning, 168};
constexpr TextId kPriceFirst{TextFile::Warning, 169};
constexpr TextId kAtListingLimit{TextFile::Warning, 192};

constexpr char kCountButton[] = "jsslsr";
constexpr char kPriceButton[] = "jszjsr";
constexpr char kSaleCell[] = "d1";
constexpr char kEntryFont[] = "Arial";
constexpr float kEntrySize = 16;
/// The flag of a sale request that lists the item rather than sell it to the market.
constexpr uint8_t kListedFlag = 0;
/// What the detail pop-up's choose button asks: the item's listings, or a sale of it.
constexpr uint32_t kSellChosen = 0;
constexpr uint32_t kFindListings = 1;

} // namespace

void NpcMarket::listenToSaleForm(Layout& layout) {
    layout.onTap(kCountButton, [this] { openKeypad(kCountKeypad, chosen ? chosen->count : 0); });
    layout.onTap(kPriceButton, [this] { openKeypad(kPriceKeypad, 0); });
}

void NpcMarket::setsupplyID(uint32_t value) {
    if (!chosen)
        return;
    if (value == kFindListings) {
        showNetWait();
        SendHandler::quickSearch(npcId, chosen->templateId, 0, kPageSize, 0);
        return;
    }
    if (value != kSellChosen)
        return;
    saleCount_ = chosen->count;
    setEntry(countEntry_, countLabel_, kCountButton, chosen->count);
    setEntry(priceEntry_, priceLabel_, kPriceButton, 0);
    showSaleItem();
}

void NpcMarket::newListing() {
    if (listingsRows_ >= maxOnsaleNum)
        return showError(kAtListingLimit);
    bagPage_.surface()->setVisible(true);
}

void NpcMarket::onTouchFromUEComp(const std::string& name, qv::UICompoment* component) {
    if (sortColumnTapped(name))
        return;
    if (bag_)
        bag_->onTouchFromUEComp(name, component);
}

void NpcMarket::onStartDragDropFromUEComp(qv::UICompoment* dragged) {
    if (bag_)
        bag_->onStartDragDropFromUEComp(dragged);
}

void NpcMarket::onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) {
    const auto* cell = dynamic_cast<ItemShow*>(dragged);
    if (!target || !cell || !bag_)
        return;
    PropItemDisplay* item = bag_->getBagController()->getItemDisplay(cell->getTag());
    if (!item)
        return;
    chosen = item;
    // A single item goes straight to the form, with the count and the price that it holds from before.
    if (item->count <= 1)
        return showSaleItem();
    openKeypad(kCountKeypad, item->count);
}

void NpcMarket::openKeypad(uint8_t kind, int32_t most) {
    if (MenuManage* manage = manage_.lock().get())
        manage->setMenuController(NumInput::node(this, kind, most));
}

void NpcMarket::getInputNum(int32_t number, uint8_t kind) {
    if (number < 0)
        return;
    if (kind == kPriceKeypad)
        return setEntry(priceEntry_, priceLabel_, kPriceButton, uint32_t(number));
    if (kind != kCountKeypad)
        return;
    setEntry(countEntry_, countLabel_, kCountButton, uint32_t(number));
    saleCount_ = uint16_t(number);
    showSaleItem();
}

void NpcMarket::setEntry(std::optional<uint32_t>& entry, engine::Ref<engine::LabelTTF>& label,
                         const char* button, uint32_t value) {
    entry = value;
    const std::string words = qv::stringFormat("{0%d}", int64_t(value));
    if (label)
        return label->setString(words);
    // Made by whichever sets it first, the keypads among them: were the labels made only by the pop-up's
    // sell action, an item dragged from the bag would never get a count or a price to be sold for.
    label = uprightLabel(words, kEntrySize, rgb::kWhite, kEntryFont);
    place(saleForm_.get(button), label.get(), align::kCenter);
}

void NpcMarket::showSaleItem() {
    if (!chosen)
        return;
    saleForm_.surface()->setVisible(true);
    ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, saleForm_.sizeOf(kSaleCell), true);
    cell->updateItem(int16_t(chosen->iconId), 0, int8_t(chosen->quality), int16_t(chosen->refineLevel));
    saleForm_.empty(kSaleCell);
    saleForm_.fill(kSaleCell, cell);
    saleForm_.setNumber("sxfsz", int64_t(saleFee(chosen->salePrice, buyPercent, saleCount_)));
    saleForm_.setText("wpmz", chosen->name, qualityColor(chosen->quality));
}

void NpcMarket::confirmSale() {
    if (!chosen)
        return;
    if (!countEntry_)
        return showError(kCountFirst);
    if (!priceEntry_)
        return showError(kPriceFirst);
    showNetWait();
    SendHandler::auctionOnSale(npcId, chosen->unitId, uint16_t(*countEntry_), *priceEntry_, kListedFlag);
}

void NpcMarket::sellAtOnce() {
    if (!chosen)
        return;
    showNetWait();
    SendHandler::auctionOnSale(npcId, chosen->unitId, saleCount_, priceEntry_.value_or(0), kListedFlag);
}

} // namespace quivane
