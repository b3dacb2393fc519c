// One factory for each source of items: it sets what the source knows, asks the server for the description
// and waits for it.

#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/item/detail/ItemDetailRequests.h"
#include "Classes/item/forge/gemset/ItemSet.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/activity.h"
#include "Classes/net/messages/autofight.h"
#include "Classes/net/messages/avatar.h"
#include "Classes/net/messages/bag.h"
#include "Classes/net/messages/chat.h"
#include "Classes/net/messages/depot.h"
#include "Classes/net/messages/dungeon.h"
#include "Classes/net/messages/equipment.h"
#include "Classes/net/messages/forge.h"
#include "Classes/net/messages/item.h"
#include "Classes/net/messages/market.h"
#include "Classes/net/messages/npctrade.h"
#include "Classes/net/messages/player.h"
#include "Classes/net/messages/recharge.h"
#include "Classes/net/messages/reward.h"
#include "Classes/net/messages/shop.h"
#include "Classes/net/messages/soulstone.h"
#include "Classes/net/messages/wish.h"
#include "Classes/quest/MissionMessages.h"
#include "Classes/reward/vip/VipMessages.h"
#include "Classes/shop/ActivityShopRecords.h"
#include "Classes/shop/AuctionRecords.h"
#include "Classes/shop/NpcTradeMessages.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

/// The order detail requests say which list the order comes from.
enum OrderSource : uint8_t { kOwnOrder = 0, kOrderOfBag = 1, kOrderToSupply = 2 };
/// The gem requests name the gem itself by this place.
constexpr uint8_t kGemItself = 1;

} // namespace

// The common path of the factories that wait for a single description. It creates the pop-up, has
// it expect the reply, and only then runs ask, which fills in what the source knows and sends the
// request last. That order means the pop-up is already listening and complete when the request
// goes out. ask runs before this returns and is not kept, so the factories can capture their
// parameters by reference; a handler registered inside it lives longer and must not. If creation
// fails the result is null and nothing is sent.
ItemDetail* ItemDetail::awaiting(MessageType reply, ItemContext context,
                                 const std::function<void(ItemDetail&)>& ask) {
    auto* popUp = engine::create<ItemDetail>(context);
    if (!popUp)
        return nullptr;
    popUp->expectDetail(reply);
    ask(*popUp);
    return popUp;
}

// Prepares a pop-up for one of the player's own items but sends nothing: the caller must follow
// with requestOwnDetail. In between it can still correct worn_, as composeNode and ReiningNode do.
// The item is not tested for null here, since the callers have done it.
ItemDetail* ItemDetail::ownItem(PropItemDisplay* item, ItemContext context, bool isBag, bool fashion) {
    auto* popUp = engine::create<ItemDetail>(context);
    if (!popUp)
        return nullptr;
    popUp->setDisplay(item);
    popUp->isBag_ = isBag;
    popUp->worn_ = !isBag;
    popUp->isFormFashionPack_ = fashion;
    // The stored call reads worn_ and isFormFashionPack_ when it runs and not when it is stored,
    // so a worn_ corrected after ownItem still leads to the right container. The pointer it
    // captures is to the very pop-up that holds it.
    popUp->requestDetail_ = [popUp] { popUp->requestOwnDetail(); };
    popUp->hearMaterialGemRemovals();
    return popUp;
}

// The detail is asked of the container that holds the item, whatever the context. Asking every context but
// the bag's as a worn slot would ask for a bag item shown beside the mail, in the item picker, beside the
// warehouse or as a compose material (contexts 4, 9, 19 and 24) by the number of a worn slot, and the
// pop-up would be rebuilt with another item's detail or none.
void ItemDetail::requestOwnDetail() {
    askOwnDetail(worn_, isFormFashionPack_);
}

// Each branch pairs a request with its own reply and expects the reply before sending. Changing
// one without the other would leave the pop-up waiting for a message that this request does not
// bring. Slot and unit id are read from display_ at the time of the call, and without a display
// nothing is asked.
void ItemDetail::askOwnDetail(bool worn, bool fashion) {
    if (!display_)
        return;
    // Worn wins over fashion: with both flags set the equipment request goes out, and the fashion
    // flag matters only for an item that is not worn.
    if (worn) {
        expectDetail(msg::ItemDetail_equipReply);
        SendHandler::itemDetail_equip(display_->slot, display_->unitId);
    } else if (fashion) {
        expectDetail(msg::FashionItemDetail_playerReply);
        SendHandler::fashionItemDetail_player(display_->slot, display_->unitId);
    } else {
        expectDetail(msg::ItemDetail_playerReply);
        SendHandler::itemDetail_player(display_->slot, display_->unitId);
    }
}

