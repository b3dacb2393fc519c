// What the pop-up's buttons do with the player's own items, and the commands of its boxes and links.

#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/avatar/rename/ModifyName.h"
#include "Classes/hud/pad/FastShow.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/depot/NpcDepot.h"
#include "Classes/item/detail/ItemDescription.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/item/detail/ItemDetailRequests.h"
#include "Classes/manor/ManorSeedSelect.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/bag.h"
#include "Classes/net/messages/depot.h"
#include "Classes/net/messages/equipment.h"
#include "Classes/net/messages/forge.h"
#include "Classes/net/messages/intimacy.h"
#include "Classes/net/messages/item.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/shop/gift/SendInput.h"
#include "Classes/social/chat/SelectItem.h"
#include "Classes/social/intimacy/IntimacyMessages.h"
#include "Classes/social/mail/MailInputUI.h"
#include "Classes/social/mail/MailMenuUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Log.h"

namespace quivane {
namespace {

// Each id is a text file and a number in it. Where the string has placeholders, text() fills them
// in the order of the arguments passed, so a change of wording and the calls that use it have to
// stay in step.
constexpr TextId kNoSuchFunction{TextFile::Menu, 72};
constexpr TextId kCountWord{TextFile::Menu, 85};
constexpr TextId kReallyDiscard{TextFile::Warning, 81};
// The two Korean wordings take the colour and the name first and the count last, while
// kReallyDiscard takes the count first. discardFrame() passes its arguments in the order of the
// wording it picks.
constexpr TextId kReallyDiscardOneKorean{TextFile::Warning, 313};
constexpr TextId kReallyDiscardSomeKorean{TextFile::Warning, 312};
constexpr TextId kChangeGender{TextFile::Warning, 334};
// The first of two neighbouring texts: use() adds 0 or 1 to reach number 194 or 195, so the pair
// must stay together.
constexpr TextId kFirstGender{TextFile::UtilExt, 194};
constexpr TextId kNoQuickSlotHere{TextFile::Warning, 320};
constexpr TextId kReallyDismount{TextFile::Warning, 114};
constexpr TextId kDecomposeKorean{TextFile::Warning, 171};
constexpr TextId kDecomposeRefined{TextFile::Warning, 519};
constexpr TextId kDecomposeFine{TextFile::Warning, 520};
constexpr TextId kDecomposeSocketed{TextFile::Warning, 526};
constexpr TextId kDungeonLevel{TextFile::Warning, 563};
constexpr TextId kInDungeon{TextFile::Warning, 562};
constexpr TextId kRepairNote{TextFile::UtilExt, 16};

// Compared with a strict greater-than in decompose(): quality 3 and up asks before the item is
// broken down, while quality 2 on its own does not.
constexpr uint8_t kFineQuality = 2;

// Null as long as there is no current world or the world has no user. The result serves as the
// target when the player uses an item on himself.
const UnitId* playerId() {
    const GameWorld* world = GameWorld::current();
    return world && world->getUser() ? world->getUser()->getUnitId() : nullptr;
}

} // namespace

// Runs one button of the menu. A case either acts at once or opens a box, keypad or picker first;
// a box's answer comes back through runCommand() under the command named when it was opened.
void ItemDetail::doFunction(ItemFunction function) {
    using F = ItemFunction;
    // The state is asked for again at the click, and anything but Shown ends here without a
    // message, so a "menu" command for a function the item does not offer has no effect.
    if (checkMenu(function) != MenuState::Shown)
        return;
    switch (function) {
    case F::TakeOff:
        return takeOff();
    case F::Equip:
        return equip();
    case F::Forge:
        return openForge();
    case F::Discard:
        return discard();
    case F::Compose:
        return openCompose();
    case F::Use:
        return use();
    case F::TryOnForm3:
        return tryOn(3);
    case F::TryOnForm1:
        return tryOn(1);
    case F::TryOnForm2:
        return tryOn(2);
    case F::TakeOffTried:
        return takeOffTried();
    case F::BuyFromMall:
        return buyFromMall();
    case F::Give:
        return detail_ ? openScreen(SendInput::node(detail_.get(), uint16_t(mall_.goodsId), mall_.price))
                       : void();
    case F::AttachToMail:
        return attachToMail();
    case F::RemoveFromMail:
        return removeFromMail();
    case F::BuyOffer:
        return buyOffer();
    case F::SellToNpc:
        return sellToNpc();
    case F::Close:
        return setClosed();
    case F::Pick:
        return pick();
    case F::BuyFromNpc:
        return buyFromNpc();
    case F::PutOnAuction:
        // The listener is fetched into a local before setClosed(), and is told only after the
        // pop-up has been closed. It gets 0 here, while SearchMarket passes 1 and leaves the
        // pop-up open.
        if (ItemMarketListener* market = marketListener_.get()) {
            setClosed();
            market->setsupplyID(0);
        }
        return;
    case F::SearchMarket:
        return marketListener_ ? marketListener_->setsupplyID(1) : void();
    case F::CancelAuction:
        return cancelAuction();
    case F::SellToOrder:
        return sellToOrder();
    case F::CancelOrder:
        return askTied(text({TextFile::Warning, 204}), "cancelOrder", "back");
    case F::SupplyOrder:
        return askSupplyCount();
    case F::ChooseSupplyCount:
        return askOrderCount();
    case F::PublishOrder:
        return publishOrder();
    case F::ConfirmSupply:
        return confirmSupply();
    // Both directions share one method, which needs the function itself to know which way the item
    // goes and to hand it on to the keypad.
    case F::Withdraw:
    case F::PutIn:
        return moveAtWarehouse(function);
    case F::QuickSlot:
        return chooseQuickSlot();
    case F::InlayGem:
        return inlayGem();
    case F::RemoveGem:
        return askTied(text(kReallyDismount), "dismount", "back");
    case F::RemoveGemForFee:
        return removeGemForFee();
    case F::ComposeEquipment:
    case F::ComposeBest:
        return composeEquipment();
    case F::Plant:
        if (auto* picker = ManorSeedSelect::getInstance())
            picker->onPlantGranted();
        return;
    case F::Back:
    case F::BackFromMaterial:
        // The flag goes up before the closing event, so that whoever handles the closing already
        // finds it set.
        setBackFlag(1);
        return setClosedEvent();
    case F::Decompose:
        return decompose();
    case F::ShowInBag:
        // kShowInBag is a plain number carried in the pointer argument. It is not an address, so
        // the receiver may compare it but must not dereference it.
        return CloseChild::closeChild(this, reinterpret_cast<void*>(kShowInBag), this, false);
    case F::PlantEverywhere:
        if (auto* picker = ManorSeedSelect::getInstance())
            picker->onPlantAllGranted();
        return;
    case F::ComposeFashion:
        return composeFashion();
    case F::RenewFashion:
        return renewFashion();
    case F::Engrave:
        return engrave();
    case F::TransformGem:
        return transformGem();
    case F::Resolve:
        return resolve();
    case F::ChooseGem:
        return chooseGem();
    case F::BestEquipment:
        // The slot of the item on display decides which best equipment is looked up, so without a
        // displayed item nothing opens.
        return display_ ? openOnTop(bestEquip(display_->slot, this)) : void();
    case F::GetInDungeon:
        return getInDungeon();
    case F::EquipBest:
        return equipBest();
    case F::Exchange:
        return exchange();
    case F::Intimacy:
        return askForIntimacy();
    }
    // Every case above returns, so this is reached only by a function that has no case of its own.
    showError(kNoSuchFunction);
}

void ItemDetail::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (event)
        runCommand(event->name(), event->data());
}

