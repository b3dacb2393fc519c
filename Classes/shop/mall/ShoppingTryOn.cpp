// The mall's preview of the player's own character, and what is tried on it.

#include "Classes/shop/mall/Shopping.h"
#include "Classes/shop/mall/ShoppingItemList.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"

#include <algorithm>
#include <string>

namespace quivane {
namespace {

constexpr char kModel[] = "roleshow";
/// The model stands this much above the middle of its canvas.
constexpr float kModelRise = 36;
// Directions run from 0 to 3 and wrap at both ends.
constexpr int kDirections = 4;
// Passed as the kind to take something off; the button's name, "1", "2" or "3", then tells which
// TryOnKind it is.
constexpr int32_t kTakeOff = 99;
enum TryOnKind : int32_t { kPiece = 1, kMount = 2, kSuit = 3 };

const Player* localPlayer() {
    const GameWorld* world = GameWorld::current();
    return world ? world->getUser() : nullptr;
}

bool isTryOnSlot(int slot) {
    return slot >= Shopping::kFirstTryOnSlot && slot <= Shopping::kLastTryOnSlot;
}

// Slot 13 gives entry 1. A slot below 12 would wrap to a huge index, so callers check isTryOnSlot
// first.
size_t entryOf(int slot) {
    return size_t(slot - 12);
}

} // namespace

void Shopping::showDress() {
    auto* canvas = layout_.get(kModel);
    // The model is made once, when its canvas exists; later calls only copy the player's current
    // looks onto it.
    if (!preview_ && canvas) {
        preview_ = Player::initPlayer();
        preview_->setDisplay(true);
        const engine::Size size = canvas->getContentSize();
        preview_->setPosition(size.width / 2, size.height / 2 + kModelRise);
        canvas->addChild(preview_.get());
    }
    const Player* own = localPlayer();
    if (!preview_ || !own)
        return;
    preview_->setGender(own->getGender());
    preview_->setNation(own->getNation());
    preview_->setPro(own->getPro());
    preview_->setEquipArray(own->getEquipArray());
    preview_->changeHorse(own->getHorse(), own->getHorseOffset());
}

void Shopping::changeRoleDirection(int step) {
    // Adding kDirections keeps a step back from going negative: from 0 with step -1, (0 - 1 + 4) %
    // 4 gives 3. This holds for steps down to -4.
    direction_ = (direction_ + step + kDirections) % kDirections;
    if (preview_)
        preview_->setMoveData(direction_, false, 0);
}

// Clears only the record of what is tried on; the model keeps its looks until resetUserEquip.
void Shopping::resetItemTemId() {
    triedOn_.fill(0);
    suitId_ = 0;
}

void Shopping::resetUserEquip() {
    const Player* own = localPlayer();
    if (!preview_ || !own)
        return;
    preview_->changeHorse(own->getHorse(), own->getHorseOffset());
    for (int16_t slot = kFirstTryOnSlot; slot <= kLastTryOnSlot; ++slot)
        preview_->changeEquip(slot, own->getEquipArray()[size_t(slot)], 0, 0);
}

// Counts the mount and single pieces. A suit is recorded in suitId_ alone, so it adds nothing
// here.
int Shopping::getItemTemIdNum() const {
    return int(std::ranges::count_if(triedOn_, [](uint16_t goods) { return goods != 0; }));
}

void Shopping::takeEverythingOff() {
    resetItemTemId();
    resetUserEquip();
}

// Works on the goods whose detail was opened last, so the list must have filled openGoods() before
// the click.
void Shopping::detailButtonClick(const std::string& name, int32_t kind) {
    if (!list_ || !preview_)
        return;
    const ShoppingItemList::OpenGoods& goods = list_->openGoods();
    const int firstSlot = goods.slots.empty() ? 0 : goods.slots.front();
    switch (kind) {
    case kMount:
        // A suit excludes single goods: it comes off whole before a mount or piece goes on.
        // Without a suit, a mount and pieces in different slots add up.
        if (suitId_ != 0)
            takeEverythingOff();
        triedOn_[0] = goods.goodsId;
        preview_->changeHorse(goods.mountLook, goods.mountOffset);
        return;
    case kPiece:
        if (suitId_ != 0)
            takeEverythingOff();
        if (isTryOnSlot(firstSlot)) {
            triedOn_[entryOf(firstSlot)] = goods.goodsId;
            preview_->changeEquip(int16_t(firstSlot), goods.looks.front(), 0, 0);
        }
        return;
    case kSuit:
        takeEverythingOff();
        suitId_ = goods.goodsId;
        // Slots and looks run in parallel, one entry for each piece. Pieces outside the try-on
        // slots are skipped, while the suit still counts as worn.
        for (size_t piece = 0; piece < goods.slots.size(); ++piece) {
            if (isTryOnSlot(goods.slots[piece]))
                preview_->changeEquip(int16_t(goods.slots[piece]), goods.looks[piece], 0, 0);
        }
        return;
    case kTakeOff:
        break;
    default:
        return;
    }
    const Player* own = localPlayer();
    if (name == std::to_string(kPiece)) {
        if (isTryOnSlot(firstSlot))
            triedOn_[entryOf(firstSlot)] = 0;
        // Whatever the slot, it shows the player's own look again, or its default where there is none.
        const bool ownSlot = own && size_t(firstSlot) < own->getEquipArray().size();
        preview_->changeEquip(int16_t(firstSlot), ownSlot ? own->getEquipArray()[size_t(firstSlot)] : 0, 0,
                              0);
    } else if (name == std::to_string(kMount)) {
        triedOn_[0] = 0;
        // Without a local player the model gets mount look 0 and offset 0.
        preview_->changeHorse(own ? own->getHorse() : 0, own ? own->getHorseOffset() : 0);
    } else if (name == std::to_string(kSuit)) {
        takeEverythingOff();
    }
}

} // namespace quivane