// The player's own items.

ItemDetail* ItemDetail::roleBagAndEquipNodeWithCache(PropItemDisplay* item, ItemContext context, bool isBag,
                                                     bool fashion) {
    if (!item)
        return nullptr;
    PropItemDetailInfoReponse* cached = item->getDetailInfo();
    // Without a cached description it waits for one as the other factories do: shown at once with nothing
    // to show, it would take every touch of the game until an answer that may never come.
    if (!cached)
        return roleBagAndEquipNode(item, context, isBag, fashion);
    // Created without a context, which initWithOutFlower then sets, so ownItem cannot be used and
    // its setup is repeated below. A field added to ownItem is needed here too.
    auto* popUp = engine::create<ItemDetail>();
    if (!popUp)
        return nullptr;
    popUp->initWithOutFlower(context);
    popUp->setDisplay(item);
    popUp->isBag_ = isBag;
    popUp->worn_ = !isBag;
    popUp->isFormFashionPack_ = fashion;
    popUp->requestDetail_ = [popUp] { popUp->requestOwnDetail(); };
    popUp->hearMaterialGemRemovals();
    // The cached description and its flag must be in place before show, which would otherwise have
    // no detail to put on screen.
    popUp->detail_ = cached;
    popUp->showingCachedDetail_ = true;
    popUp->show();
    // The server is asked even though the cached description is already on show, so that its
    // current answer can follow. Asking last keeps the request behind the complete setup.
    popUp->requestOwnDetail();
    return popUp;
}

ItemDetail* ItemDetail::roleBagAndEquipNode(PropItemDisplay* item, ItemContext context, bool isBag,
                                            bool fashion) {
    if (!item)
        return nullptr;
    // Nothing is shown at this point: unlike the cached way, the pop-up goes back to the caller
    // while its description is still on its way.
    ItemDetail* popUp = ownItem(item, context, isBag, fashion);
    if (popUp)
        popUp->requestOwnDetail();
    return popUp;
}

ItemDetail* ItemDetail::avatarEquipNode(PropItemDisplay* item, ItemContext context) {
    if (!item)
        return nullptr;
    // The avatar's equipment has a request and reply of its own, so this does not go through
    // ownItem. requestDetail_ is therefore not set, and the question is asked just once here.
    return awaiting(msg::ItemDetail_AvatarEquipReply, context, [&](ItemDetail& popUp) {
        popUp.setDisplay(item);
        popUp.isBag_ = false;
        SendHandler::itemDetail_AvatarEquip(item->slot, item->unitId);
    });
}

// Knows the item by slot and id alone. No display is set, so whatever is shown must come from the
// reply, and askOwnDetail would return at once for this pop-up.
ItemDetail* ItemDetail::itemListNode(int16_t slot, UnitIdRef itemId) {
    auto* popUp = engine::create<ItemDetail>(ItemContext::ViewOnly);
    if (!popUp)
        return nullptr;
    popUp->expectDetail(msg::ItemDetail_playerReply);
    SendHandler::itemDetail_player(slot, itemId);
    return popUp;
}

// The fashion flag picks the reply here and the request further down, and the two choices must
// agree.
ItemDetail* ItemDetail::ObtainNode(UnitIdRef itemId, bool isEquipment, uint16_t slot, bool fashion) {
    return awaiting(
        fashion ? msg::GetItemObtainFashionDetilReply : msg::GetItemObtainDetilReply, ItemContext::Obtained,
        [&](ItemDetail& popUp) {
            // The id is copied out of the reference into an optional, so that the pop-up keeps it
            // after the call and an absent id stays distinct from a real one. Slot and kind are
            // kept with it but are not part of the request.
            popUp.obtained_ = {itemId ? std::optional(itemId.value()) : std::nullopt, slot, isEquipment};
            popUp.isFormFashionPack_ = fashion;
            if (fashion)
                SendHandler::getItemObtainFashionDetil(itemId);
            else
                SendHandler::getItemObtainDetil(itemId);
        });
}

