// The replies that the pop-up hears: each once it, or the screen that made it for the purpose, has asked.

#include "Classes/app/GameSetData.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/item/forge/gemset/ItemSet.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/bag.h"
#include "Classes/net/messages/depot.h"
#include "Classes/net/messages/equipment.h"
#include "Classes/net/messages/forge.h"
#include "Classes/net/messages/market.h"
#include "Classes/net/messages/npctrade.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/shop/ActivityShopRecords.h"
#include "Classes/shop/auction/NpcSupply.h"
#include "Classes/shop/npc/CouponWarning.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/social/intimacy/IntimacyMessages.h"
#include "Classes/social/intimacy/IntimacyToolsUsed.h"
#include "engine/base/Log.h"

namespace quivane {
namespace {

constexpr TextId kQuickSlotSet{TextFile::Warning, 37};
constexpr TextId kGoldFee{TextFile::Warning, 141};
constexpr TextId kDiamondFee{TextFile::Warning, 115};
constexpr TextId kMaterialGemRemoved{TextFile::Warning, 214};
constexpr TextId kUnreadableDetail{TextFile::Warning, 230};

/// The use asks the player to confirm it.
constexpr uint8_t kUseNeedsConfirmation = 2;
/// The coupons do not cover the purchase.
constexpr uint8_t kCouponsShort = 25;
/// The item cannot be resolved; the box offers only to cancel.
constexpr uint8_t kResolveRefused = 36;
constexpr uint8_t kUseBoxPriority = 1;
constexpr int kComposedEffect = 1;

enum BestMode : uint8_t { kOwnedWithSlot = 1, kOwned = 2 };

void warnUnlessEmpty(const std::string& text) {
    if (!text.empty())
        showError(text);
}

} // namespace

void ItemDetail::expect(MessageType type, Callback<NetPackage&> succeeded) {
    replies_.onSuccess(
        type,
        [this, type, succeeded](NetPackage& package) {
            replies_.stop(type);
            waiting_ = false;
            succeeded(package);
        },
        [this, type](NetPackage& package) {
            replies_.stop(type);
            waiting_ = false;
            showRefusal(package);
        });
}

void ItemDetail::hear(MessageType type, Callback<NetPackage&> succeeded) {
    replies_.onSuccess(
        type,
        [this, succeeded](NetPackage& package) {
            waiting_ = false;
            succeeded(package);
        },
        [this](NetPackage& package) {
            waiting_ = false;
            showRefusal(package);
        });
}

void ItemDetail::hearMaterialGemRemovals() {
    replies_.onSuccess(msg::CeRemoveGemReply, {this, &ItemDetail::onMaterialGemRemoved});
}

void ItemDetail::expectSupplied() {
    replies_.onAnswer(msg::SupplyReply, [this](NetPackage& package) {
        replies_.stop(msg::SupplyReply);
        onSupplied(package);
    });
}

// Two pop-ups may wait for descriptions of one type at once, as one rebuilt for a changed stack while another
// opens over it: each takes the reply to its own request.
void ItemDetail::expectDetail(MessageType type) {
    replies_.inTurn(type, [this](NetPackage& package) {
        closeNetWait();
        onDetail(package);
    });
}

void ItemDetail::onDetail(NetPackage& package) {
    waiting_ = false;
    if (!package.succeeded()) {
        showRefusal(package);
        return setClosedEvent();
    }
    if (!parseDetail_)
        return;
    // An order's detail leads with its limits, which count only once the detail after them is whole.
    const bool order = package.getType() == msg::OrderItemDetailReply;
    const uint32_t supplyLimit = order ? package.popU32() : 0;
    const uint32_t mostSupplied = order ? package.popU32() : 0;
    if (!readDetail(package))
        return;
    if (order) {
        market_.supplyLimit = supplyLimit;
        NpcSupply::maxCanSupplyNum = int32_t(std::min<uint32_t>(mostSupplied, INT32_MAX));
    }
    showingCachedDetail_ = false;
    show();
    // A description of the bag, the equipment or the fashion bag becomes the shown record's cache, whoever
    // asked for it.
    const MessageType type = package.getType();
    if (type == msg::ItemDetail_playerReply || type == msg::ItemDetail_equipReply ||
        type == msg::FashionItemDetail_playerReply)
        setDisplayCache(detail_);
}

bool ItemDetail::readDetail(NetPackage& package) {
    engine::Ref<PropItemDetailInfoReponse> detail = PropItemDetailInfoReponse::readFrom(package);
    if (!detail) {
        closeUnreadable(package);
        return false;
    }
    takeDetail(std::move(detail));
    return true;
}

void ItemDetail::closeUnreadable(const NetPackage& package) {
    engine::log("item detail: reply 0x%04x is too short", unsigned(package.getType()));
    showError(kUnreadableDetail);
    setClosedEvent();
}

void ItemDetail::takeDetail(engine::Ref<PropItemDetailInfoReponse> detail) {
    if (detail->priceKind == PriceKind::ActivityShop)
        detail->activityShopDetail = activity_.goods;
    detail_ = std::move(detail);
    trade_.unitPrice = detail_->sellPrice;
}

// Every pop-up, and every holder, hears the results of the actions on the player's items for as long as it
// lives, whichever of them asked: a pop-up opened over another, as the best equipment over the worn piece it
// would replace, ends with the one beneath it once the piece is worn.
void ItemDetail::hearActionResults() {
    for (const MessageType type :
         {msg::EquipSelfReply, msg::FashionEquipSelfReply, msg::UnequipSelfReply,
          msg::PacksackPropDiscardReply, msg::FashionPacksackPropDiscardReply, msg::DepotItemDiscardReply,
          msg::DepotItemReply, msg::WithdrawItemReply, msg::SetItemFastReply, msg::UpdateFastReply})
        hearActionResult(type);
    hearTradeResult(msg::NpcBuyReply);
    hearTradeResult(msg::NpcSaleReply);
    // The order form publishes; its answer shows here too, and a published order ends the pop-up.
    replies_.on(msg::OrderPublishReply, [this](NetPackage& package) {
        showError(package.popString());
        if (package.succeeded())
            setClosedEvent();
    });
}

void ItemDetail::hearActionResult(MessageType type) {
    replies_.onAnswer(type, [this, type](NetPackage& package) {
        waiting_ = false;
        if (!package.succeeded()) {
            showRefusal(package);
            return closeIfHolder();
        }
        if (type == msg::SetItemFastReply || type == msg::UpdateFastReply)
            showError(kQuickSlotSet);
        setClosedEvent();
    });
}

void ItemDetail::hearTradeResult(MessageType type) {
    replies_.onAnswer(type, [this, type](NetPackage& package) {
        waiting_ = false;
        if (!package.succeeded()) {
            const uint8_t result = package.getResult();
            showRefusal(package);
            const bool couponsShort = type == msg::NpcBuyReply && result == kCouponsShort;
            NpcTradeUI* shop = couponsShort ? NpcTradeUI::getInstance() : nullptr;
            if (CouponWarning* reminder = shop ? CouponWarning::create(true) : nullptr)
                shop->addChild(reminder);
        }
        setClosedEvent();
    });
}

void ItemDetail::onUsed(NetPackage& package) {
    waiting_ = false;
    // The world shows the text that comes first.
    package.popU32();
    package.popU16();
    package.popString();
    if (package.getResult() == kUseNeedsConfirmation) {
        const UnitId item = package.popUnitId();
        const UnitId target = package.popUnitId();
        const std::string question = package.popString();
        if (package.truncated())
            return;
        use_.item = item;
        use_.target = target;
        askTied(question, "useitemok", "back", 0, kUseBoxPriority);
    }
}

void ItemDetail::onOfferBought(NetPackage&) {
    setClosedEvent();
    report("", 1);
}

void ItemDetail::onOrderCancelled(NetPackage&) {
    if (parabyte_ != 0) {
        showNetWait();
        SendHandler::myPublish(npcId_, parabyte_, 0);
    }
    setClosedEvent();
}

void ItemDetail::onSupplied(NetPackage& package) {
    waiting_ = false;
    showError(package.popString());
    report("refreshSupply", 0);
    setClosedEvent();
}

void ItemDetail::onSupplyCountAccepted(NetPackage& package) {
    const uint32_t quote = package.popU32();
    if (package.truncated())
        return;
    market_.supplyQuote = quote;
    context_ = ItemContext::SupplyQuote;
    setVisible(false);
    waiting_ = true;
    detailWait_.show({this, &ItemDetail::overTimeResult});
    expectDetail(msg::OrderItemDetailReply);
    SendHandler::orderItemDetail(npcId_, getTempId(), 2);
}

void ItemDetail::onMallPrice(NetPackage& package) {
    ask(package.popString(), "buyconfirm", "cancel", 0, kUseBoxPriority);
}

void ItemDetail::onMallBought(NetPackage& package) {
    const std::string said = package.popString();
    if (SoundController* sound = SoundController::getInstance(false))
        sound->playOggEffect("shopbuyitem");
    setClosedEvent();
    quivane::showInfo(said);
}

void ItemDetail::onGemChanged(NetPackage&) {
    setClosedEvent();
    refreshForgeTab();
}

void ItemDetail::onGemFee(NetPackage& package) {
    const uint32_t gold = package.popU32();
    const uint32_t diamonds = package.popU32();
    if (package.truncated())
        return;
    const std::string question =
        gold != 0 ? text(kGoldFee, "img=\"txtimg/jb.png\"", "color=\"ffffff00\"", gold)
                  : text(kDiamondFee, "img=\"txtimg/zsb.png\"", "color=\"ffffff00\"", diamonds);
    // Beside the gem inlay the box offers not to ask again, and the setting skips it.
    const bool besideGemInlay = ItemSet::getInstance() != nullptr;
    if (besideGemInlay && GameSetData::getInstance()->getDeleteGem())
        return perfectDismount();
    askTied(question, "perfectDismount", "back", 0, 0, besideGemInlay);
}

void ItemDetail::onComposed(NetPackage&) {
    if (EffectCartoon* effects = EffectCartoon::current())
        effects->addEffect(kComposedEffect);
    setClosedEvent();
    if (opener_)
        opener_->setClosedEvent();
}

void ItemDetail::onMaterialGemRemoved(NetPackage& package) {
    const UnitId material = package.popUnitId();
    COMPOSE_MATERIAL* composed = recipe();
    if (package.truncated() || !composed)
        return;
    for (MATERIAL_ENTRY& entry : composed->owned) {
        if (entry.unitId == material) {
            entry.goldFee = 0;
            showError(kMaterialGemRemoved);
            break;
        }
    }
}

void ItemDetail::onRenewalOffer(NetPackage& package) {
    ask(package.popString(), "renew", "cancel", 0, kUseBoxPriority);
}

void ItemDetail::onResolveOffer(NetPackage& package) {
    waiting_ = false;
    const std::string said = package.popString();
    if (package.succeeded())
        ask(said, "resolveSure", "cancel", 0, kUseBoxPriority);
    else if (package.getResult() == kResolveRefused)
        ask(said, "", "resolveCancel", 0, kUseBoxPriority);
    else
        warnUnlessEmpty(said);
}

void ItemDetail::onResolved(NetPackage& package) {
    if (package.succeeded()) {
        if (EffectCartoon* effects = EffectCartoon::current())
            effects->addEffect(EffectCartoon::kDismantled);
        return;
    }
    warnUnlessEmpty(package.popString());
}

// GCC 12 at the ARM build's -O1 takes the kind inside the copied record's optional id for uninitialised,
// which no id ever is.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void ItemDetail::onBestEquipment(NetPackage& package, bool fromCompose) {
    replies_.stop(fromCompose ? msg::ReqBestEquipFromComByIndexReply : msg::ReqBestEquipByIndexReply);
    waiting_ = false;
    if (!package.succeeded()) {
        showRefusal(package);
        return setClosedEvent();
    }
    // The detail and where the piece is found come as one record, taken only when it is whole.
    engine::Ref<PropItemDetailInfoReponse> detail = PropItemDetailInfoReponse::readFrom(package);
    Best best = best_;
    if (fromCompose) {
        best.undercityIndex = package.popU32();
        best.undercityId = package.popU8();
        best.undercityLevel = package.popU8();
        best.mode = package.popU8();
        if (best.mode == kOwnedWithSlot)
            best.id = package.popUnitId();
    } else {
        best.mode = package.popU8();
        if (best.mode == kOwnedWithSlot || best.mode == kOwned) {
            best.id = package.popUnitId();
            if (best.mode == kOwnedWithSlot)
                best.slot = package.popU16();
            best.undercityIndex = package.popU32();
            best.undercityId = package.popU8();
            best.undercityLevel = package.popU8();
        }
    }
    if (!detail || package.truncated())
        return closeUnreadable(package);
    takeDetail(std::move(detail));
    best_ = best;
    show();
}
#pragma GCC diagnostic pop

void ItemDetail::onIntimacy(NetPackage& package) {
    auto reply = std::make_unique<IntimacyResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    openScreen(IntimacyToolsUsed::node(reply.get(), mall_.goodsId, mall_.price));
}

void ItemDetail::onActivityBought(NetPackage&, int32_t count) {
    waiting_ = false;
    tActivityShopIemDetail* goods = activity_.goods;
    if (!activity_.listener || !goods)
        return;
    // The count goes down to 0, when the last allowed is bought, and no further. An offer without a limit
    // comes with nothing left to count: a purchase of it ends nothing, and its button stays.
    const auto bought = uint32_t(std::max(count, 0));
    if (goods->remaining != 0) {
        goods->remaining = goods->remaining > bought ? goods->remaining - bought : 0;
        if (goods->remaining == 0) {
            goods->canBuy = false;
            if (qv::UICompoment* first = getButtonWithIndex(0))
                first->setVisible(false);
        }
    }
    activity_.listener->updataCoinAndDiamond(count, activity_.value);
}

} // namespace quivane