// The meeting point of component events and box answers. What data means depends on the command: a
// function number for "menu", a count for "discard", a template id for "tspitem" and "ttspitem",
// an index for "cmneedm". A command that matches nothing does no work here but is still reported.
void ItemDetail::runCommand(const std::string& command, intptr_t data) {
    if (command == "close")
        setClosedEvent();
    else if (command == "actShopBuy")
        buyFromActivityShop();
    else if (command == "menu")
        doFunction(static_cast<ItemFunction>(data));
    else if (command == "useitemok")
        doUse(use_.item, use_.target, true);
    else if (command == "discard")
        doDiscard(int32_t(data));
    else if (command == "decompose")
        sendDecompose();
    else if (command == "modifySex_ok")
        doUse(itemId(), playerId(), false);
    else if (command == "dismount")
        dismount();
    else if (command == "perfectDismount")
        confirmPerfectDismount();
    else if (command == "composeequip")
        checkComposeEquipNum();
    else if (command == "cegem")
        composeWithFirstMaterial();
    else if (command == "gemfree")
        removeMaterialGem();
    else if (command == "cmtarget" || command == "cmneed" || command == "cmneedm")
        showRecipeItem(command, data);
    else if (command == "buyconfirm")
        confirmMallPurchase();
    else if (command == "cancelOrder")
        cancelOrder();
    else if (command == "tspitem" || command == "ttspitem")
        followLink(data, command == "ttspitem");
    else if (command == "renew")
        confirmRenewal();
    else if (command == "resolveSure")
        confirmResolve();
    else if (command == "resolveCancel")
        setClosedEvent();
    else if (command == "sale_my_self" && ThirdSdkMgr::isKoreaVersion())
        sell(trade_.saleCount);
    else if (command == "gold_buy_sure" && ThirdSdkMgr::isKoreaVersion())
        npcSaleSure(trade_.goldBuyCount);
    else if (command == "back")
        GameSetData::getInstance()->setCheck(false);
    // This stands outside the chain because "back" already has a branch there. Turning a question
    // down forgets the material it was about, so no later step can find it in askedMaterial_.
    if (command == "back" || command == "cancel")
        askedMaterial_.reset();
    // The listener hears of a command after the pop-up has acted on it, even when that action was
    // to close. The members used here must therefore outlast setClosedEvent().
    report(command, data);
}