ItemDetail* ItemDetail::depotAndSaleNode(UnitIdRef npcId, PropItemDisplay* item, ItemContext context, bool) {
    if (!item)
        return nullptr;
    // Decided once and used for both reply and request, so that they cannot differ. A warehouse
    // item is asked of the warehouse through its npc; in other contexts the item is looked up
    // among the player's own by slot and unit id. The unnamed last parameter has no effect.
    const bool inWarehouse = context == ItemContext::Warehouse;
    return awaiting(inWarehouse ? msg::DepotDetailItemReply : msg::ItemDetail_playerReply, context,
                    [&](ItemDetail& popUp) {
                        popUp.setDisplay(item);
                        popUp.takeNpcId(npcId);
                        if (inWarehouse)
                            SendHandler::depotDetailItem(npcId, item->slot, item->unitId);
                        else
                            SendHandler::itemDetail_player(item->slot, item->unitId);
                    });
}

// Makes a hidden holder of an item and its context, not a pop-up. It sends no request and expects
// no reply, so it has no description until something else supplies one.
ItemDetail* ItemDetail::detailNode(PropItemDisplay* item, ItemContext context) {
    if (!item)
        return nullptr;
    auto* holder = engine::create<ItemDetail>();
    if (!holder)
        return nullptr;
    holder->context_ = context;
    holder->setDisplay(item);
    holder->isPopUp_ = false;
    holder->setVisible(false);
    return holder;
}

// The forge.

ItemDetail* ItemDetail::composeNode(PropItemDisplay* item, bool fromBag) {
    if (!item)
        return nullptr;
    // isBag is passed as true whatever fromBag says, so isBag_ stays true while worn_ is corrected
    // below. For a worn material the two then differ: isBag_ is true, worn_ is true, and the
    // equipment request is sent.
    ItemDetail* popUp = ownItem(item, ItemContext::ComposeMaterial, true, false);
    if (popUp) {
        // Must come before requestOwnDetail, which picks the container by this flag. Left as
        // ownItem set it, a worn material would be asked of the bag by the number of its worn
        // slot.
        popUp->worn_ = !fromBag;
        popUp->requestOwnDetail();
    }
    return popUp;
}

ItemDetail* ItemDetail::ReiningNode(PropItemDisplay* item, bool fromBag) {
    if (!item)
        return nullptr;
    // Takes the same steps as composeNode, including isBag_ fixed at true and worn_ corrected
    // before the request, but the context is ViewOnly.
    ItemDetail* popUp = ownItem(item, ItemContext::ViewOnly, true, false);
    if (popUp) {
        popUp->worn_ = !fromBag;
        popUp->requestOwnDetail();
    }
    return popUp;
}

ItemDetail* ItemDetail::ceNode(uint32_t templateId) {
    return awaiting(msg::ComposeEquipDetailReply, ItemContext::ViewOnly,
                    [&](ItemDetail&) { SendHandler::composeEquipDetail(int32_t(templateId)); });
}

// Both requests are answered by the same reply. An existing item is asked by its unit id, and
// templateId is then ignored; without an item id the template describes it.
ItemDetail* ItemDetail::fashionCompNode(UnitIdRef fashionId, uint8_t source, UnitIdRef itemId,
                                        uint32_t templateId, uint8_t kind) {
    return awaiting(msg::GetFashionCompDetailReply, ItemContext::ViewOnly, [&](ItemDetail&) {
        if (itemId)
            SendHandler::getFashionCompDetailByUnitId(fashionId, source, itemId, kind);
        else
            SendHandler::getFashionCompDetailByTempId(fashionId, source, templateId, kind);
    });
}

ItemDetail* ItemDetail::gemChangeNode(PropItemDisplay* item, ItemContext context) {
    if (!item)
        return nullptr;
    // The item is kept as the display, but the request names its template alone, so slot and unit
    // id play no part in the answer.
    return awaiting(msg::ItemDetail_GemChangeReply, context, [&](ItemDetail& popUp) {
        popUp.setDisplay(item);
        SendHandler::itemDetail_GemChange(int32_t(item->templateId));
    });
}

