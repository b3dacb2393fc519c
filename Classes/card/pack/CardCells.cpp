/*
 * Builds the cell that shows one card and finds it again later on its slot canvas. A cell is
 * assembled first and hung on the canvas in a separate step; the lookups then go from canvas to
 * cell to picture. Cell and picture tags are a fixed base plus the slot, so building, placing,
 * finding and shutting off must all be given the same slot.
 */
#include "Classes/card/pack/CardCells.h"

#include "Classes/card/CCardAtt.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/card/pack/CCardpack.h"
#include "Classes/item/ItemShow.h"
#include "Classes/unit/SpriteExt1.h"

namespace quivane {
namespace {

// The name stands this far below the level label.
constexpr float kNameBelowLevel = 37;
/// The touch priority of a cell that is shut off.
constexpr int kShutOffPriority = -128;

} // namespace

int divineMode() {
    const CDivine* screen = CDivine::getDivine();
    return screen ? screen->getCurstate() : CDivine::Idle;
}

bool cardsInFlight() {
    const CDivine* screen = CDivine::getDivine();
    return screen && screen->getActionCount() != 0;
}

// For slot 3 the cell itself is tagged 3 and its picture 3003; placing it adds it to the canvas
// under 5003.
ItemShow* makeCardCell(const CCardAtt& card, int slot, engine::Size size, ui::ActionListener* listener) {
    auto* picture = engine::Node::create();
    picture->setContentSize(size);
    SpriteExt1* icon = nullptr;
    // The icon may stay null; the cell then shows just the level and the name.
    CDivine::createIconAnimation(char(card.colour), int(card.animId), &icon);
    if (icon) {
        icon->setPosition({size.width / 2, size.height / 2});
        picture->addChild(icon, 0, cardtag::kIcon);
    }
    // The level goes first, because the name's height is worked out from the value this returns:
    // 20 would put the name at 57.
    const int levelHeight = CCardpack::drawNumberIcon(picture, size, card.colour, card.level);
    CCardpack::drawBloodsoulName(picture, {size.width / 2, float(levelHeight) + kNameBelowLevel}, card.colour,
                                 card.nameId, slot, {0.5f, 0.5f});

    ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, size, true);
    cell->setTag(slot);
    cell->setItemAction(slot, listener, kCardCellAction);
    cell->addChild(picture, 1, slot + cardtag::kPicture);
    cell->setTryDrag(true);
    return cell;
}

void placeCardCell(engine::Node& canvas, ItemShow& cell, int slot) {
    canvas.addChild(&cell, 1, slot + cardtag::kCell);
    cell.setEnableChildren(false);
}

ItemShow* cardCellOn(engine::Node* canvas, int slot) {
    return canvas ? canvas->getChildByTag<ItemShow>(slot + cardtag::kCell) : nullptr;
}

// A null canvas or a canvas without the cell gives null.
engine::Node* cardPictureOn(engine::Node* canvas, int slot) {
    ItemShow* cell = cardCellOn(canvas, slot);
    return cell ? cell->getChildByTag(slot + cardtag::kPicture) : nullptr;
}

// The picture is hidden, not removed, so cardPictureOn still finds it.
void shutOffCell(ItemShow& cell, int slot) {
    cell.setLock(true, false, kShutOffPicture);
    cell.setEnable(false, kShutOffPriority, true);
    if (engine::Node* picture = cell.getChildByTag(slot + cardtag::kPicture))
        picture->setVisible(false);
}

// The caller has to tag it and add it to a canvas.
ItemShow* makeLockedPlaceholder(engine::Size size, bool locked) {
    ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, size, true);
    cell->setLock(locked, false, kShutOffPicture);
    return cell;
}

} // namespace quivane