// The listener takes 32 bits, so a value reported here has to fit an int32_t. Without a listener
// the command simply goes unreported.
void ItemDetail::report(const std::string& command, intptr_t value) {
    if (clickListener_)
        clickListener_->detailButtonClick(command, int32_t(value));
}

// Opens a box that is not given this pop-up as its owner; askTied() builds the same box and sets
// the owner.
void ItemDetail::ask(const std::string& markup, const std::string& okCommand,
                     const std::string& cancelCommand, intptr_t data, uint8_t priority, bool withCheckBox) {
    boxes_.open(question(markup, okCommand, cancelCommand, data, priority, withCheckBox));
}

void ItemDetail::askTied(const std::string& markup, const std::string& okCommand,
                         const std::string& cancelCommand, intptr_t data, uint8_t priority,
                         bool withCheckBox) {
    ConfirmBox box = question(markup, okCommand, cancelCommand, data, priority, withCheckBox);
    box.owner = this;
    boxes_.open(box);
}

ConfirmBox ItemDetail::question(const std::string& markup, const std::string& okCommand,
                                const std::string& cancelCommand, intptr_t data, uint8_t priority,
                                bool withCheckBox) {
    ConfirmBox box;
    box.text = markup;
    box.priority = priority;
    box.withCheckBox = withCheckBox;
    box.okCommand = okCommand;
    box.cancelCommand = cancelCommand;
    // An empty cancel command means a box with no cancel button, for messages that can only be
    // accepted.
    box.withCancel = !cancelCommand.empty();
    // The command and data are copied into the callbacks because the parameters are gone by the
    // time a button is pressed. The pop-up itself is held only as a bare pointer, so the box must
    // not call back once the pop-up has been destroyed.
    box.onOk = [this, okCommand, data] { runCommand(okCommand, data); };
    box.onCancel = [this, cancelCommand, data] { runCommand(cancelCommand, data); };
    return box;
}

