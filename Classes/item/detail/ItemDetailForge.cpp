// The functions that lead to the forge and its gem and fashion screens, and composing equipment.

#include "Classes/app/GameSetData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/avatar/fashion/FashionComp.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/compose/ComposeEquip.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/item/forge/ItemMenuUI.h"
#include "Classes/item/forge/gemset/ItemSet.h"
#include "Classes/item/forge/lettering/ItemLettering.h"
#include "Classes/item/gem/ItemChange.h"
#include "Classes/item/gem/ItemComp.h"
#include "Classes/item/gem/ItemExchange.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/equipment.h"
#include "Classes/net/messages/forge.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/core/StringFormat.h"

#include <utility>

namespace quivane {
namespace {

constexpr TextId kLevelTooLowToCompose{TextFile::Warning, 207};
constexpr TextId kNoMainMaterial{TextFile::Warning, 123};
constexpr TextId kComposeGemFee{TextFile::Warning, 206};
constexpr TextId kComposeWithGem{TextFile::Warning, 124};

/// Where the forge and the fashion requests find the item.
enum Source : uint8_t { kFromBag = 1, kWorn = 2, kFromFashionBag = 3 };

MenuController* const kNoScreenYet = nullptr;

} // namespace

void ItemDetail::openForge() {
    const bool worn = context_ == ItemContext::Worn || context_ == ItemContext::WornWithAdvice ||
                      (context_ == ItemContext::Bag && !isBag_);
    ItemMenuUI* forge = ItemMenuUI::node(display_.get(), worn ? kWorn : kFromBag);
    if (!forge)
        return;
    openOverHidden(forge);
    forge->createMenu(kRefining);
}

void ItemDetail::openCompose() {
    // From the gem inlay, the compose screen works on the gem in a socket of the inlay's equipment, and is
    // told where that equipment lies and which socket it is, as this pop-up was.
    const bool ownItem = display_ != nullptr;
    if (!display_ && ItemSet::getInstance())
        display_ = gem_.holeEquipment;
    const bool fromInlay = !ownItem && display_;
    MenuController* compose =
        ItemComp::node(display_, this, fromInlay ? ItemComp::kSocketGem : ItemComp::kBagGem,
                       fromInlay ? gem_.place : uint8_t(kFromBag), fromInlay ? gem_.holeIndex : 0,
                       gem_.equipId ? &*gem_.equipId : nullptr);
    if (!compose)
        return;
    setVisible(false);
    // A compose changes the gem, and this pop-up closes; the screen stays.
    setClosedOnly(true);
    openScreen(compose);
}

void ItemDetail::inlayGem() {
    if (!gem_.gemId || !gem_.equipId)
        return;
    waiting_ = true;
    showNetWait();
    SendHandler::mount(gem_.place, *gem_.equipId, *gem_.gemId);
}

void ItemDetail::removeGemForFee() {
    waiting_ = true;
    showNetWait();
    expect(msg::GemDismountFeeReply, {this, &ItemDetail::onGemFee});
    SendHandler::gemDismountFee(gem_.place, gem_.equipId ? &*gem_.equipId : nullptr, uint8_t(gem_.holeIndex));
}

void ItemDetail::dismount() {
    waiting_ = true;
    showNetWait();
    expect(msg::DisMountReply, {this, &ItemDetail::onGemChanged});
    SendHandler::disMount(gem_.place, gem_.equipId ? &*gem_.equipId : nullptr, uint8_t(gem_.holeIndex));
}

void ItemDetail::confirmPerfectDismount() {
    // Beside the gem inlay, the box's check box becomes the setting that skips it.
    if (ItemSet::getInstance()) {
        GameSetData& settings = *GameSetData::getInstance();
        settings.setDeleteGem(settings.getCheck(), true);
    }
    perfectDismount();
}

void ItemDetail::perfectDismount() {
    waiting_ = true;
    showNetWait();
    expect(msg::PerfectDisMountReply, {this, &ItemDetail::onGemChanged});
    SendHandler::perfectDisMount(gem_.place, gem_.equipId ? &*gem_.equipId : nullptr,
                                 uint8_t(gem_.holeIndex));
}

void ItemDetail::refreshForgeTab() {
    // The forge's open tab asks again for what it shows of the worked equipment.
    if (!gem_.equipId)
        return;
    const ItemMenuUI* forge = ItemMenuUI::itemMenu();
    switch (forge ? forge->getLabelIndex() : kNoScreen) {
    case kPunching:
        SendHandler::punchInfo(gem_.place, *gem_.equipId);
        break;
    case kGemSetting:
        SendHandler::mountInfo(gem_.place, *gem_.equipId);
        break;
    case kAwakening:
        SendHandler::wakeMaterials(gem_.place, *gem_.equipId);
        break;
    default:
        return;
    }
    showNetWait();
}

void ItemDetail::composeFashion() {
    if (FashionComp::getInstance() || !display_)
        return;
    openOnTop(FashionComp::node(display_->unitId, isBag_, display_->subtype));
}

void ItemDetail::renewFashion() {
    waiting_ = true;
    showNetWait();
    expect(msg::GetFashionRenewInfoReply, {this, &ItemDetail::onRenewalOffer});
    SendHandler::getFashionRenewInfo(itemId(), isBag_ ? kFromFashionBag : kWorn);
}

void ItemDetail::confirmRenewal() {
    replies_.on(msg::FashionRenewReply, [this](NetPackage& package) {
        replies_.stop(msg::FashionRenewReply);
        if (isVisible())
            closeNetWait();
        if (!package.succeeded())
            showRefusal(package);
    });
    SendHandler::fashionRenew(itemId(), isBag_ ? kFromFashionBag : kWorn);
    showNetWait();
}

void ItemDetail::resolve() {
    waiting_ = true;
    showNetWait();
    replies_.onAnswer(msg::ReqResolveItemReply, [this](NetPackage& package) {
        replies_.stop(msg::ReqResolveItemReply);
        onResolveOffer(package);
    });
    SendHandler::reqResolveItem(itemId());
}

void ItemDetail::confirmResolve() {
    // A refusal ends the wait; success leaves it to the messages of what the item gave.
    replies_.on(msg::ReqResolveItemSureReply, [this](NetPackage& package) {
        replies_.stop(msg::ReqResolveItemSureReply);
        if (!package.succeeded())
            closeNetWait();
        onResolved(package);
    });
    SendHandler::reqResolveItemSure(itemId());
    showNetWait();
}

void ItemDetail::transformGem() {
    if (ItemChange::getInstance())
        return;
    setClosedOnly(true);
    setClosed();
    openScreen(ItemChange::node(display_));
}

void ItemDetail::exchange() {
    if (ItemExchange::getInstance())
        return;
    setClosedOnly(true);
    setClosed();
    openScreen(ItemExchange::node(display_));
}

void ItemDetail::chooseGem() {
    // The index is one of the list of the picker beneath; a transformation and an exchange may both be open,
    // and only the screen of that picker takes it.
    const MenuController* picker = getFather();
    const bool ofChange = dynamic_cast<const ItemGemSelect*>(picker) != nullptr;
    const bool ofExchange = dynamic_cast<const ItemExchangeGemSelect*>(picker) != nullptr;
    const bool ofEither = !ofChange && !ofExchange;
    if (ItemChange* change = ItemChange::getInstance(); change && (ofChange || ofEither))
        change->updateUI(selectIndex_, true);
    if (ItemExchange* exchange = ItemExchange::getInstance(); exchange && (ofExchange || ofEither))
        exchange->updateUI(selectIndex_, true);
    setClosedEvent();
}

void ItemDetail::engrave() {
    openOnTop(ItemLettering::node(display_, nameText_, isBag_ ? kFromBag : kWorn));
}

void ItemDetail::equipBest() {
    if (!best_.id)
        return;
    waiting_ = true;
    showNetWait();
    SendHandler::equipSelf(int16_t(best_.slot), *best_.id);
}

// Composing equipment.

void ItemDetail::composeEquipment() {
    if (detail_ && playerLevel() < detail_->requiredLevel)
        return showError(kLevelTooLowToCompose);
    checkComposeMsaterialNum();
}

void ItemDetail::checkComposeMsaterialNum() {
    const COMPOSE_MATERIAL* composed = recipe();
    if (!composed)
        return;
    if (composed->main && composed->owned.empty())
        return showError(kNoMainMaterial);
    checkComposeEquipNum();
}

void ItemDetail::checkComposeEquipNum() {
    const COMPOSE_MATERIAL* composed = recipe();
    if (!composed)
        return;
    if (!composed->main)
        return doComposeEquip(nullptr, 1);
    if (composed->owned.size() >= 2) {
        parseDetail_ = false;
        ComposeEquip* choice = ComposeEquip::node();
        openOnTop(choice);
        if (choice)
            choice->updateList(composed);
        return;
    }
    if (composed->owned.empty())
        return;
    const MATERIAL_ENTRY& only = composed->owned.front();
    // A new description may come while the box is open, and list other pieces: the answer is about this one.
    if (only.goldFee != 0 || only.flag)
        askedMaterial_ = AskedMaterial{only.unitId, only.entryByte};
    if (only.goldFee != 0) {
        // Closed with the pop-up as the other boxes are: left open, its answer would reach a pop-up gone.
        return ask(text(kComposeGemFee, "<f img=\"txtimg/jb.png\">.</f>",
                        qv::stringFormat("<f color=\"ffffffff\">{0%d}</f>", only.goldFee)),
                   "gemfree", "back");
    }
    if (only.flag)
        return askTied(text(kComposeWithGem), "cegem", "back");
    doComposeEquip(only.unitId, only.entryByte);
}

void ItemDetail::doComposeEquip(UnitIdRef material, uint8_t place) {
    const UnitId target = context_ == ItemContext::BestEquipment && best_.id ? *best_.id : itemId();
    expect(msg::ComposeEquipReply, {this, &ItemDetail::onComposed});
    SendHandler::composeEquip(target, material, place);
    waiting_ = true;
    showNetWait();
}

const MATERIAL_ENTRY* ItemDetail::answeredMaterial() {
    const COMPOSE_MATERIAL* composed = recipe();
    const std::optional<AskedMaterial> asked = std::exchange(askedMaterial_, std::nullopt);
    if (!composed || composed->owned.empty())
        return nullptr;
    if (!asked)
        return &composed->owned.front();
    for (const MATERIAL_ENTRY& entry : composed->owned) {
        if (entry.unitId == asked->unitId && entry.entryByte == asked->entryByte)
            return &entry;
    }
    return nullptr;
}

void ItemDetail::composeWithFirstMaterial() {
    if (const MATERIAL_ENTRY* material = answeredMaterial())
        doComposeEquip(material->unitId, material->entryByte);
}

void ItemDetail::removeMaterialGem() {
    const MATERIAL_ENTRY* material = answeredMaterial();
    if (!material)
        return;
    SendHandler::ceRemoveGem(material->unitId, material->entryByte);
    showNetWait();
}

} // namespace quivane
