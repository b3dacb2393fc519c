#include "Classes/item/bag/BagController.h"

#include "Classes/app/screen/LayoutView.h"
#include "Classes/item/ItemFlags.h"
#include "Classes/item/ItemShow.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr int kSlotZ = 10;

} // namespace

std::unique_ptr<BagController> BagController::node(ui::UESurfaceNode* surface, int perPage,
                                                   ui::ActionListener* listener, bool /*ownsReply*/,
                                                   bool dragDrop, std::string name) {
    return std::make_unique<BagController>(surface, perPage, listener, dragDrop, std::move(name));
}

BagController::BagController(ui::UESurfaceNode* surface, int perPage, ui::ActionListener* listener,
                             bool dragDrop, std::string name)
    : surface_(surface), listener_(listener), name_(std::move(name)),
      perPage_(perPage > 0 ? perPage : kSlotsPerPage), dragDrop_(dragDrop) {}

void BagController::setPack(PacksackResponse* reply, bool listen) {
    if (pack_)
        pack_->removeListener(this);
    reply_ = reply;
    pack_ = reply ? reply->pack : nullptr;
    if (listen && pack_)
        pack_->setListener(this);
}

PropItemDisplay* BagController::getItemDisplay(int slot) const {
    return pack_ ? pack_->getItem(slot) : nullptr;
}

engine::Node* BagController::pageNode(int page) const {
    const std::string name = name_ == kDepotGrid ? qv::stringFormat("bg{0%d}", page + 1)
                                                 : qv::stringFormat("uilistbaseitem{0%d}", page);
    return LayoutView(surface_).find(name);
}

engine::Node* BagController::slotCanvas(int slot) const {
    if (slot < 0)
        return nullptr;
    engine::Node* page = pageNode(slot / perPage_);
    return page ? LayoutView(page).find(qv::stringFormat("{0%d}", slot % perPage_ + 1)) : nullptr;
}

ItemShow* BagController::getItemShow(int slot) const {
    // The canvas's item slot, whatever else the layout puts in it: a component of the layout carries a tag
    // too, the first slot's 0, so the slot's tag does not tell its widget from the canvas's own parts.
    engine::Node* canvas = slotCanvas(slot);
    if (!canvas)
        return nullptr;
    for (engine::Node* child : canvas->getChildren()) {
        if (auto* widget = dynamic_cast<ItemShow*>(child))
            return widget;
    }
    return nullptr;
}

template <typename Visit> void BagController::forEachSlot(Visit visit) const {
    for (int slot = 0; slot < capacity_; ++slot) {
        if (ItemShow* widget = getItemShow(slot))
            visit(*widget, slot);
    }
}

void BagController::updateController() {
    if (!reply_)
        return;
    // A later reply with the whole contents, such as a warehouse opened twice, only redraws the slots: the
    // widgets are made once.
    if (pages_ > 0)
        return updateAllItem();
    capacity_ = reply_->capacity;
    pages_ = capacity_ / perPage_ + (capacity_ % perPage_ != 0 ? 1 : 0);
    if (dragDrop_) {
        if (auto* area = LayoutView(surface_).find(name_))
            area->setEnableAcceptDragDrop(true, name_ == kDepotGrid ? kDepotDragTag : kBagDragTag);
    }
    for (int slot = 0; slot < capacity_; ++slot) {
        if (engine::Node* canvas = slotCanvas(slot))
            makeSlot(slot, *canvas);
    }
}

void BagController::makeSlot(int slot, engine::Node& canvas) {
    auto* widget = ItemShow::node(canvas.getContentSize());
    widget->setLongTapSeconds(kLongTapSeconds);
    if (dragDrop_ && (name_ == kBagGrid || name_ == kDepotGrid))
        widget->setEnableDragDrop(true, name_ == kDepotGrid ? kDepotDragTag : kBagDragTag, true);
    if (slot < openSize()) {
        showItem(*widget, getItemDisplay(slot));
        widget->setItemAction(slot, listener_, kItemAction);
    } else {
        lockSlot(*widget, slot);
    }
    canvas.addChild(widget, kSlotZ, slot);
}

void BagController::showItem(ItemShow& widget, const PropItemDisplay* item) {
    // The grey follows what the slot holds now: a slot that a redraw empties, or fills with something that
    // the host takes, is no longer greyed for what it held before.
    widget.setMaskLayer(item && isMasked(*item));
    if (!item) {
        widget.setEmpty();
        return;
    }
    widget.updateItem(item);
    widget.setNewIcon(item->isNew);
}

bool BagController::isMasked(const PropItemDisplay& item) const {
    switch (mask_) {
    case Mask::AllButGems:
        return item.kind != ItemKind::Gem;
    case Mask::AllButAuctionable:
        return !ItemFlags::canAuction(item.functionFlags);
    case Mask::None:
        break;
    }
    return false;
}

void BagController::openSlot(ItemShow& widget, int slot) {
    if (widget.getIsLock())
        widget.setLock(false);
    widget.setItemAction(slot, listener_, kItemAction);
}

void BagController::lockSlot(ItemShow& widget, int slot) {
    if (!widget.getIsLock()) {
        // A place beyond the open ones holds nothing, whatever the pack shown before kept there; emptied, it
        // draws its item whole once it opens again.
        widget.setEmpty();
        widget.setMaskLayer(false);
        widget.setLock(true);
    }
    widget.setItemAction(slot, listener_, kUnlockAction);
}

void BagController::updateAllItem() {
    forEachSlot([this](ItemShow& widget, int slot) {
        if (slot < openSize()) {
            openSlot(widget, slot);
            showItem(widget, getItemDisplay(slot));
        } else {
            lockSlot(widget, slot);
        }
    });
}

void BagController::expandSize(int added) {
    if (!reply_ || !pack_ || added <= 0)
        return;
    const int before = openSize();
    const int after = before + added;
    reply_->openSize = static_cast<uint16_t>(after);
    pack_->setPackSize(after);
    for (int slot = before; slot < after; ++slot) {
        ItemShow* widget = getItemShow(slot);
        if (!widget)
            break;
        openSlot(*widget, slot);
    }
}

void BagController::updateItem(Pack::Change change, PropItemDisplay* item, Pack::Kind) {
    ItemShow* widget = item ? getItemShow(item->slot) : nullptr;
    if (!widget)
        return;
    switch (change) {
    case Pack::Change::Remove:
        widget->setEmpty();
        break;
    case Pack::Change::Update:
        widget->updateItem(item);
        break;
    case Pack::Change::Add:
        widget->updateItem(item);
        if (item->isNew)
            widget->setNewIcon(true);
        break;
    }
}

void BagController::packReplaced(Pack& replacement) {
    pack_ = &replacement;
    updateAllItem();
}

} // namespace quivane