ItemDetail* ItemDetail::gemExchangeNode(uint32_t templateId, uint8_t kind, ItemContext context) {
    return awaiting(msg::ItemDetail_GemExchangeReply, context,
                    [&](ItemDetail&) { SendHandler::itemDetail_GemExchange(int32_t(templateId), kind); });
}

// Describes a gem by its own id. The place and the equipment are stored in gem_ but not sent: the
// request goes out with kGemItself and hole 0. holeNode asks through the same message with the
// real place, the equipment and the hole.
ItemDetail* ItemDetail::gemNode(uint32_t templateId, ItemContext context, uint8_t place, UnitIdRef equipId,
                                UnitIdRef gemId) {
    return awaiting(msg::GemInfoReply, context, [&](ItemDetail& popUp) {
        popUp.templateId_ = templateId;
        popUp.gem_.place = place;
        popUp.gem_.equipId = equipId ? std::optional(equipId.value()) : std::nullopt;
        popUp.gem_.gemId = gemId ? std::optional(gemId.value()) : std::nullopt;
        // Registered before the request goes out, besides the description reply, so that
        // onGemChanged runs when a mount is answered while the pop-up is open.
        popUp.hear(msg::MountReply, {&popUp, &ItemDetail::onGemChanged});
        SendHandler::gemInfo(kGemItself, gemId, 0);
    });
}

// Describes what sits in a hole, found by place, equipment and hole number and not by a gem id.
// gem_.gemId is left as it was, and no mount reply is listened for.
ItemDetail* ItemDetail::holeNode(uint32_t templateId, ItemContext context, uint8_t place, UnitIdRef equipId,
                                 uint32_t hole) {
    return awaiting(msg::GemInfoReply, context, [&](ItemDetail& popUp) {
        popUp.templateId_ = templateId;
        popUp.gem_.place = place;
        popUp.gem_.equipId = equipId ? std::optional(equipId.value()) : std::nullopt;
        popUp.gem_.holeIndex = hole;
        // The inlay screen may not exist. The equipment is then stored as null, and code that
        // reads holeEquipment has to allow for that.
        const ItemSet* inlay = ItemSet::getInstance();
        popUp.gem_.holeEquipment = inlay ? inlay->GetItemSetPropItemDisplay() : nullptr;
        SendHandler::gemInfo(place, equipId, hole);
    });
}

ItemDetail* ItemDetail::soulStoneMaterialNode(uint32_t id) {
    return awaiting(msg::ReqRefreshMaterialDetailReply, ItemContext::ViewOnly,
                    [&](ItemDetail&) { SendHandler::reqRefreshMaterialDetail(id); });
}

// Does not use awaiting, because the reply goes to onBestEquipment and not to the handling that
// expectDetail sets up. The listener is registered before the request is sent.
ItemDetail* ItemDetail::bestEquip(int32_t slot, engine::Node* opener) {
    auto* popUp = engine::create<ItemDetail>(ItemContext::BestEquipment);
    if (!popUp)
        return nullptr;
    // Becomes null when the opener is null or is not an ItemDetail, so opener_ has to be tested
    // before use.
    popUp->opener_ = dynamic_cast<ItemDetail*>(opener);
    popUp->hearMaterialGemRemovals();
    popUp->replies_.onAnswer(msg::ReqBestEquipByIndexReply,
                             [popUp](NetPackage& package) { popUp->onBestEquipment(package, false); });
    SendHandler::reqBestEquipByIndex(slot);
    return popUp;
}

// Follows the steps of bestEquip with another message pair and without an opener. The true passed
// to onBestEquipment is how that method tells this reply from the one of bestEquip.
ItemDetail* ItemDetail::besetEquipFromComp(uint32_t id) {
    auto* popUp = engine::create<ItemDetail>(ItemContext::BestEquipment);
    if (!popUp)
        return nullptr;
    popUp->hearMaterialGemRemovals();
    popUp->replies_.onAnswer(msg::ReqBestEquipFromComByIndexReply,
                             [popUp](NetPackage& package) { popUp->onBestEquipment(package, true); });
    SendHandler::reqBestEquipFromComByIndex(id);
    return popUp;
}

