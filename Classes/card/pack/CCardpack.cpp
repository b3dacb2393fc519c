/*
 * Keeps the unequipped cards in one list and draws each as a cell inside a slot canvas that is
 * looked up by name in the layout. Cells, pictures, names and lock marks are found again by tag, a
 * `cardtag` base plus a slot number, so whatever draws and whatever removes must use the same
 * slot. A canvas may be missing, and the drawing steps then skip that slot. Taps and drops change
 * the list in no way: they pass the card or a new state to the open divination screen, if there is
 * one, and send a request.
 */
#include "Classes/card/pack/CCardpack.h"

#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/card/CardIcon.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/card/pack/CardCells.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/item/ItemShow.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr int kDigitWidth = 16;
constexpr int kDigitHeight = 23;
// The digits stand right of the centre and the level picture just before them.
constexpr engine::Point kDigitsOffset{7, 9};
constexpr engine::Point kLevelPictureOffset{15, 8};
constexpr int kLockZ = 10;
// Values of a card's lock state. Only 1 draws the mark, 2 turns a tap into a question about the
// upgrade, and only a card at 0 can be taken out singly by its id.
constexpr uint8_t kLocked = 1;
constexpr uint8_t kUpgrading = 2;
constexpr uint8_t kFree = 0;
constexpr uint8_t kLowestColour = 1;

// Slots count from 0 and canvas names from 1, so slot 0 is drawn in the canvas named "1".
std::string slotName(int slot) {
    return qv::stringFormat("{0%d}", slot + 1);
}

engine::Color3 cardColor(int colour) {
    return engine::Color3::fromRgb(cardNameColor(uint8_t(colour)));
}

} // namespace

CCardpack* CCardpack::node(ui::UESurfaceNode* surface) {
    return engine::create<CCardpack>(surface);
}

CCardpack::CCardpack(ui::UESurfaceNode* surface) : surface_(surface) {}

bool CCardpack::init() {
    if (!ui::UIContainer::init())
        return false;
    // A layout without this area does not fail the pack; only the base container can.
    if (auto* area = LayoutView(surface_).find(kPackArea))
        area->setEnableAcceptDragDrop(true, kPackDragTag);
    return true;
}

// Null without a surface or without a canvas of that name, so callers test the result before they
// draw or remove.
engine::Node* CCardpack::slotCanvas(int slot) const {
    return surface_ ? LayoutView(surface_).find(slotName(slot)) : nullptr;
}

// The cards.

void CCardpack::addCardInfo(CCardAtt card, bool visible, int slot) {
    // Set before drawing, so that the drawn copy and the kept one agree. The card is moved into
    // the list last, because drawing still needs it; it is kept even if its slot has no canvas.
    card.equipped = false;
    createIamge(card, visible, slot);
    cards_.push_back(std::move(card));
}

void CCardpack::createIamge(CCardAtt card, bool visible, int slot) {
    engine::Node* canvas = slotCanvas(slot);
    if (!canvas)
        return;
    if (divineMode() == CDivine::Swallowing)
        canvas->removeChildByTag(card.slot + cardtag::kPicture);
    ItemShow* cell = makeCardCell(card, slot, canvas->getContentSize(), this);
    cell->setVisible(visible);
    // The lock mark goes by the card's own slot, which its unlock looks it up by.
    drawLockIcon(cell->getChildByTag(slot + cardtag::kPicture), char(card.lockState), card.slot);
    placeCardCell(*canvas, *cell, slot);
    // `dragDrop` looks for the same attribute flag, so a card without attributes can be neither
    // picked up here nor equipped there.
    if (card.detail.hasAttributes)
        cell->setEnableDragDrop(true, kPackDragTag);
    if (CDivine* host = CDivine::getDivine())
        host->showAutoSwallowIcon(card);
}

void CCardpack::reorderPackBloodsou(CCardAtt& card) {
    auto found = std::ranges::find(cards_, card.id, &CCardAtt::id);
    if (found == cards_.end())
        return;
    // The held detail is set aside across the assignment, so the list keeps it whatever detail the
    // incoming card brings.
    CCardInfo detail = std::move(found->detail);
    *found = card;
    found->detail = std::move(detail);
    found->equipped = false;
    // Clears the whole canvas and not just the cell, so a placeholder left in the slot goes too.
    if (engine::Node* canvas = slotCanvas(card.slot))
        canvas->removeAllChildren(true);
    createIamge(card, true, card.slot);
}

// Sets the mark as well as removing it, depending on `state`. The stored state changes only when
// the card's picture is found, which keeps the list and the drawing in step.
void CCardpack::deleteLockIcon(uint64_t id, char state) {
    for (CCardAtt& card : cards_) {
        if (card.id != id)
            continue;
        engine::Node* picture = cardPictureOn(slotCanvas(card.slot), card.slot);
        if (!picture)
            continue;
        card.lockState = uint8_t(state);
        drawLockIcon(picture, state, card.slot);
        return;
    }
}

