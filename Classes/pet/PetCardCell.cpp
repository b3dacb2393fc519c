/*
 * Builds and updates the cell that shows a pet card. petCardCell and showPetCardIn both end in
 * showPetCard, which sets the icon first and then the lock and new marks, so a new cell and a
 * reused one come out alike. The marks are children found again by tag, which lets a repeated call
 * change them without stacking copies.
 */
#include "Classes/pet/PetCardCell.h"

#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/pet/PetCardInfo.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"

namespace quivane {
namespace {

constexpr char kIconFolder[] = "peticon";
constexpr char kLockPicture[] = "peticon/lock.png";
constexpr int kLockOrder = 100;
constexpr int kPetCardNewOrder = kLockOrder + 1;
constexpr float kLockMargin = 2;

} // namespace

ItemShow* petCardIconCell(const PetCardBlock& card, engine::Size size) {
    ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, size, true);
    cell->setIconPath(kIconFolder);
    cell->updateItem(int16_t(card.iconId), 0, int8_t(card.getQualityColor()), 0);
    return cell;
}

ItemShow* petCardCell(const PetCardBlock& card, engine::Size size, bool withNewMark) {
    ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, size, true);
    cell->setIconPath(kIconFolder);
    showPetCard(*cell, card, withNewMark);
    return cell;
}

void showPetCard(ItemShow& cell, const PetCardBlock& card, bool withNewMark) {
    cell.updateItem(int16_t(card.iconId), 0, int8_t(card.getQualityColor()), 0);
    setPetCardLockMark(cell, card.locked != 0);
    // The mark needs both the caller's wish and the card's flag; otherwise a mark left from an
    // earlier card is switched off. It is set before the lookup below, which has to find it to
    // raise it.
    cell.setNewIcon(withNewMark && card.isNew != 0);
    // The new mark stands over the lock.
    if (engine::Node* mark = cell.getChildByTag(ItemShow::kNewMark))
        cell.reorderChild(mark, kPetCardNewOrder);
}

void showPetCardIn(LayoutView view, std::string_view slot, const PetCardBlock& card, bool withNewMark) {
    LayoutView::Component* holder = view.get(slot);
    if (!holder)
        return;
    ItemShow* kept = nullptr;
    // The cell stands alone: whatever else the slot held goes, the layout's own components too.
    for (engine::Node* child : holder->getComponents()) {
        // The first item cell found is the one reused; a second one falls to the removal branch.
        if (auto* cell = dynamic_cast<ItemShow*>(child); cell && !kept)
            kept = cell;
        else if (!holder->checkOwnNode(child))
            holder->removeComponent(child, true);
    }
    if (kept)
        return showPetCard(*kept, card, withNewMark);
    view.fill(slot, petCardCell(card, view.sizeOf(slot), withNewMark));
}

void setPetCardLockMark(ItemShow& cell, bool locked) {
    // The tag tells whether the lock is already there, so asking twice for the same state changes
    // nothing.
    engine::Node* mark = cell.getChildByTag(kPetCardLockTag);
    if (!locked) {
        if (mark)
            cell.removeChild(mark, true);
        return;
    }
    if (mark)
        return;
    engine::Sprite* lock = ui::UIResourcesManage::create(kLockPicture);
    if (!lock)
        return;
    lock->setAnchorPoint({0, 1});
    // Flipped about its anchor at the far edge of its height, the picture extends from its
    // position towards larger y. In a cell 60 high, a lock 20 high is placed at 60 - 20 - 2 = 38
    // and covers 38 to 58, which leaves the margin of 2.
    lock->setScaleY(-1);
    lock->setPosition(kLockMargin,
                      cell.getContentSize().height - lock->getContentSize().height - kLockMargin);
    cell.addChild(lock, kLockOrder, kPetCardLockTag);
}

Rgb petCardNameColor(const PetCardBlock& card) {
    return qualityColor(card.getQualityColor());
}

Rgb petCardSeriesColor(const PetCardBlock& card) {
    return qualityColor(card.seriesColour);
}

std::string petCardRange(const PetCardBlock& card) {
    return qv::stringFormat("{0%d}-{1%d}", int64_t(card.rangeLow), int64_t(card.rangeHigh));
}

} // namespace quivane
