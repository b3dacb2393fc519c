/*
 * Shows the equipped cards in their slots and covers the slots that the player's level has not
 * opened. The cards live in one list, and each one's own slot number leads to its canvas and, with
 * a `cardtag` base, to its cell. Taps and drags look the card up by slot, hand it or a new state
 * to the open divination screen, and send the request. While a card is being fed, `setMask` shuts
 * off the others and fills the open empty slots, and `setUnMask` draws the equipped cards afresh.
 */
#include "Classes/card/pack/CLicensing.h"

#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/card/CSwallowUI.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/card/pack/CCardpack.h"
#include "Classes/card/pack/CardCells.h"
#include "Classes/item/ItemShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/world/GameWorld.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <numeric>

namespace quivane {
namespace {

constexpr int kCoverZ = 5;
// The covers are the canvases after the six slots: "itemshow7" covers slot 0.
constexpr int kCoverOffset = 7;
constexpr int kCoverOutline = 4;
constexpr uint8_t kUpgrading = 2;
// A tag of its own lets a new gain label find and replace the previous one.
constexpr int kExpLabelTag = 7000;

} // namespace

CLicensing* CLicensing::node(ui::UESurfaceNode* surface) {
    return engine::create<CLicensing>(surface);
}

int CLicensing::openSlotCount(int level) {
    // Needed because integer division rounds towards zero: a level just short of the first could
    // otherwise still count as one open slot. At exactly `kFirstSlotLevel` the sum is 0 + 1, one
    // slot, and each further `kLevelsPerSlot` levels adds one, up to `kSlots`.
    if (level < kFirstSlotLevel)
        return 0;
    return std::min((level - kFirstSlotLevel) / kLevelsPerSlot + 1, kSlots);
}

CLicensing::CLicensing(ui::UESurfaceNode* surface) : surface_(surface) {}

bool CLicensing::init() {
    if (!ui::UIContainer::init())
        return false;
    buildCovers(playerLevel());
    if (auto* area = LayoutView(surface_).find(kEquippedArea))
        area->setEnableAcceptDragDrop(true, kEquippedDragTag);
    return true;
}

void CLicensing::buildCovers(int level) {
    // With two slots open, the covers of slots 0 and 1 are hidden and the rest stay visible.
    // `setMask` later reads that visibility to tell which slots are open.
    const int open = openSlotCount(level);
    for (int slot = 0; slot < kSlots; ++slot) {
        engine::Node* cover = coverCanvas(slot);
        if (!cover)
            continue;
        // An open slot's cover goes; a closed one shows, with its level over it, whatever the layout holds.
        cover->setVisible(slot >= open);
        if (slot < open)
            continue;
        const engine::Size size = cover->getContentSize();
        auto* label = TextShow::node(0, kCoverOutline, qv::COLOR_BLACK);
        label->setAnchorPoint(align::kCenter);
        label->setPosition({size.width / 2, size.height / 2});
        // The inverse of `openSlotCount`: the level shown is the lowest at which this slot counts
        // as open. The two formulas must change together.
        label->setText(qv::stringFormat("LV.{0%d}", slot * kLevelsPerSlot + kFirstSlotLevel), rgb::kWhite,
                       qv::TextAnchor::Center);
        cover->addChild(label, kCoverZ);
    }
}

// Slot 0 is "itemshow1" and slot 5 is "itemshow6"; the covers carry on from there.
engine::Node* CLicensing::slotCanvas(int slot) const {
    return surface_ ? LayoutView(surface_).find(qv::stringFormat("itemshow{0%d}", slot + 1)) : nullptr;
}

engine::Node* CLicensing::coverCanvas(int slot) const {
    return surface_ ? LayoutView(surface_).find(qv::stringFormat("itemshow{0%d}", slot + kCoverOffset))
                    : nullptr;
}

// The cards.

void CLicensing::addBloodsoul(CCardAtt card) {
    // Set before drawing, so the cell is made from a card already marked as equipped.
    card.equipped = true;
    addBloodsoulSprite(card);
    cards_.push_back(std::move(card));
}

void CLicensing::addBloodsoulSprite(CCardAtt card) {
    engine::Node* canvas = slotCanvas(card.slot);
    if (!canvas)
        return;
    ItemShow* cell = makeCardCell(card, card.slot, canvas->getContentSize(), this);
    placeCardCell(*canvas, *cell, card.slot);
    if (card.detail.hasAttributes)
        cell->setEnableDragDrop(true, kEquippedDragTag);
    if (CDivine* host = CDivine::getDivine())
        host->showAutoSwallowIcon(card);
}

void CLicensing::deleteBloodsoul(uint64_t id) {
    auto found = std::ranges::find(cards_, id, &CCardAtt::id);
    if (found == cards_.end())
        return;
    // The slot is read from the list entry, so the cell has to go before the entry is erased.
    if (engine::Node* canvas = slotCanvas(found->slot))
        canvas->removeChildByTag(found->slot + cardtag::kCell);
    cards_.erase(found);
}

void CLicensing::updateBloodsoul(CCardAtt card) {
    auto found = std::ranges::find(cards_, card.id, &CCardAtt::id);
    if (found == cards_.end())
        return;
    // Copied field by field so that the held slot and detail stay as they are. The cell is not
    // rebuilt either; only its level digits change.
    found->nameId = card.nameId;
    found->colour = card.colour;
    found->carriedValue = card.carriedValue;
    found->animId = card.animId;
    found->level = card.level;
    found->progress = card.progress;
    found->lockState = card.lockState;
    found->equipped = card.equipped;
    CCardpack::reorderNumberIcon(cardPictureOn(slotCanvas(found->slot), found->slot), card.level);
    const CDivine* host = CDivine::getDivine();
    // The swallow panel, if open, follows the new values, except during an automatic upgrade.
    if (host && host->getSwllow() && host->getCurstate() != CDivine::AutoUpgrading)
        host->getSwllow()->reorderBloodAtt(card, true);
}

// Touches.

void CLicensing::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    CDivine* host = CDivine::getDivine();
    const CCardpack* pack = host ? host->getCardPack() : nullptr;
    // Taps are dropped while the pack is swallowing, while selling and while cards are in flight,
    // before anything is recorded.
    if (!event || (pack && pack->getSwallowState()) || divineMode() == CDivine::Selling || cardsInFlight())
        return;
    if (host)
        host->setIsPackOrEqu(kOpenedFromEquipped);
    if (event->name() != kCardCellAction)
        return;
    const auto slot = int16_t(event->data());
    auto found = std::ranges::find(cards_, slot, &CCardAtt::slot);
    if (found == cards_.end())
        return;
    clicked_ = *found;
    if (host)
        host->setClickCard(clicked_);
    // Every path below sends one request, so the wait is shown once for all of them.
    showNetWait();
    if (clicked_.lockState != kUpgrading)
        SendHandler::getMoreCardInfo(clicked_.id);
    else if (host)
        host->askUpgradeStatus(clicked_.id);
    else
        SendHandler::getAutoSwallowExp(clicked_.id);
}

