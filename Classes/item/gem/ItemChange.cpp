/*
 * Runs the gem transformation screen: it asks the server for the options on one gem, lets the
 * player choose one and a count, and sends the change. An answer enters through onInfo, which
 * stores the reply, opens the page and draws it. A new choice or count comes in through updateUI,
 * which calls showUI for the source, second material and cost, then showMaterial for the chosen
 * option. A finished change returns through onChanged, which asks for the options again, so that
 * the counts shown next come from the server.
 */
#include "Classes/item/gem/ItemChange.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/forge.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr TextId kChooseFirst{TextFile::Menu, 1112};
constexpr TextId kNotEnough{TextFile::Menu, 1114};
constexpr TextId kNoOptions{TextFile::Menu, 1115};
constexpr char kLayoutFile[] = "hecheng/ui_bianhuan.gui.xml";
constexpr char kPlusFile[] = "uieffect/chongwu/jiahao/jia.xml";
constexpr char kPlusSprite[] = "gif";
/// The plus stands this far in from the top right corner of the empty option slot.
constexpr float kPlusInset = 15;

Rgb shortColor(bool short_) {
    return short_ ? rgb::kRed : rgb::kWhite;
}

} // namespace

// The handlers are in place before init() sends the first question, so the answer finds them.
ItemChange::ItemChange(PropItemDisplay* item) : GemTradeOf(item, kChooseFirst) {
    replies_.onAnswer(msg::GemChangeInfoReply, {this, &ItemChange::onInfo});
    replies_.onAnswer(msg::GemChangeReply, {this, &ItemChange::onChanged});
}

// Called by askOffers, which puts up the net wait first; the wait belongs there and not here.
void ItemChange::requestOffers(uint32_t gemTemplateId) {
    SendHandler::gemChangeInfo(gemTemplateId);
}

// Runs after each accepted reply, but openPage is true just once, so the taps are wired a single
// time. It must follow takeReply: the handlers below use response_ without a check.
void ItemChange::createUI() {
    if (!openPage(kLayoutFile))
        return;
    layout_.onTap("baoshi3", {this, &ItemChange::openPicker});
    layout_.onTap("hc", {this, &ItemChange::change});
    layout_.onTap("baoshi2", {this, &ItemChange::openDetail});
    layout_.onTap("baoshi4", {this, &ItemChange::openDetail});
    // The product slot is empty until an option is chosen, so a tap on it then has no item to
    // describe.
    layout_.onTap("baoshi1", [this](LayoutView::Component& slot) {
        if (selected_ != -1)
            openDetail(slot);
    });
    showMonthCard();
}

void ItemChange::showMonthCard() {
    layout_.setVisible("yueka", card_.monthCard);
    layout_.setVisible("times", card_.monthCard);
    layout_.setNumber("times", card_.cardTimes);
}

// Handles both the first list and the one asked for after a change. The answer for used-up gems is
// taken before closeOnRefusal, so that the screen stays open on its last reply.
void ItemChange::onInfo(NetPackage& package) {
    if (package.getResult() == kNoGemsLeft) {
        if (!response_)
            return;
        response_->source->count = 0;
        PropItemDisplay& extra = *response_->extra;
        // What the last change used is worked out here, as this answer brings no counts. It must
        // come before startOver, which puts count_ back to 1. With 2 a change and a count of 5, 10
        // go, and 12 owned become 2. An amount above what is owned is not taken off, as the
        // unsigned count would wrap.
        const auto used = uint16_t(response_->extraPerChange * uint32_t(count_));
        if (extra.count >= used)
            extra.count = uint16_t(extra.count - used);
        startOver();
        return showUI();
    }
    if (closeOnRefusal(package))
        return;
    auto reply = engine::makeRef<GemChangeInfoResponse>();
    reply->read(package);
    // The read order is that of the package: the reply, the card's flag and times, then its later
    // rate. Everything goes into locals, so a cut-off answer leaves the old reply and card in use.
    // A stored reply thus has a source and a second material, which the other methods rely on.
    MonthCardRate card;
    card.readStanding(package);
    card.rateAfter = package.popU32();
    if (package.truncated() || !reply->source || !reply->extra)
        return;
    // This also clears the selection, so the showUI below empties the option and product slots of
    // the previous list.
    takeReply(std::move(reply));
    card_ = card;
    // The badge is set when the page first opens and after each change; a later list leaves it.
    createUI();
    showUI();
}

void ItemChange::onChanged(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    celebrate(EffectCartoon::kAwakened);
    // The copy keeps rateAfter, which this answer does not carry, and a cut-off answer leaves
    // card_ as it was.
    MonthCardRate card = card_;
    card.readStanding(package);
    if (!package.truncated()) {
        card_ = card;
        showMonthCard();
    }
    if (response_)
        askOffers(response_->source->templateId);
}