// Opens a keypad for a number up to max. The function goes along as its tag and is narrowed to
// eight bits, so a function that asks for a count must have a value below 256.
void ItemDetail::askCount(ItemFunction function, int32_t max, std::optional<int32_t> start) {
    NumInput* keypad = NumInput::node(this, uint8_t(function), max);
    if (!keypad)
        return;
    // With no start value the keypad keeps the number it opens with. A negative start is raised to
    // 0 first, since the cast to unsigned would turn -1 into a huge number.
    if (start)
        keypad->initNum(uint32_t(std::max(*start, 0)));
    openOnTop(keypad);
}

// Null is accepted, so callers can hand over the result of a node() call unchecked. Without a menu
// manager there is no stack to place the screen on, and it is opened the plain way.
void ItemDetail::openOnTop(MenuController* screen) {
    if (!screen)
        return;
    if (getControllerMenuManage())
        openScreenAbove(*this, screen);
    else
        openScreen(screen);
}

void ItemDetail::openOverHidden(MenuController* screen) {
    MenuManage* stack = getControllerMenuManage();
    if (!screen || !stack)
        return openOnTop(screen);
    // The present screen is hidden before the new one is handed to the stack. In the other order
    // the current screen could already be the new one, and that would be hidden instead.
    stack->setCurrentUnvisible(false);
    stack->setMenuController(screen);
}

// The player's own items.

void ItemDetail::takeOff() {
    if (!display_)
        return;
    // The flag and the wait display are set before the request goes out, so both are in place when
    // the answer is handled.
    waiting_ = true;
    showNetWait();
    SendHandler::unequipSelf(display_->slot, display_->unitId);
}

void ItemDetail::equip() {
    int16_t slot = 0;
    UnitId item;
    if (display_) {
        slot = display_->slot;
        item = display_->unitId;
    } else if (obtained_.isEquipment && obtained_.id) {
        // The notice gave the slot where the item came, which the bag may have changed since: the item is
        // worn from where it lies now, and not at all once it has gone.
        const UserData* user = MainController::userData.get();
        // The bag searched has to be the one the request at the end is meant for: the fashion bag
        // goes with fashionEquipSelf(), the ordinary one with equipSelf().
        const Pack* bag = !user                ? nullptr
                          : isFormFashionPack_ ? user->getFashionPacksack()
                                               : user->getPacksack();
        const PropItemDisplay* obtained = bag ? bag->getItemByUnitId(*obtained_.id) : nullptr;
        if (bag && !obtained)
            return;
        // The slot from the notice is used only when there is no user data and so no bag to
        // search. If the notice said slot 5 and the item now lies in slot 9, the request carries
        // 9.
        slot = obtained ? obtained->slot : int16_t(obtained_.slot);
        item = *obtained_.id;
    } else {
        return;
    }
    waiting_ = true;
    showNetWait();
    if (isFormFashionPack_)
        SendHandler::fashionEquipSelf(slot, item);
    else
        SendHandler::equipSelf(slot, item);
}

// A stack asks for a number first, with the whole stack filled in. A single item, or none on
// display, goes straight to the question with 0, which means that no count is named.
void ItemDetail::discard() {
    const uint16_t count = display_ ? display_->count : 0;
    if (count < 2)
        return discardFrame(0);
    askCount(ItemFunction::Discard, count, count);
}

void ItemDetail::discardFrame(int32_t count) {
    // A count of 5 gives "5" followed directly by the count word; a count of 0 leaves the text
    // empty.
    const std::string countText = count > 0 ? qv::stringFormat("{0%d}{1%s}", count, text(kCountWord)) : "";
    std::string name = display_ ? display_->name : detail_ ? detail_->name : "";
    if (const EQUIP_DETAIL* equip = equipment()) {
        // The refine level comes first and altPlusLevel counts only when that is 0. With levels 0
        // and 3 the question names the item as "+3 " and its name.
        const int level = equip->refineLevel != 0 ? equip->refineLevel : equip->altPlusLevel;
        if (level > 0)
            name = qv::stringFormat("+{0%d} {1%s}", level, name);
    }
    const int quality = display_ ? display_->quality : detail_ ? detail_->quality : 0;
    const std::string color = "color=\"" + description::qualityColorText(quality) + "\"";
    std::string question = text(kReallyDiscard, countText, color, name);
    if (ThirdSdkMgr::isKoreaVersion())
        question = count < 1 ? text(kReallyDiscardOneKorean, color, name)
                             : text(kReallyDiscardSomeKorean, color, name, countText);
    // The count travels as the box's data and reaches doDiscard() through the "discard" command. A
    // count of 0 becomes 1 here, because doDiscard() turns down anything below 1.
    askTied(question, "discard", "back", std::max(count, 1));
}

