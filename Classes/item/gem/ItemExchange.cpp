/*
 * Runs the gem exchange screen, where gems of one kind are traded for as many of a chosen target,
 * against a fee. onInfo stores the server's targets, opens the page and draws it; the picker
 * offers the targets, and updateUI redraws after a choice or a new count. exchange sends the
 * trade, and onExchanged asks for the targets again, which leads back to onInfo. The largest count
 * depends on the owned source gems alone, as no second material is involved.
 */
#include "Classes/item/gem/ItemExchange.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/forge.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr TextId kNoTargets{TextFile::Menu, 1121};
constexpr TextId kNoSource{TextFile::Menu, 1122};
constexpr TextId kChooseFirst{TextFile::Menu, 1123};
constexpr char kLayoutFile[] = "hecheng/ui_duihuan.gui.xml";

} // namespace

// Both handlers are set before init() asks for the targets.
ItemExchange::ItemExchange(PropItemDisplay* item) : GemTradeOf(item, kChooseFirst) {
    replies_.onAnswer(msg::GemExchangeInfoReply, {this, &ItemExchange::onInfo});
    replies_.onAnswer(msg::GemExchangeReply, {this, &ItemExchange::onExchanged});
}

void ItemExchange::requestOffers(uint32_t gemTemplateId) {
    SendHandler::gemExchangeInfo(gemTemplateId);
}

// Wires the taps the first time the page opens; later replies find it open and return at once. On
// this page the first slot is the source and the second the target, which opens the picker.
void ItemExchange::createUI() {
    if (!openPage(kLayoutFile))
        return;
    layout_.onTap("baoshi2", {this, &ItemExchange::openPicker});
    layout_.onTap("hc", {this, &ItemExchange::exchange});
    layout_.onTap("baoshi1", [this](LayoutView::Component& slot) {
        openScreenAbove(*this, ItemDetail::vipNode(uint32_t(slot.getTag())));
    });
}

// Takes the first list and the one after each trade. The answer for used-up gems comes before the
// refusal check, which would close the screen.
void ItemExchange::onInfo(NetPackage& package) {
    if (package.getResult() == kNoGemsLeft) {
        if (!response_)
            return;
        // The old reply stays, with none owned. startOver then drops the target and sets the count
        // to 1, so showUI draws 0/1 in red and an empty target slot.
        response_->source.owned = 0;
        startOver();
        return showUI();
    }
    if (closeOnRefusal(package))
        return;
    auto reply = engine::makeRef<GemExchangeInfoResponse>();
    reply->read(package);
    // A cut-off answer is dropped before takeReply, so the reply, selection and picker in use stay
    // as they are.
    if (package.truncated())
        return;
    takeReply(std::move(reply));
    createUI();
    showUI();
}

void ItemExchange::onExchanged(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    celebrate(EffectCartoon::kExchanged);
    // The reply's counts date from before the trade; the new question brings fresh ones or the
    // answer that none are left.
    if (response_)
        askOffers(response_->source.templateId);
}

void ItemExchange::showUI() {
    if (!response_ || !layout_.surface())
        return;
    const GemExchangeEntry& source = response_->source;
    // The source slot shows how many are owned; the chosen count stands in the text beside it and
    // in the target slot.
    showGemSlot(layout_, "baoshi1", source.icon, source.owned, source.quality, source.templateId);
    layout_.setText("bsxy1", source.name);
    layout_.setText("bssy1", qv::stringFormat("{0%d}/{1%d}", int(source.owned), count_),
                    source.owned == 0 ? rgb::kRed : rgb::kWhite);
    layout_.setNumber("shuru", count_);
    layout_.setNumber("feiyong1", response_->feePerExchange * uint32_t(count_));

    // With a target chosen its slot is left to showMaterial, which updateUI calls after this.
    if (selected_ != -1)
        return;
    layout_.show("wenhao");
    layout_.hide("bsxy2", "bssy2");
    layout_.empty("baoshi2");
}

// Draws the chosen target and closes the picker it came from. One source gem gives one target, so
// the count goes straight into the slot and the text.
void ItemExchange::showMaterial() {
    const GemExchangeEntry* target = chosen();
    if (!target)
        return;
    closePicker();
    layout_.hide("wenhao");
    showGemSlot(layout_, "baoshi2", target->icon, uint16_t(count_), target->quality, target->templateId);
    layout_.show("bsxy2", "bssy2");
    layout_.setText("bsxy2", target->name);
    layout_.setText("bssy2", qv::stringFormat("X {0%d}", count_));
}

// Owning 7 gems gives 7; owning none, or having no reply yet, gives 1, the least count the screen
// works with.
int ItemExchange::getMaxNum() const {
    const int owned = response_ ? response_->source.owned : 0;
    return owned > 0 ? owned : 1;
}

// The page, and with it this tap, exists only once a reply is stored, so response_ is used without
// a check.
void ItemExchange::openPicker() {
    if (response_->source.owned == 0)
        return showError(kNoSource);
    if (response_->targets.empty())
        return showError(kNoTargets);
    openScreen(ItemExchangeGemSelect::node(response_));
}

void ItemExchange::exchange() {
    const GemExchangeEntry* target = chosen();
    if (!target)
        return showError(kChooseFirst);
    // Both gems need a template id to be named to the server; without one, neither wait nor
    // request starts.
    if (response_->source.templateId == 0 || target->templateId == 0)
        return;
    showNetWait();
    SendHandler::gemExchange(response_->source.templateId, target->templateId, uint32_t(count_));
}

size_t ItemExchangeGemSelect::cellCount() const {
    return reply_->targets.size();
}

// The number in the cell is how many of the target the player already owns.
void ItemExchangeGemSelect::fillCell(ItemShow& cell, size_t index) const {
    const GemExchangeEntry& target = reply_->targets[index];
    cell.updateItem(int16_t(target.icon), int16_t(target.owned), int8_t(target.quality), 0);
}

// The target's detailKind goes along with its id to get the description, and its index in the
// reply marks which target the pop-up stands for.
MenuController* ItemExchangeGemSelect::choice(size_t index) const {
    const GemExchangeEntry& target = reply_->targets[index];
    ItemDetail* popUp =
        ItemDetail::gemExchangeNode(target.templateId, target.detailKind, ItemContext::GemChoice);
    if (popUp)
        popUp->setSelectIndex(int32_t(index));
    return popUp;
}

} // namespace quivane
