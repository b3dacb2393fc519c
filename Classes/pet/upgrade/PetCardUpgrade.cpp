/*
 * Carries a card through choosing, preview and upgrade. setMasterPetCard() and
 * setSupplementPetCard() store the cards and ask the server for a preview once there is something
 * to count; onPreview() writes the gains into the text lines and brings up the upgrade button.
 * upgrade() sends the ids at once, or first opens a box whose answer arrives in itemAction().
 * onUpgraded() takes over the returned card, drops the feed cards and goes back to
 * setMasterPetCard(), so the page is ready for another round. masterCard_ and feedCards_ can
 * change while a request is out, so the handlers look at them again.
 */
#include "Classes/pet/upgrade/PetCardUpgrade.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pet/PetCardCell.h"
#include "Classes/pet/PetCardInfo.h"
#include "Classes/pet/PetCardTrainingMessages.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/pet/select/PetCardPlusMark.h"
#include "Classes/pet/select/PetCardSelect.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <utility>

namespace quivane {
namespace {

constexpr TextId kRareFeedAsks{TextFile::UtilExt, 223};
constexpr TextId kNoMainCard{TextFile::UtilExt, 227};
constexpr TextId kAtHighestLevel{TextFile::UtilExt, 230};

/// Labels made in code in the level and range lines.
constexpr int kMadeTag = 200;
constexpr float kFontSize = 16;
constexpr int kOutline = 8;
constexpr char kLevelUpFile[] = "uieffect/chongwu/lvup1.zip/output/leup.xml";
constexpr char kLevelUpSprite[] = "lvup";
constexpr char kUpgradeSound[] = "bsxq";
/// What the buttons of the box that a rare feed card opens report.
constexpr char kConfirmAction[] = "upgrade";
constexpr char kCancelAction[] = "cancle";

// Slots count from 0 in code and from 1 in the layout: index 0 is bt1, index 5 is bt6.
std::string slotName(size_t index) {
    return numbered("bt", int(index + 1));
}

engine::LabelTTF* makeLabel(const std::string& text, Rgb color) {
    return engine::LabelTTF::labelWithStringCBG(text, kPetCardLabelFont, kFontSize, kOutline, color,
                                                rgb::kBlack);
}

/// The first of a run of labels, flipped into the layout component `holder` in place of the last run.
engine::LabelTTF* startRun(Layout::Component* holder, const std::string& text) {
    if (!holder)
        return nullptr;
    // Later labels of a run hang inside the first one, so removing the first by its tag takes the
    // whole old run away.
    holder->removeChildByTag(kMadeTag);
    engine::LabelTTF* first = upright(makeLabel(text, rgb::kWhite));
    first->setAnchorPoint({0, 1});
    first->setPosition({0, 0});
    first->setTag(kMadeTag);
    holder->addChild(first);
    return first;
}

/// The next label of a run, just after `before` and inside it, so that it needs no flip of its own.
engine::LabelTTF* continueRun(engine::LabelTTF* before, const std::string& text, Rgb color) {
    // A null start passes down the chain, so a layout without the holder skips the whole run.
    if (!before)
        return nullptr;
    engine::LabelTTF* next = makeLabel(text, color);
    next->setAnchorPoint({0, 0});
    next->setPosition({before->getContentSize().width, 0});
    before->addChild(next);
    return next;
}

std::string gain(const char* format, uint32_t amount) {
    return amount ? qv::stringFormat(format, int64_t(amount)) : std::string();
}

} // namespace

PetCardUpgrade* PetCardUpgrade::create(PetCardInfoBase* card) {
    return createPage(card, &PetCardUI::upgradeScreen);
}

PetCardUpgrade::PetCardUpgrade() {
    // Once marked closed, the page takes no touch at all.
    layout_.onTapFirst([this](Layout::Component&) { return getClosed(); });
    for (const char* name : {"cwno", "cw", "1"})
        layout_.onTap(name, [this] { askDetail(kDetailOfCardScreen); });
    for (size_t index = 0; index < kFeedSlots; ++index)
        layout_.onTap(slotName(index), {this, &PetCardUpgrade::touchFeedSlot});
    layout_.onTap("b3", {this, &PetCardUpgrade::upgrade});
}

PetCardUpgrade::~PetCardUpgrade() {
    // The box reports to this page as its listener, so it has to go before the page does.
    if (PopUpNode* holder = PopUpNode::getInstance())
        holder->closeByActionListener(this);
    askCollectionDetail();
    leaveCollection(&PetCardUI::upgradeScreen);
}

bool PetCardUpgrade::init() {
    replies_.on(msg::PetCardUpPreviewReply, {this, &PetCardUpgrade::onPreview});
    replies_.on(msg::PetCardUpConfirmReply, {this, &PetCardUpgrade::onUpgraded});
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.hide("b3", "cw", "ms", "ms1");
    return true;
}

uint32_t PetCardUpgrade::feedExperience(const PetCardInfoUpgrade& card, uint16_t bonusPercent) {
    // The product comes before the division: 250 at 15 percent gives 250 + 3750 / 100 = 287, while
    // 15 / 100 taken first would be 0.
    return card.materialExp + card.materialExp * bonusPercent / 100;
}

std::vector<PetCardInfoBase*> PetCardUpgrade::getSupplementPetCard() {
    return cardPointers(feedCards_);
}

void PetCardUpgrade::setMasterPetCard(PetCardInfoBase* card) {
    setVisible(true);
    // Clearing the main card leaves feedCards_ as they are; the next main card is then previewed
    // with them.
    if (!card) {
        masterCard_.reset();
        layout_.hide("cw", "ms", "ms1");
        layout_.show("cwno");
        layout_.setText("m", "");
        layout_.setText("m1", "");
        return;
    }
    // The page works on its own copy. onUpgraded() passes the page's own card back in, which needs
    // only the redrawing.
    if (card != masterCard_.get())
        masterCard_ = std::make_unique<PetCardInfoBase>(*card);
    showCard();
    if (!feedCards_.empty()) {
        uint32_t exp = 0;
        for (size_t index = 0; index < std::min(feedCards_.size(), kFeedSlots); ++index)
            exp += feedCards_[index]->materialExp;
        sendPreview(exp);
        return;
    }
    // Reached only without feed cards. After an upgrade, this resets the slots of the spent ones.
    for (size_t index = 0; index < kFeedSlots; ++index)
        showPlus(slotName(index));
}

void PetCardUpgrade::showCard() {
    const PetCardInfoBase& card = *masterCard_;
    layout_.hide("cwno");
    layout_.show("cw", "ms", "ms1");
    layout_.setText("tx1", card.name, qualityColor(card.getQualityColor()));
    layout_.setText("xl1", card.seriesText, qualityColor(card.seriesColour));
    // The runs that onPreview() added are labels of their own beside the layout's text; left here,
    // old gains would lie over the new text.
    for (const char* line : {"tx2", "m"}) {
        if (Layout::Component* holder = layout_.get(line))
            holder->removeChildByTag(kMadeTag);
    }
    layout_.setText("tx2", qv::stringFormat("Lv.{0%d}/{1%d}", int(card.level), int(card.maxLevel)));
    layout_.setText("m", qv::stringFormat("{0%d}-{1%d}", int64_t(card.rangeLow), int64_t(card.rangeHigh)));
    layout_.setText("m1", card.infoText);
    layout_.empty("11");
    if (Layout::Component* icon = layout_.get("11"))
        layout_.fill("11", petCardIconCell(card, icon->getContentSize()));
}

void PetCardUpgrade::setSupplementPetCard(const std::vector<PetCardInfoBase*>& cards) {
    // The picker lists feed cards only, so each of its cards is one.
    fillSlots(cards, kFeedSlots, slotName, feedCards_, petCardIconCell);
    // Also asked with an empty choice: the total is then 0, and onPreview() swaps b3 for b4.
    if (masterCard_)
        sendPreview(feedTotal(masterCard_->bonusPercent));
}

// Each card is rounded down by itself: two of 35 at 10 percent give 38 + 38 = 76, not the 77 that
// rounding their sum would give.
uint32_t PetCardUpgrade::feedTotal(uint16_t bonusPercent) const {
    uint32_t exp = 0;
    for (const auto& feed : feedCards_)
        exp += feedExperience(*feed, bonusPercent);
    return exp;
}

// Needs a main card, which both callers have made sure of. The server gets only the sum, not the
// cards behind it.
void PetCardUpgrade::sendPreview(uint32_t exp) {
    SendHandler::sendMessage(PetCardUpPRequest(masterCard_->id, exp));
    showNetWait();
}

void PetCardUpgrade::touchFeedSlot() {
    if (!mayOpenPicker(kNoMainCard))
        return;
    if (masterCard_->level == masterCard_->maxLevel)
        return showError(text(kAtHighestLevel));
    openScreenAbove(*this, PetCardSelect::create(this, PetCardSelect::kUpgradeFeed, int(kFeedSlots)));
}

void PetCardUpgrade::upgrade() {
    if (getClosed() || !masterCard_ || feedCards_.empty())
        return;
    // One such card is enough, and both ends count: qualities 3 and 14 ask first, while 2 and 15
    // go straight to sendUpgrade().
    const bool rare = std::ranges::any_of(
        feedCards_, [](const auto& card) { return card->quality >= kRareFrom && card->quality <= kRareTo; });
    if (!rare)
        return sendUpgrade();
    PopUpNode* holder = popUpHolder();
    // The id is noted only if the box really opened, and as an id because masterCard_ may hold
    // another card by the time of the answer.
    if (holder && holder->createPopUpUI(kConfirmAction, kCancelAction, text(kRareFeedAsks), this, 0,
                                        PopUpEvent::OneAtATime, 0, 0, false, rgb::kWhite, false))
        confirmingCard_ = masterCard_->id;
}

void PetCardUpgrade::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    // The answer comes later: an upgrade done meanwhile has spent the feed cards that the box asked about,
    // and another card chosen meanwhile is not the one it asked about; then it feeds nothing.
    const uint64_t asked = std::exchange(confirmingCard_, 0);
    // Any answer, a cancel too, has already used up confirmingCard_, so one box starts at most one
    // upgrade.
    if (!event || event->name() != kConfirmAction)
        return;
    if (masterCard_ && masterCard_->id == asked && !feedCards_.empty())
        sendUpgrade();
}