void ItemDetail::doDiscard(int32_t count) {
    if (!display_ || count < 1)
        return;
    // Capped before the cast, since 65536 would otherwise wrap to 0.
    const auto amount = uint16_t(std::min<int32_t>(count, UINT16_MAX));
    waiting_ = true;
    // The warehouse is tested first, so an item lying there is discarded through its keeper
    // whatever isFormFashionPack_ says.
    if (context_ == ItemContext::Warehouse) {
        SendHandler::depotItemDiscard(npcId_, display_->slot, display_->unitId, int16_t(amount));
    } else if (isFormFashionPack_) {
        FashionPacksackPropDiscardRequest request;
        request.setDiscardInfo(uint16_t(display_->slot), display_->unitId, amount);
        SendHandler::sendMessage(request);
    } else {
        PacksackPropDiscardRequest request;
        request.setDiscardInfo(uint16_t(display_->slot), display_->unitId, amount);
        SendHandler::sendMessage(request);
    }
    showNetWait();
}

// An item that changes gender or name takes its own path before the plain use: the first asks a
// question, the second opens the rename screen. Only what is left is sent at once.
void ItemDetail::use() {
    const uint32_t flags = displayFlags();
    if (UtilExt::canModifySex(flags)) {
        const UserData* user = MainController::userData.get();
        // Gender 0 shows the second text of the pair and any other value the first. Missing user
        // data counts as 0.
        const uint8_t gender = user ? user->gender : 0;
        return askTied(text(kChangeGender, text(kFirstGender + (gender != 0 ? 0 : 1))), "modifySex_ok",
                       "back");
    }
    if (UtilExt::canModifyName(flags))
        return openOnTop(ModifyName::node(itemId()));
    doUse(itemId(), playerId(), false);
}

// The first attempt goes out with confirmed false. The "useitemok" command repeats it with
// confirmed true, for the item and target kept in use_.
void ItemDetail::doUse(UnitIdRef item, UnitIdRef target, bool confirmed) {
    ItemUseRequest request;
    request.setUseInfo(item, target, confirmed);
    // The handler is registered before the request is sent, so an early answer cannot be missed.
    // It serves one answer only and is taken off before onUsed() runs, so a new use started from
    // there keeps its own handler.
    replies_.onAnswer(msg::UseItemAnswer, [this](NetPackage& package) {
        replies_.stop(msg::UseItemAnswer);
        onUsed(package);
    });
    waiting_ = true;
    SendHandler::sendMessage(request);
    showNetWait();
}

void ItemDetail::chooseQuickSlot() {
    const UserData* user = MainController::userData.get();
    if (user && user->mapKind == MapKind::SnowBattle)
        return showError(kNoQuickSlotHere);
    // The picker may move shortcuts on the bar instead; that answer ends the pop-up as a set one does.
    openOnTop(FastShow::node(FastShow::kItemDetail));
}

// The slot here is a place on the shortcut bar, not in the bag as in the other requests; the item
// is named by its id alone.
void ItemDetail::doSetFast(uint8_t slot) {
    if (!display_)
        return;
    waiting_ = true;
    showNetWait();
    SendHandler::setItemFast(slot, display_->unitId);
}