void CLicensing::doDrag(qv::UICompoment*, qv::UICompoment* dragged) {
    auto* cell = dynamic_cast<ItemShow*>(dragged);
    if (!cell)
        return;
    // Undoes the tag made of slot plus `kCell`.
    const int slot = cell->getTag() - cardtag::kCell;
    auto found = std::ranges::find(cards_, int16_t(slot), &CCardAtt::slot);
    if (found == cards_.end())
        return;
    if (CDivine* host = CDivine::getDivine())
        host->setCurstate(CDivine::TakingOff);
    // 2 takes a card off, where the pack's drop sends 1 to put one on.
    SendHandler::AdornEqu(2, found->id);
}

void CLicensing::setMask(uint64_t id) {
    for (const CCardAtt& card : cards_) {
        // The card being fed keeps its cell as it is; an id that matches no equipped card shuts
        // off all of them.
        ItemShow* cell = card.id == id ? nullptr : cardCellOn(slotCanvas(card.slot), card.slot);
        if (cell)
            shutOffCell(*cell, card.slot);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        engine::Node* canvas = slotCanvas(slot);
        engine::Node* cover = coverCanvas(slot);
        // Only a slot whose cover is there and hidden is open.
        if (!canvas || !cover || cover->isVisible() || cardCellOn(canvas, slot))
            continue;
        // An existing placeholder is shown again rather than doubled under the same tag.
        if (engine::Node* placeholder = canvas->getChildByTag(slot + cardtag::kPlaceholder))
            placeholder->setVisible(true);
        else
            canvas->addChild(makeLockedPlaceholder(canvas->getContentSize(), true), 1,
                             slot + cardtag::kPlaceholder);
    }
}

void CLicensing::setUnMask(bool) {
    // The list is moved out first because `addBloodsoul` appends to `cards_`; looping over that
    // same vector while it grows would invalidate the loop.
    std::vector<CCardAtt> cards = std::move(cards_);
    cards_.clear();
    // All the canvases are cleared before any card is drawn again, which discards the shut-off
    // cells.
    for (const CCardAtt& card : cards)
        if (engine::Node* canvas = slotCanvas(card.slot))
            canvas->removeAllChildren(true);
    for (CCardAtt& card : cards)
        addBloodsoul(std::move(card));
}

void CLicensing::countBloodExp() {
    // The start value makes the sum a 32-bit unsigned one. With no gains it is 0 and the label
    // reads "EXP+0".
    drawBloodsoulExpAnimation(std::accumulate(gains_.begin(), gains_.end(), uint32_t{0}));
}

void CLicensing::drawBloodsoulExpAnimation(uint32_t exp) {
    // The label appears over the equipped card that was tapped last.
    engine::Node* canvas = slotCanvas(clicked_.slot);
    if (!canvas)
        return;
    // A second gain within `kExpSeconds` replaces the first label instead of overlapping it.
    canvas->removeChildByTag(kExpLabelTag);
    auto* label = TextShow::node(0, 0, qv::COLOR_BLACK);
    label->setText(qv::stringFormat("EXP+{0%d}", exp), rgb::kGreen, qv::TextAnchor::Center);
    label->setAnchorPoint(align::kCenter);
    const engine::Size size = canvas->getContentSize();
    label->setPosition({size.width / 2, size.height / 2});
    // The label removes itself when the delay ends, so nothing has to keep track of it.
    label->runAction(engine::act::sequence(engine::act::delay(kExpSeconds), engine::act::removeSelf()));
    canvas->addChild(label, 1, kExpLabelTag);
}

} // namespace quivane