void CCardpack::sellSingleCard(uint64_t id, bool allOfLowestColour) {
    // Removes the drawing only. It reads the slot from the list entry, so it has to run before
    // that entry is erased.
    auto takeOut = [this](const CCardAtt& card) {
        if (engine::Node* canvas = slotCanvas(card.slot))
            canvas->removeChildByTag(card.slot + cardtag::kCell);
    };
    // This branch goes by colour alone and ignores `id`.
    if (allOfLowestColour) {
        std::erase_if(cards_, [&](const CCardAtt& card) {
            if (card.colour != kLowestColour)
                return false;
            takeOut(card);
            return true;
        });
        return;
    }
    // A single card must be free and have a cell in its slot; otherwise neither the list nor the
    // screen changes.
    auto found = std::ranges::find_if(
        cards_, [id](const CCardAtt& card) { return card.id == id && card.lockState == kFree; });
    if (found == cards_.end() || !cardCellOn(slotCanvas(found->slot), found->slot))
        return;
    takeOut(*found);
    cards_.erase(found);
}

void CCardpack::clearPack() {
    for (const CCardAtt& card : cards_)
        if (engine::Node* canvas = slotCanvas(card.slot))
            canvas->removeChildByTag(card.slot + cardtag::kCell);
    cards_.clear();
}

void CCardpack::setSwallowVisible(int slot, bool visible) {
    if (ItemShow* cell = cardCellOn(slotCanvas(slot), slot))
        cell->setVisible(visible);
}

// Drawing.

int CCardpack::drawNumberIcon(engine::Node* node, engine::Size size, int colour, int level) {
    if (!node)
        return 0;
    const engine::Color3 color = cardColor(colour);
    // The digits picture starts at '0'. Anchored at its left edge, the number grows to the right:
    // in an 80 by 80 area it starts at x 40 + 7 = 47, centred on y 40 + 9 = 49.
    auto* digits = engine::LabelAtlas::create(qv::stringFormat("{0%d}", level), kLevelDigits, kDigitWidth,
                                              kDigitHeight, '0');
    digits->setPosition({size.width / 2 + kDigitsOffset.x, size.height / 2 + kDigitsOffset.y});
    digits->setAnchorPoint({0, 0.5f});
    digits->setColor(color);
    // `reorderNumberIcon` finds the digits by this tag, which carries no slot number.
    node->addChild(upright(digits), 1, cardtag::kLevel);
    if (engine::Sprite* picture = ui::UIResourcesManage::create(kLevelPicture, false)) {
        picture->setPosition(
            {size.width / 2 + kLevelPictureOffset.x, size.height / 2 + kLevelPictureOffset.y});
        picture->setAnchorPoint({1, 0.5f});
        picture->setColor(color);
        node->addChild(upright(picture), 1);
    }
    return int(digits->getContentSize().height);
}

void CCardpack::drawBloodsoulName(engine::Node* node, engine::Point point, int colour, int nameId, int slot,
                                  engine::Point anchor) {
    // The name is a picture chosen by id: `nameId` 12 loads "fonts/zi/name/12.png". Without that
    // picture nothing is drawn.
    engine::Sprite* name =
        node ? ui::UIResourcesManage::create(qv::stringFormat(kNamePicture, nameId), false) : nullptr;
    if (!name)
        return;
    name->setPosition(point);
    name->setAnchorPoint(anchor);
    name->setColor(cardColor(colour));
    node->addChild(upright(name), 1, slot + cardtag::kName);
}

void CCardpack::drawLockIcon(engine::Node* node, char state, int slot) {
    if (!node)
        return;
    const int tag = slot + cardtag::kLock;
    // The upgrading state 2 also ends here, so a card that starts upgrading loses its mark.
    if (uint8_t(state) != kLocked) {
        node->removeChildByTag(tag);
        return;
    }
    // A second mark under the same tag would outlive the unlock, which takes away only one.
    if (node->getChildByTag(tag))
        return;
    engine::Sprite* lock = ui::UIResourcesManage::create(kLockPicture, false);
    if (!lock)
        return;
    lock->setAnchorPoint(align::kCenter);
    const engine::Size size = node->getContentSize();
    lock->setPosition({size.width / 2, size.height / 2});
    node->addChild(upright(lock), kLockZ, tag);
}

// Changes the text in place; the digits keep the colour they were drawn with.
void CCardpack::reorderNumberIcon(engine::Node* node, int level) {
    if (auto* digits = node ? node->getChildByTag<engine::LabelAtlas>(cardtag::kLevel) : nullptr)
        digits->setString(qv::stringFormat("{0%d}", level));
}

// Touches.

void CCardpack::itemAction(ui::UIComponent* source, ui::ActionEvent* event) {
    if (event)
        onCardTapped(source, event->name() == kCardCellAction, int(event->data()));
}