// A stack asks how many to move, starting from all of them, while a count of 1 moves at once. With
// nothing on display the count is 0 and npcDepotRequest() ends the matter. Any function other than
// Withdraw is treated as putting in.
void ItemDetail::moveAtWarehouse(ItemFunction function) {
    const uint16_t count = display_ ? display_->count : 0;
    if (count >= 2)
        return askCount(function, count, count);
    if (function == ItemFunction::Withdraw)
        doWithdraw(count);
    else
        doPutin(count);
}

void ItemDetail::doPutin(int32_t count) {
    npcDepotRequest(true, count);
}

void ItemDetail::doWithdraw(int32_t count) {
    npcDepotRequest(false, count);
}

void ItemDetail::npcDepotRequest(bool in, int32_t count) {
    // Only above the warehouse, for its keeper. The remote warehouse of the VIP privileges has no keeper, and
    // is known by its all-zero id.
    const auto* depot = dynamic_cast<const NpcDepot*>(getFather());
    if (!display_ || !depot)
        return closeIfHolder();
    const UnitId keeper = *depot->getNPCId();
    // The request carries a signed 16-bit amount, so 40000 is cut to 32767 instead of turning
    // negative in the cast.
    const auto amount = int16_t(std::clamp<int32_t>(count, 0, INT16_MAX));
    waiting_ = true;
    if (in)
        SendHandler::depotItem(keeper, display_->slot, display_->unitId, amount);
    else
        SendHandler::withdrawItem(keeper, display_->slot, display_->unitId, amount);
    showNetWait();
}

MailMenuUI* ItemDetail::mailBeneath() const {
    // Only the mail that opened this pop-up takes or gives back its item.
    return dynamic_cast<MailMenuUI*>(getFather());
}

void ItemDetail::attachToMail() {
    MailMenuUI* mail = mailBeneath();
    if (!mail || !display_)
        return closeIfHolder();
    // The number on offer comes from the mail being written, not from the displayed stack. Without
    // a mail input it is 0, and addToMail() is still called so that the mail itself accepts or
    // refuses.
    const MailInputUI* compose = mail->getMailInputUI();
    const int32_t count = compose ? compose->getItemNum(display_->slot) : 0;
    if (count > 1)
        return askCount(ItemFunction::AttachToMail, count, std::nullopt);
    addToMail(count);
}

void ItemDetail::addToMail(int32_t count) {
    // The mail is looked up afresh because this can run after the keypad, when the pointer found
    // by attachToMail() is long out of scope.
    MailMenuUI* mail = mailBeneath();
    if (!mail)
        return closeIfHolder();
    const bool added = mail->addItem(display_.get(), count);
    // A holder of a dropped stack is never seen: refused after its count, it ends too, or it would be left
    // lying unseen over the mail.
    if (added || !isPopUp_)
        setClosedEvent();
    if (!added)
        engine::log("item detail: %d of the item were not attached", count);
}

void ItemDetail::removeFromMail() {
    MailMenuUI* mail = mailBeneath();
    if (!mail)
        return closeIfHolder();
    // As when attaching, a refusal leaves a visible pop-up open, while an unseen holder is closed
    // either way.
    if (mail->delItem(display_.get()) || !isPopUp_)
        setClosedEvent();
}

void ItemDetail::pick() {
    // The picker that opened this pop-up, and no other.
    auto* picker = dynamic_cast<SelectItem*>(getFather());
    if (!display_ || !picker)
        return closeIfHolder();
    // The picker lists the item under its own markup of the name.
    std::string name = display_->name;
    // The level is chosen as in discardFrame(), but put in front of the name as markup with a
    // colour of its own. Levels 0 and 4 give a coloured +4 before the name.
    if (const EQUIP_DETAIL* equip = equipment()) {
        const int level = equip->refineLevel != 0 ? equip->refineLevel : equip->altPlusLevel;
        if (level > 0)
            name = qv::stringFormat("<f color=\"ff63ff02\">+{0%d}<p/></f><f>{1%s}</f>", level, name);
    }
    // Added after the level, so that the note ends up behind the whole name, level included.
    if (detail_ && UtilExt::canRefiningRepair(detail_->detailFlags))
        name = qv::stringFormat("{0%s}<f color=\"ffff0000\">({1%s})</f>", name, text(kRepairNote));
    picker->addItem(display_->unitId, name, int(qualityColor(display_->quality)), !isBag_);
    setClosed();
}