// Shops and the market.

ItemDetail* ItemDetail::shoppingNode(uint32_t templateId, uint32_t goodsId, ItemContext context) {
    // The description depends on the template alone, so goodsId is not sent. It is kept in mall_
    // to identify the goods on offer, since one template does not say which offer was opened.
    return awaiting(msg::ShopItemDetailReply, context, [&](ItemDetail& popUp) {
        popUp.templateId_ = templateId;
        popUp.mall_.goodsId = goodsId;
        SendHandler::shopItemDetail(templateId);
    });
}

ItemDetail* ItemDetail::mysteryShopNode(uint32_t id, ItemContext context) {
    return awaiting(msg::MysteryShopDetailReply, context,
                    [&](ItemDetail&) { SendHandler::mysteryShopDetail(id); });
}

ItemDetail* ItemDetail::tradeNode(UnitIdRef npcId, PropItemDisplay* item, bool byInstance,
                                  ItemContext context, uint8_t kind) {
    if (!item)
        return nullptr;
    return awaiting(msg::NpcPropItemDetailReply, context, [&](ItemDetail& popUp) {
        popUp.setDisplay(item);
        popUp.tradeByInstance_ = byInstance;
        popUp.takeNpcId(npcId);
        // The request has one field for two kinds of id: the unit id of a particular item, or a
        // template id turned into a UnitId. byInstance travels with it to say which it is, so the
        // flag and the id must be chosen together.
        const UnitId goods = byInstance ? item->unitId : NpcBuyRequest::goodsOfTemplate(item->templateId);
        SendHandler::npcPropItemDetail(npcId, byInstance, goods, kind);
    });
}

ItemDetail* ItemDetail::activityNode(tActivityShopIemDetail* goods, uint32_t goodsId, int32_t value,
                                     PropItemDisplay* item, ItemContext context, uint32_t,
                                     CActivityShopListener* listener) {
    // The shop's goods are asked by goodsId, and the item serves for display alone.
    // tradeByInstance_ is false because no particular item is traded. The unnamed uint32_t
    // parameter is ignored.
    return awaiting(msg::ActivityShopDetailReply, context, [&](ItemDetail& popUp) {
        popUp.setActivityShopIemDetail(goods);
        popUp.setActivityShopListener(listener, value);
        popUp.activity_.goodsId = goodsId;
        popUp.tradeByInstance_ = false;
        popUp.setDisplay(item);
        SendHandler::activityShopDetail(goodsId);
    });
}

ItemDetail* ItemDetail::marketNode(UnitIdRef npcId, PropItemDisplay* item, ItemContext context,
                                   ItemMarketListener* listener) {
    if (!item)
        return nullptr;
    // Beside the orders the bag item is asked by its template through the npc, marked kOrderOfBag,
    // so slot and unit id are not used. In other contexts it is an ordinary item of the player,
    // asked by slot and unit id.
    const bool ordering = context == ItemContext::BagBesideOrders;
    return awaiting(ordering ? msg::OrderItemDetailReply : msg::ItemDetail_playerReply, context,
                    [&](ItemDetail& popUp) {
                        popUp.setDisplayOnly(item);
                        popUp.takeNpcId(npcId);
                        popUp.setMarketListener(listener);
                        if (ordering)
                            SendHandler::orderItemDetail(npcId, item->templateId, kOrderOfBag);
                        else
                            SendHandler::itemDetail_player(item->slot, item->unitId);
                    });
}

// For an offer of the auction, seen by a buyer or by its seller. The display item comes out of the
// offer, so an offer is required, and createMarketInfo later reads the seller, price and currency
// from the same record.
ItemDetail* ItemDetail::marketNode(UnitIdRef npcId, UnitIdRef offerId, AuctionItemInfoReponse* offer,
                                   ItemContext context) {
    if (!offer)
        return nullptr;
    return awaiting(msg::OnSaleDetailReply, context, [&](ItemDetail& popUp) {
        popUp.setDisplay(offer->item);
        popUp.market_.offer = offer;
        popUp.market_.lotId = offerId.value();
        popUp.takeNpcId(npcId);
        // A buyer's pop-up listens for the answer to a purchase, another for the answer to a
        // cancelled listing, which closes it. The handler captures a pointer by value because it
        // outlives this lambda, whose own captures are gone once awaiting returns.
        if (context == ItemContext::AuctionOffer)
            popUp.hear(msg::AuctionBuyReply, {&popUp, &ItemDetail::onOfferBought});
        else
            popUp.hear(msg::CancelAuctionReply, [self = &popUp] { self->setClosedEvent(); });
        SendHandler::onSaleDetail(npcId, offerId);
    });
}