// Draws what does not depend on the option, and the empty option and product slots while none is
// chosen. Without a page, as when it failed to open, it does nothing.
void ItemChange::showUI() {
    if (!response_ || !layout_.surface())
        return;
    const PropItemDisplay& source = *response_->source;
    showGemSlot(layout_, "baoshi2", source.iconId, uint16_t(count_), source.quality, source.templateId);
    layout_.setText("bsxy2", source.name);
    layout_.setText("bssy2", qv::stringFormat("{0%d}/{1%d}", int(source.count), count_),
                    shortColor(count_ > source.count));

    const PropItemDisplay& extra = *response_->extra;
    // This is the amount at the month card's rate, for display; getMaxNum and change reckon with
    // the plain extraPerChange.
    const uint16_t extraNeeded = secondMaterialNeeded(response_->extraPerChange, uint32_t(count_), card_);
    showGemSlot(layout_, "baoshi4", extra.iconId, extraNeeded, extra.quality, extra.templateId);
    layout_.setText("bsxy4", extra.name);
    layout_.setText("bssy4", qv::stringFormat("{0%d}/{1%d}", int(extra.count), int(extraNeeded)),
                    shortColor(extraNeeded > extra.count));

    layout_.setNumber("shuru", count_);
    // At 200 a change and a count of 3 the cost is 600, shown in red to a player with 599.
    const uint32_t cost = response_->moneyPerChange * uint32_t(count_);
    layout_.setNumber("feiyong1", cost, shortColor(cost > uint32_t(userData().getMoney())));

    // With an option chosen these slots belong to showMaterial, which updateUI calls next.
    if (selected_ != -1)
        return;
    layout_.empty("baoshi3");
    if (auto* slot = layout_.get("baoshi3")) {
        if (ui::SimpleAnimat* plus = loopingAnimation(kPlusFile, kPlusSprite)) {
            plus->setPosition(slot->getContentSize().width - kPlusInset, kPlusInset);
            slot->addChild(plus);
        }
    }
    layout_.hide("bsxy3", "bssy3", "bsxy1", "bssy1");
    layout_.empty("baoshi1");
    layout_.show("wenhao");
}

// Fills the option and product slots for the current count. The picker is closed here, once the
// choice has reached the screen; a mere change of count passes through as well and finds no picker
// to close.
void ItemChange::showMaterial() {
    const GemChangeOption* option = chosen();
    if (!option)
        return;
    closePicker();
    const PropItemDisplay& required = *option->required;
    showGemSlot(layout_, "baoshi3", required.iconId, uint16_t(count_), required.quality, required.templateId);
    layout_.show("bsxy3", "bssy3");
    layout_.setText("bsxy3", required.name);
    layout_.setText("bssy3", qv::stringFormat("{0%d}/{1%d}", int(required.count), count_),
                    shortColor(count_ > required.count));

    const PropItemDisplay& product = *option->product;
    layout_.hide("wenhao");
    showGemSlot(layout_, "baoshi1", product.iconId, uint16_t(count_), product.quality, product.templateId);
    layout_.show("bsxy1", "bssy1");
    layout_.setText("bsxy1", product.name);
    layout_.setText("bssy1", qv::stringFormat("X {0%d}", count_));
}

// The smallest of what the source gems, the chosen option's items and the second material allow.
// With 9 sources, 7 required items and 10 of a second material at 2 a change, it is min(9, 7, 5) =
// 5. Before a choice the required item sets no limit, and a result of 0 is raised to 1.
int ItemChange::getMaxNum() const {
    if (!response_)
        return 1;
    const int sources = response_->source->count;
    const GemChangeOption* option = chosen();
    int most = std::min(sources, option ? int(option->required->count) : sources);
    if (!response_->extraWaived) {
        // A rate of 0 is divided as 1, which avoids a division by zero.
        const uint32_t perChange = response_->extraPerChange == 0 ? 1 : response_->extraPerChange;
        most = std::min<int64_t>(most, response_->extra->count / perChange);
    }
    return most > 0 ? most : 1;
}

// Reached by a tap wired in createUI, thus after a reply was stored. The two checks keep an empty
// picker from opening.
void ItemChange::openPicker() {
    if (response_->source->count == 0)
        return showError(kNotEnough);
    if (response_->options.empty())
        return showError(kNoOptions);
    openScreen(ItemGemSelect::node(response_));
}

void ItemChange::change() {
    const GemChangeOption* option = chosen();
    if (!option)
        return showError(kChooseFirst);
    // The server checks the rest; here only the second material, without the month card's rate.
    const uint32_t extraNeeded = uint32_t(count_) * response_->extraPerChange;
    if (!response_->extraWaived && response_->extra->count < extraNeeded)
        return showError(kNotEnough);
    // A gem without a template id cannot be named to the server. The test stands before
    // showNetWait, so that no wait starts without a request.
    const uint32_t source = response_->source->templateId;
    const uint32_t required = option->required->templateId;
    if (source == 0 || required == 0)
        return;
    showNetWait();
    SendHandler::gemChange(source, required, uint32_t(count_));
}

// The slot's tag is read as the template id of the item it shows.
void ItemChange::openDetail(LayoutView::Component& slot) {
    openScreenAbove(*this, ItemDetail::vipNode(uint32_t(slot.getTag())));
}

size_t ItemGemSelect::cellCount() const {
    return reply_->options.size();
}

void ItemGemSelect::fillCell(ItemShow& cell, size_t index) const {
    cell.updateItem(reply_->options[index].required.get());
}

// The index is the option's place in the reply that the cells are drawn from, so the pop-up's
// choice and the cell mean the same option.
MenuController* ItemGemSelect::choice(size_t index) const {
    ItemDetail* popUp = ItemDetail::gemChangeNode(reply_->options[index].required, ItemContext::GemChoice);
    if (popUp)
        popUp->setSelectIndex(int32_t(index));
    return popUp;
}

} // namespace quivane