void ItemDetail::askForIntimacy() {
    // Both records are needed: the flags that allow the question come from the display, the
    // template id sent comes from the detail.
    if (!detail_ || !UtilExt::canIntimacy(displayFlags()))
        return;
    // The answer is expected before the request leaves, so it finds its handler however soon it
    // comes.
    expect(msg::IntimacyReply, {this, &ItemDetail::onIntimacy});
    SendHandler::sendMessage(IntimacyRequest(detail_->templateId));
}

// The order of the tests decides the wording. The Korean version always asks, with one text.
// Elsewhere quality above 2 asks, and a refined piece gets the refined text even if it also has
// holes. A piece of quality 2 or less asks only when it has holes, and otherwise is sent straight
// away.
void ItemDetail::decompose() {
    const EQUIP_DETAIL* equip = equipment();
    const uint8_t quality = display_ ? display_->quality : 0;
    if (ThirdSdkMgr::isKoreaVersion())
        return askTied(text(kDecomposeKorean), "decompose", "back");
    if (quality > kFineQuality)
        return askTied(text(equip && equip->refineLevel != 0 ? kDecomposeRefined : kDecomposeFine),
                       "decompose", "back");
    if (equip && !equip->holes.empty())
        return askTied(text(kDecomposeSocketed), "decompose", "back");
    sendDecompose();
}

void ItemDetail::sendDecompose() {
    // No sound controller just means no sound; the request is sent all the same. The effect starts
    // before the server has answered.
    if (SoundController* sound = SoundController::getInstance(false))
        sound->playOggEffect("decompose");
    showNetWait();
    SendHandler::equipDecompose(itemId());
}

void ItemDetail::getInDungeon() {
    UserData* user = MainController::userData.get();
    // A level of 0 means no requirement. With 45 required, a player of level 44 is refused and
    // told the 45, and one of level 45 goes on.
    if (best_.undercityLevel != 0 && playerLevel() < best_.undercityLevel)
        return showError(text(kDungeonLevel, int(best_.undercityLevel)));
    if (user && user->isInFB())
        return showError(kInDungeon);
    // The two marks on the user are set before the dungeon screen is created, so they can already
    // be read while it is being built. Without user data the screen opens without them.
    if (user) {
        user->setIsGetEquip(true);
        user->setUnderCityIndex(int32_t(best_.undercityIndex));
    }
    openScreen(UndercityUI::node(char(best_.undercityId)));
}

// Opens the linked item over this pop-up, which is hidden and not closed. Only "ttspitem" marks
// the new pop-up as reached from a link.
void ItemDetail::followLink(intptr_t templateId, bool fromLink) {
    parseDetail_ = false;
    ItemDetail* linked = ceNode(uint32_t(templateId));
    if (linked && fromLink)
        linked->fromLink_ = true;
    openOverHidden(linked);
}

void ItemDetail::showRecipeItem(const std::string& command, intptr_t index) {
    const COMPOSE_MATERIAL* composed = recipe();
    if (!composed)
        return;
    ItemDetail* shown = nullptr;
    if (command == "cmtarget") {
        shown = ceNode(composed->recipeValue);
    } else if (command == "cmneed" && composed->main) {
        // For best equipment, when the recipe lists nothing owned, the main material opens through
        // besetEquipFromComp() instead of as a plain item.
        shown = context_ == ItemContext::BestEquipment && composed->owned.empty()
                    ? besetEquipFromComp(composed->main->templateId)
                    : ceNode(composed->main->templateId);
    } else if (command == "cmneedm" && index >= 0 && size_t(index) < composed->materials.size()) {
        shown = ceNode(composed->materials[size_t(index)].templateId);
    }
    // A command that found no item leaves this null, and openOverHidden() then hides and opens
    // nothing.
    openOverHidden(shown);
}

} // namespace quivane