ItemDetail* ItemDetail::supplyNode(UnitIdRef npcId, UnitIdRef orderId, uint32_t templateId,
                                   ItemContext context) {
    // The request is marked kOwnOrder and carries the template; the order's id is not sent but
    // kept as lotId. No order record and no display item are set.
    return awaiting(msg::OrderItemDetailReply, context, [&](ItemDetail& popUp) {
        popUp.takeNpcId(npcId);
        popUp.market_.lotId = orderId.value();
        popUp.templateId_ = templateId;
        SendHandler::orderItemDetail(npcId, templateId, kOwnOrder);
    });
}

ItemDetail* ItemDetail::supplyNode(UnitIdRef npcId, UnitIdRef orderId, uint32_t templateId,
                                   const OrderFormItem& entry, ItemContext context) {
    return awaiting(msg::OrderItemDetailReply, context, [&](ItemDetail& popUp) {
        popUp.takeNpcId(npcId);
        popUp.market_.lotId = orderId.value();
        popUp.templateId_ = templateId;
        // The entry is copied, so the pop-up does not depend on the caller's list, which may be
        // refilled while it is open. createMarketInfo takes publisher, quantity and unit price
        // from this copy.
        popUp.market_.order = std::make_shared<const OrderFormItem>(entry);
        popUp.setDisplay(entry.item);
        // kOrderToSupply sets this request apart from that of the other supplyNode, which is
        // otherwise the same message with the same reply.
        SendHandler::orderItemDetail(npcId, templateId, kOrderToSupply);
    });
}

// Rewards, links and other players' items.

ItemDetail* ItemDetail::tempIdNode(uint32_t templateId, ItemContext context) {
    // With no item at hand the template is all that is known. It is remembered in templateId_ as
    // well as sent.
    return awaiting(msg::ItemDetail_itemTemplateReply, context, [&](ItemDetail& popUp) {
        popUp.templateId_ = templateId;
        SendHandler::itemDetail_itemTemplate(templateId);
    });
}

ItemDetail* ItemDetail::chatNodeByUnitId(uint32_t roleId, UnitIdRef itemId) {
    return awaiting(msg::ChatDetailReply, ItemContext::ViewOnly,
                    [&](ItemDetail&) { SendHandler::chatDetail(int32_t(roleId), itemId); });
}

ItemDetail* ItemDetail::chatNodeByTempId(uint32_t templateId) {
    // Uses the same request and reply as vipNode, but does not store the template in templateId_.
    return awaiting(msg::VipGoodsDetailReply, ItemContext::ViewOnly,
                    [&](ItemDetail&) { SendHandler::sendMessage(QVVIPGoodsDetailRequest(templateId)); });
}

ItemDetail* ItemDetail::otherPlayerNode(uint32_t roleId, UnitIdRef itemId, ItemContext context,
                                        uint32_t templateId, uint16_t slot) {
    // The context selects the message. ViewOnly asks for another player's equipment with all four
    // values and marks the pop-up as such; in other contexts the chat request goes out, templateId
    // and slot are ignored, and isOtherPlayer_ is left alone.
    const bool viewOnly = context == ItemContext::ViewOnly;
    return awaiting(viewOnly ? msg::PlayerEquipInfoReply : msg::ItemDetailChatReply, context,
                    [&](ItemDetail& popUp) {
                        if (viewOnly) {
                            popUp.isOtherPlayer_ = true;
                            SendHandler::playerEquipInfo(roleId, itemId, templateId, slot);
                        } else {
                            SendHandler::itemDetailChat(int32_t(roleId), itemId);
                        }
                    });
}

ItemDetail* ItemDetail::mailItemNode(UnitIdRef mailId, UnitIdRef itemId, ItemContext context) {
    return awaiting(msg::MailItemDetailReply, context,
                    [&](ItemDetail&) { SendHandler::mailItemDetail(mailId, itemId); });
}