void PetCardUpgrade::sendUpgrade() {
    if (!masterCard_)
        return;
    // The feed cards stay chosen until onUpgraded() accepts the result, so a refusal does not lose
    // the choice.
    SendHandler::sendMessage(PetCardUpCRequest(masterCard_->id, cardIds(feedCards_)));
    showNetWait();
}

void PetCardUpgrade::onPreview(NetPackage& package) {
    closeNetWait();
    if (package.getResult() != 0)
        return showRefusal(package);
    PetCardUpPResponse preview;
    preview.read(package);
    // Checked before anything is drawn, so a reply cut short changes no line, and a main card
    // cleared meanwhile is not read.
    if (package.truncated() || !masterCard_)
        return;
    const PetCardInfoBase& card = *masterCard_;

    // The plain text of showCard() makes way for a run. Level 12 of 50 with 3 gained reads
    // Lv.12+3/50, the +3 in green; with nothing gained, Lv.12/50.
    layout_.setText("tx2", "");
    engine::LabelTTF* level = startRun(layout_.get("tx2"), qv::stringFormat("Lv.{0%d}", int(card.level)));
    level = continueRun(level, gain("+{0%d}", preview.levelsGained), rgb::kGreen);
    continueRun(level, qv::stringFormat("/{0%d}", int(card.maxLevel)), rgb::kWhite);

    layout_.setText("m", "");
    // A range of 100 to 200 with gains of 5 and 0 reads 100(+5)-200.
    engine::LabelTTF* range = startRun(layout_.get("m"), std::to_string(card.rangeLow));
    range = continueRun(range, gain("(+{0%d})", preview.rangeLowGain), rgb::kGreen);
    range = continueRun(range, qv::stringFormat("-{0%d}", int64_t(card.rangeHigh)), rgb::kWhite);
    continueRun(range, gain("(+{0%d})", preview.rangeHighGain), rgb::kGreen);

    uint64_t cost = 0;
    for (const auto& feed : feedCards_)
        cost += feed->materialCost;
    layout_.show("xhjb", "hdjy", "mjjy");
    layout_.setNumber("xhjb1", int64_t(cost));
    layout_.setNumber("hdjy1", feedTotal(card.bonusPercent));
    layout_.setNumber("mjjy1", preview.fourthFigure);
    // Exactly one of the two is switched on, by the feed cards chosen now, not those of the
    // request.
    layout_.setVisible("b3", !feedCards_.empty());
    layout_.setVisible("b4", feedCards_.empty());
}