// Notes where the tap came from, then the card, and only then acts by the screen's mode, so the
// host already holds the clicked card when a request goes out.
void CCardpack::onCardTapped(ui::UIComponent* source, bool onCard, int slot) {
    CDivine* host = CDivine::getDivine();
    if (host)
        host->setIsPackOrEqu(kOpenedFromPack);
    auto found = onCard ? std::ranges::find(cards_, int16_t(slot), &CCardAtt::slot) : cards_.end();
    if (found != cards_.end()) {
        clicked_ = *found;
        clickedSlot_ = uint8_t(slot);
        if (host)
            host->setClickCard(clicked_);
        // Comes before the mode switch: an upgrading card asks for its upgrade status even while
        // selling or swallowing, and the tap is not reported to the guide.
        if (clicked_.lockState == kUpgrading) {
            showNetWait();
            if (host)
                host->askUpgradeStatus(clicked_.id);
            else
                SendHandler::getAutoSwallowExp(clicked_.id);
            return;
        }
    }
    if (onCard)
        if (NewPlayerHelper* guide = NewPlayerHelper::getInstance(); guide && guide->isEnable())
            guide->touchingOk(source, nullptr);
    switch (divineMode()) {
    case CDivine::Selling:
        return;
    case CDivine::Swallowing:
        SendHandler::BolldsoulSwalloObj(swallowTarget_, 0);
        return;
    default:
        if (cardsInFlight())
            return;
        SendHandler::getMoreCardInfo(clicked_.id);
        showNetWait();
    }
}

// Dragging and swallowing.

void CCardpack::dragDrop(qv::UICompoment* target, qv::UICompoment* dragged) {
    auto* cell = dynamic_cast<ItemShow*>(dragged);
    if (!target || !cell)
        return;
    // The cell's tag is its slot plus `kCell`, so subtracting gives the slot back.
    const int slot = cell->getTag() - cardtag::kCell;
    auto found = std::ranges::find_if(
        cards_, [slot](const CCardAtt& card) { return card.slot == slot && card.detail.hasAttributes; });
    if (found == cards_.end())
        return;
    if (CDivine* host = CDivine::getDivine())
        host->setCurstate(CDivine::Equipping);
    // 1 puts a card on; the equipped panel sends 2 to take one off.
    SendHandler::AdornEqu(1, found->id);
}

void CCardpack::setEnableBloodsoul(uint64_t targetId, std::vector<uint64_t> ids, int mode) {
    // Stored even for a negative mode, which then leaves the cells as they are. With mode 1 and
    // ids 5 and 9, card 5 stays usable and card 7 is shut off.
    swallowTarget_ = targetId;
    if (mode < 0)
        return;
    for (const CCardAtt& card : cards_) {
        ItemShow* cell = cardCellOn(slotCanvas(card.slot), card.slot);
        if (!cell)
            continue;
        if (mode > 0 && checkSameID(card.id, ids))
            cell->setCurrState(true);
        else
            shutOffCell(*cell, card.slot);
    }
}

bool CCardpack::checkSameID(uint64_t id, const std::vector<uint64_t>& ids) {
    return std::ranges::find(ids, id) != ids.end();
}

void CCardpack::initAllBloodsouId() {
    for (const CCardAtt& card : cards_) {
        engine::Node* canvas = slotCanvas(card.slot);
        if (!canvas)
            continue;
        // The old cell goes first, or two cells would share one tag and later removals would take
        // only one.
        canvas->removeChildByTag(card.slot + cardtag::kCell);
        createIamge(card, true, card.slot);
    }
    if (CDivine* host = CDivine::getDivine())
        host->setCurstate(CDivine::Idle);
    swallowing_ = false;
    // Stays true from here on; `getFirstColorItem` reports it to its caller.
    rebuilt_ = true;
}

void CCardpack::clickEmptyItem(bool locked) {
    const CDivine* host = CDivine::getDivine();
    // Without an open divination screen the count is 0 and nothing happens.
    const int slots = host ? host->GetPackSize() : 0;
    for (int slot = 0; slot < slots; ++slot) {
        engine::Node* canvas = slotCanvas(slot);
        if (!canvas)
            continue;
        const int tag = slot + cardtag::kPlaceholder;
        // `setSwallowState` must come before this call, since the flag decides between adding and
        // removing placeholders.
        if (!swallowing_) {
            canvas->removeChildByTag(tag);
            continue;
        }
        if (cardCellOn(canvas, slot) || canvas->getChildByTag<ItemShow>(tag))
            continue;
        canvas->addChild(makeLockedPlaceholder(canvas->getContentSize(), locked), 1, tag);
    }
}

ItemShow* CCardpack::getFirstColorItem(bool& rebuilt) const {
    // Only ever raised, so the caller must initialise `rebuilt` itself.
    if (rebuilt_)
        rebuilt = true;
    ItemShow* cell = cardCellOn(slotCanvas(0), 0);
    return cell && cell->isVisible() ? cell : nullptr;
}

} // namespace quivane