ItemDetail* ItemDetail::missionRewardNode(uint32_t missionId, const MissionRewardProp& reward,
                                          ItemDetailListener* listener, ItemContext context) {
    // Only the reward's unit id is used, together with the mission's id. The reward itself is not
    // kept, and the listener is in place before the request is sent.
    return awaiting(msg::MissionItemDetailReply, context, [&](ItemDetail& popUp) {
        popUp.setClickListener(listener);
        SendHandler::missionItemDetail(missionId, reward.unitId);
    });
}

ItemDetail* ItemDetail::ucNode(uint8_t index) {
    return awaiting(msg::GetRewardDetailReply, ItemContext::ViewOnly,
                    [&](ItemDetail&) { SendHandler::getRewardDetail(index); });
}

// Viewed only, it would offer no button and the auto-fight settings could never take the potion of their
// list: its one button closes it as that choice.
ItemDetail* ItemDetail::onhookNode(uint32_t id) {
    return awaiting(msg::GetOHItemDetailReply, ItemContext::BackOnly,
                    [&](ItemDetail&) { SendHandler::getOHItemDetail(int32_t(id)); });
}

ItemDetail* ItemDetail::pkRobotNode(uint8_t index) {
    // The robots' items are described by the reply of the soul stones' materials.
    return awaiting(msg::ReqRefreshMaterialDetailReply, ItemContext::ViewOnly,
                    [&](ItemDetail&) { SendHandler::getPKRobotItemDetail(index); });
}

ItemDetail* ItemDetail::vipNode(uint32_t templateId) {
    // The template is stored before the request, so the pop-up can name its item before a
    // description has arrived.
    return awaiting(msg::VipGoodsDetailReply, ItemContext::ViewOnly, [&](ItemDetail& popUp) {
        popUp.templateId_ = templateId;
        SendHandler::sendMessage(QVVIPGoodsDetailRequest(templateId));
    });
}

ItemDetail* ItemDetail::firstRechargeNode(uint32_t templateId) {
    // Works like vipNode with a message pair of its own. The request is an object given to
    // sendMessage, where most factories call a named SendHandler function.
    return awaiting(msg::FirstRechargeItemDetailReply, ItemContext::ViewOnly, [&](ItemDetail& popUp) {
        popUp.templateId_ = templateId;
        SendHandler::sendMessage(FirstRechargeItemDetailRequest(templateId));
    });
}

ItemDetail* ItemDetail::ActiveItemInfoNode(uint32_t id) {
    // The id goes straight into the request and is not stored, so the pop-up cannot name its item
    // before the reply. The roulette, wish and reward factories below do the same.
    return awaiting(msg::GetActiveItemInofReply, ItemContext::ViewOnly,
                    [&](ItemDetail&) { SendHandler::getActiveItemInof(id); });
}

ItemDetail* ItemDetail::rouletteItemNode(uint32_t id) {
    return awaiting(msg::GetRouletteItemInfoReply, ItemContext::ViewOnly,
                    [&](ItemDetail&) { SendHandler::getRouletteItemInfo(id); });
}

ItemDetail* ItemDetail::wishItemNode(uint32_t id) {
    return awaiting(msg::GetWishItemInfoReply, ItemContext::ViewOnly,
                    [&](ItemDetail&) { SendHandler::getWishItemInfo(id); });
}

ItemDetail* ItemDetail::RewardItemInfoNode(uint32_t id, uint8_t kind) {
    return awaiting(msg::GetRewardItemInfoReply, ItemContext::ViewOnly,
                    [&](ItemDetail&) { SendHandler::getRewardItemInfo(id, kind); });
}

ItemDetail* ItemDetail::HuoDongItemInfoNode(uint32_t activityId, uint32_t templateId) {
    // The template is both stored and sent, while activityId serves the request alone and cannot
    // be read back from the pop-up.
    return awaiting(msg::GetHuodongItemInfoReply, ItemContext::ViewOnly, [&](ItemDetail& popUp) {
        popUp.templateId_ = templateId;
        SendHandler::getHuodongItemInfo(int32_t(activityId), int32_t(templateId));
    });
}

} // namespace quivane