void PetCardUpgrade::onUpgraded(NetPackage& package) {
    closeNetWait();
    if (package.getResult() != 0)
        return showRefusal(package);
    PetCardUpCResponse reply;
    reply.read(package);
    if (package.truncated() || !masterCard_)
        return;
    // The reply is the card that was upgraded: another main card chosen while it was on its way stays as it
    // is, though the feed cards are spent all the same.
    const bool sameCard = reply.card->id == masterCard_->id;
    // Compared before resetByPetInfo() overwrites the old level.
    const bool levelChanged = sameCard && masterCard_->level != reply.card->level;
    if (sameCard)
        masterCard_->resetByPetInfo(reply.card.get());
    SendHandler::sendMessage(PetCardListRequest());
    // Must come before setMasterPetCard() below, which would otherwise ask for a preview of cards
    // already spent.
    feedCards_.clear();
    layout_.hide("xhjb", "hdjy", "mjjy");
    for (const char* name : {"xhjb1", "hdjy1", "mjjy1"})
        layout_.setText(name, "");
    layout_.hide("b3");
    layout_.show("b4");
    setMasterPetCard(masterCard_.get());
    SoundController::getInstance(true)->playOggEffect(kUpgradeSound);
    if (levelChanged)
        showLevelUp();
}

void PetCardUpgrade::showLevelUp() {
    ui::UESurfaceNode* surface = layout_.surface();
    engine::Node* root = surface ? surface->getMainRoot() : nullptr;
    if (!root)
        return;
    playLevelUp(*root, root->getContentSize(), kLevelUpFile, kLevelUpSprite);
}

} // namespace quivane
