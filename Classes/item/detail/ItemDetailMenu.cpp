// Which of the functions of its context the pop-up shows for its item.

#include "Classes/app/widget/UtilExt.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/shop/ActivityShopRecords.h"

namespace quivane {
namespace {

// The limit is inclusive: equipment of subtype 10 still gets the forge, subtype 11 does not.
constexpr uint8_t kHighestForgedSubtype = 10;

// Gives Shown or Hidden only; the functions that can be Inert return that state themselves.
MenuState shownIf(bool condition) {
    return condition ? MenuState::Shown : MenuState::Hidden;
}

/// The editions in which goods of the mall cannot be given.
bool giftsBarred() {
    return ThirdSdkMgr::isTCVersion() || ThirdSdkMgr::isAppStoreVersion() || ThirdSdkMgr::isInternation() ||
           ThirdSdkMgr::isVnVersion() || ThirdSdkMgr::isWp8StoreVersion() || ThirdSdkMgr::isSingapore() ||
           ThirdSdkMgr::isInaCocode();
}

} // namespace

// Until the detail has come nothing speaks against buying, so the answer is true. After that each
// condition can only veto.
bool ItemDetail::canBuy() const {
    if (!detail_)
        return true;
    // A price that is absent vetoes nothing; one that is present must have its flag set.
    if (detail_->priceB && !detail_->priceB->flag)
        return false;
    if (detail_->priceC && !detail_->priceC->flag)
        return false;
    // The cast gives null for a missing record or one of another type, and the offer then passes.
    // For a limited offer canBuy decides, which onActivityBought clears once the remaining count
    // falls to 0.
    const auto* goods = dynamic_cast<const tActivityShopIemDetail*>(detail_->activityShopDetail.get());
    return !(detail_->priceKind == PriceKind::ActivityShop && goods && goods->isLimited() && !goods->canBuy);
}

// The id may be absent, or present but null; both mean that there is no piece to compose or equip.
bool ItemDetail::hasBestItem() const {
    return best_.id && !best_.id->isNull();
}

// Decides from the present state alone and changes nothing, so the answer can differ once a detail
// or a best-equipment reply has been taken.
MenuState ItemDetail::checkMenu(ItemFunction function) const {
    using F = ItemFunction;
    const PropItemDisplay* item = display_;
    const uint32_t flags = displayFlags();
    // Reads as no flags until a detail is there.
    const uint32_t detailFlags = detail_ ? detail_->detailFlags : 0;
    // A rule on the item's own flags holds only for an item record: without one the function is offered.
    const auto unlessItemForbids = [&](bool allowed) { return shownIf(!item || allowed); };
    switch (function) {
    case F::Equip:
        // Without an item record, what was noted in obtained_ decides.
        return shownIf(item ? item->kind == ItemKind::Equipment : obtained_.isEquipment);
    case F::Forge:
        return shownIf(item && item->kind == ItemKind::Equipment && item->subtype <= kHighestForgedSubtype);
    case F::Discard:
        return shownIf(!item || item->discardable);
    case F::Compose: {
        // Either the item itself or the equipment that holds the gem can forbid composing;
        // whichever is absent forbids nothing.
        const bool forbidden = (item && !UtilExt::canComp(flags)) ||
                               (gem_.holeEquipment && !UtilExt::canComp(gem_.holeEquipment->functionFlags));
        return shownIf(!forbidden);
    }
    case F::Use:
        return shownIf(UtilExt::canUse(flags));
    case F::TryOnForm3:
        return shownIf(parabyte_ == 3);
    case F::TryOnForm1:
        return shownIf(parabyte_ == 1);
    case F::TryOnForm2:
        return shownIf(parabyte_ == 2);
    case F::TakeOffTried:
        return shownIf(parabyte_ == kTriedOn);
    case F::Give:
        return shownIf(!giftsBarred());
    case F::AttachToMail:
        // An item that cannot be mailed keeps an inert entry, except in the international edition,
        // which hides it.
        if (UtilExt::canMail(flags))
            return MenuState::Shown;
        return ThirdSdkMgr::isInternation() ? MenuState::Hidden : MenuState::Inert;
    case F::SellToNpc:
        return shownIf(UtilExt::canSell(flags));
    case F::BuyFromNpc:
        return shownIf(canBuy());
    case F::PutIn:
        // Without an item record the entry stays Shown.
        return item && item->kind == ItemKind::Unstorable ? MenuState::Inert : MenuState::Shown;
    case F::QuickSlot:
        return shownIf(item &&
                       (item->kind == ItemKind::Consumable || item->kind == ItemKind::SecondConsumable));
    case F::ComposeEquipment:
        return shownIf(UtilExt::canComposeEquip(flags));
    case F::Decompose:
        return shownIf(UtilExt::canDepose(flags));
    case F::ComposeFashion:
        return shownIf(UtilExt::canFashionComp(detailFlags));
    case F::RenewFashion:
        return shownIf(UtilExt::canFashionRenew(detailFlags));
    case F::Engrave:
        return shownIf(item && UtilExt::canLettering(flags) && item->kind == ItemKind::Equipment);
    case F::TransformGem:
        return unlessItemForbids(UtilExt::canGemChange(flags));
    case F::Resolve:
        return unlessItemForbids(UtilExt::canResolveItem(flags));
    case F::BestEquipment:
        return unlessItemForbids(UtilExt::canForward(flags));
    case F::GetInDungeon:
        // The dungeon is offered only while no piece is owned, and index 0 means there is none to
        // offer.
        return shownIf(!hasBestItem() && best_.undercityIndex != 0);
    case F::ComposeBest:
        // The flags come from the detail, because onBestEquipment puts the best piece's
        // description there, while the item record's flags are read separately.
        return shownIf(hasBestItem() && UtilExt::canComposeEquip(detailFlags));
    case F::EquipBest:
        // equipBest sends this slot, so 0 hides the function: a reply with mode kOwned brings an
        // id but no slot.
        return shownIf(hasBestItem() && best_.slot != 0);
    case F::Exchange:
        return unlessItemForbids(UtilExt::canExchange(flags));
    case F::Intimacy:
        return unlessItemForbids(UtilExt::canIntimacy(flags));
    default:
        // A function without a rule above is offered.
        return MenuState::Shown;
    }
}

} // namespace quivane
