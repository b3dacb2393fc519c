/*
 * Builds the small pictures of card slots: the item cell with a card's icon and quality, the same
 * cell with a lock on it, and the plus of a slot that takes a card. The locked cell is the plain
 * one with a picture added, so a change to the plain cell shows in both.
 */
#include "Classes/pet/select/PetCardCell.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/item/ItemShow.h"
#include "Classes/pet/PetCardInfo.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

namespace quivane {
namespace {

constexpr char kIconFolder[] = "peticon";
constexpr char kLockPicture[] = "peticon/lock.png";
constexpr char kPlusFile[] = "uieffect/chongwu/jiahao/jia.xml";
constexpr char kPlusSprite[] = "gif";
constexpr int kLockZ = 100;
constexpr float kLockInset = 2;

} // namespace

ItemShow* petCardCell(engine::Size size, const PetCardBlock& card) {
    ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, size, true);
    cell->setIconPath(kIconFolder);
    cell->updateItem(int16_t(card.iconId), 0, int8_t(card.getQualityColor()), 0);
    return cell;
}

// A card that is not locked, or a missing lock picture, gives the plain cell.
ItemShow* petCardCellWithLock(engine::Size size, const PetCardBlock& card) {
    ItemShow* cell = petCardCell(size, card);
    if (!card.locked)
        return cell;
    if (engine::Sprite* lock = uprightSprite(kLockPicture)) {
        lock->setAnchorPoint({0, 1});
        // In a cell 60 high, a lock 16 high gets y = 60 - 16 - 2 = 42.
        lock->setPosition({kLockInset, size.height - lock->getContentSize().height - kLockInset});
        cell->addChild(lock, kLockZ);
    }
    return cell;
}

void addPlusMark(engine::Node* slot, float inset) {
    if (!slot)
        return;
    if (ui::SimpleAnimat* plus = loopingAnimation(kPlusFile, kPlusSprite)) {
        plus->setPosition({slot->getContentSize().width - inset, inset});
        slot->addChild(plus, 1);
    }
}

} // namespace quivane
