/*
 * Lets the player pick pet cards for upgrading, skills, evolution or sale from a list that the
 * server sends for the mode. Two things run side by side: rows are built a few per frame, and the
 * reply brings the cards; the list is drawn once both are done. The card lists, the row table and
 * the picks hold plain pointers into the kept reply, so a new reply must replace them too.
 * Main-card modes hand over one card and close; the others gather picks until a button confirms or
 * sells them.
 */
#include "Classes/pet/select/PetCardSelect.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/petcard.h"
#include "Classes/pet/PetCardCell.h"
#include "Classes/pet/PetCardInfo.h"
#include "Classes/pet/PetCardTrainingMessages.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/pet/evolve/PetCardEvolution.h"
#include "Classes/pet/select/PetCardSelectListener.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr TextId kNothingToFeed{TextFile::UtilExt, 228};
constexpr TextId kNothingToEvolveWith{TextFile::UtilExt, 229};
constexpr TextId kPickedEnough{TextFile::Warning, 258};
constexpr TextId kExperienceFull{TextFile::Warning, 259};
constexpr TextId kMaterialsComplete{TextFile::Warning, 260};
constexpr TextId kRareAmongSold{TextFile::Warning, 261};

// The row template and the icon inside it share one name, so the tap handler for the icon hears
// touches on a row as well; touchIcon tells them apart.
constexpr char kTemplate[] = "1";
constexpr char kIcon[] = "1";
constexpr char kTick[] = "button1";
constexpr char kRowToggle[] = "an";
/// Labels made in code in the surface's experience total.
constexpr int kMadeTag = 200;
constexpr float kTotalsFontSize = 16;
constexpr int kOutline = 8;
/// A quality above this asks before the sale.
constexpr uint8_t kCommonQuality = 2;
/// Rows a frame: the frame's own and six more, as `update` counts down from below zero.
constexpr float kExtraRowsStart = -5.0f;

/// The list reply of each mode that asks for one.
std::optional<MessageType> listReplyOf(uint8_t mode) {
    // A mode that is not listed gives no reply type, and sendListRequest then sends nothing.
    switch (mode) {
    case PetCardSelect::kUpgradeMain:
        return msg::PetCardUpMListReply;
    case PetCardSelect::kUpgradeFeed:
        return msg::PetCardUpSListReply;
    case PetCardSelect::kSkillMain:
        return msg::PetCardSkillMListReply;
    case PetCardSelect::kEvolveMain:
        return msg::PetCardEvoMListReply;
    case PetCardSelect::kEvolveMaterial:
        return msg::PetCardEvoSListReply;
    case PetCardSelect::kSale:
        return msg::PetCardSaleListReply;
    default:
        return std::nullopt;
    }
}

// The pointers lead to records that the reply owns one by one, so they stay valid when the reply
// itself is moved. They must be taken before that move.
template <typename Records> std::vector<PetCardInfoBase*> pointersTo(const Records& records) {
    std::vector<PetCardInfoBase*> cards;
    cards.reserve(records.size());
    for (const auto& record : records)
        cards.push_back(record.get());
    return cards;
}

// Compares ids and not addresses, because one card comes as a separate record in each reply. Null
// equals nothing, not even null.
bool sameCard(const PetCardInfoBase* one, const PetCardInfoBase* other) {
    return one && other && one->id == other->id;
}

} // namespace

// An open collection screen learns of the new picker through selectScreen; onExit takes it back.
PetCardSelect* PetCardSelect::create(PetCardSelectListener* listener, uint8_t mode, int selectLimit) {
    PetCardSelect* picker = engine::create<PetCardSelect>(listener, mode, selectLimit);
    PetCardUI* collection = picker ? PetCardUI::getInstance(false) : nullptr;
    if (collection)
        collection->selectScreen = picker;
    return picker;
}

PetCardSelect::PetCardSelect(PetCardSelectListener* listener, uint8_t mode, int selectLimit)
    : listener_(listener), mode_(mode), selectLimit_(selectLimit) {
    // The tick and the wider row toggle lead to the same handler, so either one picks the card.
    layout_.onTap(kIcon, {this, &PetCardSelect::touchIcon});
    layout_.onTap(kTick, {this, &PetCardSelect::touchPick});
    layout_.onTap(kRowToggle, {this, &PetCardSelect::touchPick});
    layout_.onTap("nk", {this, &PetCardSelect::touchLimitArea});
    layout_.onTap("close", [this] {
        // Once close is tapped, the surface takes no further touches.
        if (ui::UESurfaceNode* surface = layout_.surface())
            surface->setforceDisableAllTouch(true);
        setClosedEvent();
    });
    layout_.onTap("b1", [this] {
        // The picks are handed over before closing, as setClosedEvent may close the listener's own
        // screen too.
        if (listener_)
            listener_->setSupplementPetCard(selected_);
        setClosedEvent();
    });
    layout_.onTap("b2", {this, &PetCardSelect::sellPicked});
}

// Empties and hides the rows before the layout is closed, so that no row keeps the icon of a card
// from this picker's reply.
PetCardSelect::~PetCardSelect() {
    clearRows();
    for (auto& row : storeListUI)
        row->setVisible(false);
    selected_.clear();
    layout_.close();
}

// Asks for the list, starts the building of rows and shows the captions and buttons of the mode.
// The picker itself stays hidden until listReady.
bool PetCardSelect::init() {
    dataReady_ = false;
    if (!attachSurface())
        return false;
    sendListRequest();
    layout_.hide("jhwz", "sjwz", "cswz", "b1", "b2");
    layout_.show("b1");
    // Builds just the rows that the store lacks: the first at once, the others frame by frame in
    // update. With enough rows in store no update is scheduled.
    if (storeListUI.size() < capacity()) {
        layout_.hide(kTemplate);
        buildNextRow();
        building_ = true;
        scheduleUpdate();
    }
    switch (mode_) {
    case kUpgradeFeed:
        layout_.show("sjwz", "b1");
        for (const char* name : {"tx3", "tx4", "tx5"})
            layout_.setText(name, "");
        break;
    case kEvolveMaterial:
        layout_.show("jhwz", "b1");
        break;
    case kSale:
        layout_.show("cswz", "b2");
        break;
    default:
        break;
    }
    layout_.hide(kTemplate);
    setVisible(false);
    return true;
}

// The decoded layout is kept in p_editDecode and used again as long as it is there; releaseStore
// drops it.
bool PetCardSelect::attachSurface() {
    if (!p_editDecode)
        p_editDecode = ui::UEEditDecode::getInstance()->createFromFile(kLayout);
    return layout_.adopt(*this, p_editDecode.get(), Presentation::Modal);
}

void PetCardSelect::sendListRequest() {
    const auto reply = listReplyOf(mode_);
    if (!reply)
        return showNetWait();
    switch (mode_) {
    case kUpgradeMain:
        SendHandler::sendMessage(PetCardUpMListRequest());
        break;
    case kUpgradeFeed:
        SendHandler::sendMessage(PetCardUpSListRequest());
        break;
    case kSkillMain:
        SendHandler::sendMessage(PetCardSkillMListRequest());
        break;
    case kEvolveMain:
        SendHandler::sendMessage(PetCardEvoMListRequest());
        break;
    case kEvolveMaterial: {
        // The materials depend on the card to be evolved; without one the request carries id 0.
        const PetCardInfoBase* main = listener_ ? listener_->getMasterPetCard() : nullptr;
        SendHandler::sendMessage(PetCardEvoSListRequest(main ? main->id : 0));
        break;
    }
    // Reached for the sale alone, as modes without a list reply have returned above.
    default:
        SendHandler::sendMessage(PetCardSaleListRequest());
        break;
    }
    replies_.on(*reply, {this, &PetCardSelect::onReply});
    // The sale has a second reply, the confirmation of what was sold.
    if (mode_ == kSale)
        replies_.on(msg::PetCardSaleConfirmReply, {this, &PetCardSelect::onReply});
    showNetWait();
}

// A negative maximum counts as zero before the cast, which would turn it into a huge number of
// rows.
size_t PetCardSelect::capacity() const {
    // The capacity is the server's: the rows made for it stop at the most cards that one of the picker's
    // lists can carry, as those beyond could never show one.
    return std::min(size_t(std::max(PetCardUI::getPetCardMax(), 0)), mostPetCardRecords(kLeastPetCardBlock));
}

// Modes in which one touch chooses the main card and closes the picker, without ticks to gather.
bool PetCardSelect::picksOne() const {
    return mode_ == kUpgradeMain || mode_ == kSkillMain || mode_ == kEvolveMain;
}

void PetCardSelect::onEnter() {
    Screen::onEnter();
    collection_ = PetCardUI::getInstance(false);
}

void PetCardSelect::onExit() {
    // A newer picker may have taken selectScreen in the meantime; its entry must stay.
    if (collection_ && collection_->selectScreen.is(this))
        collection_->selectScreen.reset();
    collection_.reset();
    Screen::onExit();
}

// The listener is closed first if it wants to go along with the picker.
void PetCardSelect::setClosedEvent() {
    if (listener_ && listener_->IsWillClose())
        listener_->closeUI();
    setClosed();
}

// Up to seven rows a frame: this one and six more, counted up from below zero.
void PetCardSelect::update(float dt) {
    // With dt = 0.016 one row is built, then step runs through -5, -4, -3, -2, -1 and 0 with a row
    // each, which makes seven. With dt = 0, as listReady passes it, the loop ends after one row.
    for (float step = dt;; step = step < 0 ? step + 1 : kExtraRowsStart) {
        if (!buildNextRow())
            return;
        if (step == 0)
            return;
    }
}

// Makes one row, or ends the building when there are enough. True means that a row was made and
// the caller may go on; false means that this frame has nothing more to do.
bool PetCardSelect::buildNextRow() {
    if (storeListUI.size() >= capacity()) {
        // Rows are done but the cards have not come: the update stays scheduled and looks again
        // next frame.
        if (!dataReady_)
            return false;
        building_ = false;
        unscheduleUpdate();
        // A close asked for during the building is carried out now, in place of drawing.
        if (closePending_)
            setClosedEvent();
        else
            finishRows();
        return false;
    }
    Layout::Component* pattern = layout_.find(kTemplate);
    // The tag holds the row's index; touch handlers take kRowTag off it to find the card again.
    Layout::Component* row = layout_.copy(kTemplate, kRowTag + int(storeListUI.size()));
    if (!pattern || !row) {
        // Without a template no row can be made; the list is drawn with what there is.
        building_ = false;
        unscheduleUpdate();
        if (dataReady_)
            finishRows();
        return false;
    }
    const float height = pattern->getContentSize().height;
    // Rows lie one height apart: with the template at 10 and 80 high, row 3 stands at 250.
    row->setPosition({pattern->getPositionX(), pattern->getPositionY() + float(storeListUI.size()) * height});
    storeListUI.emplace_back(row);
    return true;
}

// The wait ends here and not when the reply comes, as rows may still be missing at that time.
void PetCardSelect::finishRows() {
    closeNetWait();
    updatePetCardUI();
}

// Gives the tick of a row. A row without a parent has been taken out of the list because no card
// fell to it, and counts as absent.
engine::Node* PetCardSelect::getPetCardWithIndex(int index) const {
    if (index < 0 || size_t(index) >= storeListUI.size() || !storeListUI[size_t(index)]->getParent())
        return nullptr;
    return LayoutView(storeListUI[size_t(index)].get()).find(kTick);
}

size_t PetCardSelect::builtRows() {
    return storeListUI.size();
}

LayoutView PetCardSelect::row(size_t index) {
    return index < storeListUI.size() ? LayoutView(storeListUI[index].get()) : LayoutView();
}

// After this, attachSurface decodes the layout again and the rows are built from the start.
void PetCardSelect::releaseStore() {
    storeListUI.clear();
    p_editDecode.reset();
}

// Replies.

void PetCardSelect::onReply(NetPackage& package) {
    // Refusals of all message types go one way, before any body is read.
    if (package.getResult() != 0)
        return onRefused(package);
    switch (package.getType()) {
    // The three lists of main cards have the same form, so one handler reads them; the type passed
    // to the response tells them apart.
    case msg::PetCardUpMListReply:
    case msg::PetCardSkillMListReply:
    case msg::PetCardEvoMListReply:
        return onMainCards(package);
    case msg::PetCardUpSListReply:
        return onFeedCards(package);
    case msg::PetCardEvoSListReply:
        return onEvolveMaterials(package);
    case msg::PetCardSaleListReply:
        return onSaleList(package);
    case msg::PetCardSaleConfirmReply:
        return onSold(package);
    default:
        return;
    }
}

void PetCardSelect::onRefused(NetPackage& package) {
    closeNetWait();
    // After a sale of the whole list, a refusal closes the picker without a message.
    if (!soldAll_)
        showRefusal(package);
    closeOnceBuilt();
}

void PetCardSelect::closeOnceBuilt() {
    // While rows are being built, closing is put off. Setting dataReady_ without a list lets
    // buildNextRow pass its test for data once the rows are complete, and closePending_ then makes
    // it close.
    if (building_) {
        closePending_ = true;
        dataReady_ = true;
        return;
    }
    unscheduleUpdate();
    setClosedEvent();
}

// A list that cannot be read changes nothing that is shown; a picker that has shown none would stay hidden
// on the stack, so it goes as a refused one does.
void PetCardSelect::onUnreadableList() {
    closeNetWait();
    if (!isVisible())
        closeOnceBuilt();
}

// The cards must point into the reply given with them. Replacing currentReply_ destroys the
// records of the previous list, so cardList_ changes in the same step.
void PetCardSelect::takeCards(std::unique_ptr<Response> reply, std::vector<PetCardInfoBase*> cards) {
    currentReply_ = std::move(reply);
    cardList_ = std::move(cards);
}

// Cards that the listener holds as material are not offered as the main card, nor twice as material.
void PetCardSelect::dropMasterAndMaterials() {
    // Takes out the listener's materials alone; the main card stays in the list, where fillRow
    // ticks it.
    if (!listener_)
        return;
    for (PetCardInfoBase* material : listener_->getSupplementPetCard()) {
        std::erase_if(cardList_,
                      [material](const PetCardInfoBase* card) { return sameCard(card, material); });
    }
}

// Calls update itself because no update is scheduled when the store already had enough rows; the
// list would then not be drawn. If rows are still missing, this builds one more and later frames
// go on.
void PetCardSelect::listReady() {
    dataReady_ = true;
    update(0);
    setVisible(true);
}

void PetCardSelect::onMainCards(NetPackage& package) {
    auto reply = std::make_unique<PetCardUpMListResponse>(package.getType());
    reply->read(package);
    if (package.truncated())
        return onUnreadableList();
    auto cards = pointersTo(reply->cards);
    takeCards(std::move(reply), std::move(cards));
    dropMasterAndMaterials();
    listReady();
}

void PetCardSelect::onFeedCards(NetPackage& package) {
    auto reply = std::make_unique<PetCardUpSListResponse>();
    reply->read(package);
    if (package.truncated())
        return onUnreadableList();
    const PetCardInfoBase* main = listener_ ? listener_->getMasterPetCard() : nullptr;
    // A list that holds just the main card counts as empty too, as a card cannot be fed to itself.
    if (reply->cards.empty() || (reply->cards.size() == 1 && sameCard(reply->cards.front().get(), main))) {
        closeNetWait();
        showError(text(kNothingToFeed));
        return setClosedEvent();
    }
    auto cards = pointersTo(reply->cards);
    takeCards(std::move(reply), std::move(cards));
    // The main card leaves the list here; cards already held as material stay, and fillRow shows
    // them as picked.
    std::erase_if(cardList_, [main](const PetCardInfoBase* card) { return sameCard(card, main); });
    listReady();
}

void PetCardSelect::onEvolveMaterials(NetPackage& package) {
    auto reply = std::make_unique<PetCardEvoSListResponse>();
    reply->read(package);
    if (package.truncated())
        return onUnreadableList();
    // Here an empty list alone ends the picker; the main card is taken out afterwards.
    if (reply->cards.empty()) {
        setVisible(false);
        showError(text(kNothingToEvolveWith));
        setClosedEvent();
        return closeNetWait();
    }
    const PetCardInfoBase* main = listener_ ? listener_->getMasterPetCard() : nullptr;
    auto cards = pointersTo(reply->cards);
    takeCards(std::move(reply), std::move(cards));
    std::erase_if(cardList_, [main](const PetCardInfoBase* card) { return sameCard(card, main); });
    listReady();
}

void PetCardSelect::onSaleList(NetPackage& package) {
    auto reply = std::make_unique<PetCardSaleListResponse>();
    reply->read(package);
    if (package.truncated())
        return onUnreadableList();
    auto cards = pointersTo(reply->cards);
    takeCards(std::move(reply), std::move(cards));
    listReady();
}

// Shows the server's text and asks for the lists anew. The net wait stays open for the sale list,
// whose reply ends it.
void PetCardSelect::onSold(NetPackage& package) {
    PetCardSaleConfirmResponse reply;
    reply.read(package);
    // An answer that cannot be read asks for no list, whose reply would have ended the wait.
    if (package.truncated())
        return closeNetWait();
    showError(reply.text);
    layout_.setText("tx6", "0");
    SendHandler::sendMessage(PetCardSaleListRequest());
    // Rows and picks forget the sold cards at once: a touch before the new list comes finds no
    // card, and sell finds nothing to send.
    clearRows();
    selected_.clear();
    SendHandler::sendMessage(PetCardListRequest());
    setVisible(true);
}

// Drawing.

void PetCardSelect::clearRows() {
    rowCards_.assign(storeListUI.size(), nullptr);
    for (auto& row : storeListUI)
        LayoutView(row.get()).empty(kIcon);
}

// Draws the whole list again from cardList_. The picks start empty and are filled again by fillRow
// from what the listener holds.
void PetCardSelect::updatePetCardUI() {
    soldAll_ = false;
    if (qv::UIScrollView* view = layout_.scrollView("hd"))
        view->lookAt(0, 0);
    Layout::Component* pane = layout_.get("hd");
    rowCards_.assign(storeListUI.size(), nullptr);
    selected_.clear();
    const size_t rows = std::min(storeListUI.size(), capacity());
    for (size_t index = 0; index < rows; ++index) {
        Layout::Component* row = storeListUI[index].get();
        row->setVisible(true);
        if (index >= cardList_.size()) {
            // A row without a card leaves the pane but stays in the store, and is added again when
            // a longer list needs it. With three cards and fifty rows, rows 3 to 49 go.
            if (pane && row->getParent())
                pane->removeComponent(row, false);
            continue;
        }
        fillRow(index, *cardList_[index]);
        if (pane && !row->getParent())
            pane->addComponent(row);
    }
    // Comes after rows were added and removed, as the bounds depend on them.
    if (qv::UIScrollView* view = layout_.scrollView("hd"))
        view->resetBounds();
    setCanSelect(int(selected_.size()) < selectLimit_);
    if (mode_ == kUpgradeFeed)
        showUpgradeTotals();
    if (mode_ == kEvolveMaterial && int(selected_.size()) < selectLimit_)
        layout_.hide("b1");
}

// Writes one card into a row that may have shown another before, so each mark is set or hidden
// explicitly and both toggles start unticked.
void PetCardSelect::fillRow(size_t index, PetCardInfoBase& card) {
    const LayoutView row(storeListUI[index].get());
    rowCards_[index] = &card;
    row.setText("tx1", qv::stringFormat("{0%d}/{1%d}", int(card.level), int(card.maxLevel)));
    row.setText("tx2", card.name, qualityColor(card.getQualityColor()));
    row.setText("hsxl", card.seriesText, qualityColor(card.seriesColour));
    row.setText("tx4", qv::stringFormat("{0%d}-{1%d}", int64_t(card.rangeLow), int64_t(card.rangeHigh)));
    row.setText("tx5", card.infoText);
    if (card.called) {
        row.show("dqzh");
        row.hide("txxs3", "tx3", "txxs6");
    } else {
        row.hide("dqzh", "txxs6");
        row.show("txxs3", "tx3");
        if (mode_ == kUpgradeFeed) {
            // The cast holds because in this mode the cards come from the feed list, whose records
            // are of the upgrade type.
            row.setNumber("tx3", static_cast<const PetCardInfoUpgrade&>(card).materialExp);
        } else if (mode_ == kSale) {
            row.hide("txxs3");
            row.show("txxs6");
            row.setNumber("tx3", card.salePrice);
            layout_.setText("tx6", "0");
        } else {
            row.hide("txxs3", "tx3");
        }
    }

    showPetCardIn(row, kIcon, card, false);
    row.setChecked(kTick, false);
    row.setChecked(kRowToggle, false);
    row.show(kTick, kRowToggle);

    if (picksOne()) {
        row.hide(kTick);
        if (sameCard(listener_ ? listener_->getMasterPetCard() : nullptr, &card)) {
            row.setChecked(kTick, true);
            row.setChecked(kRowToggle, true);
            // The listener gets this list's record in place of the one it held for the same card.
            listener_->setMasterPetCard(&card);
        }
    } else if (mode_ == kUpgradeFeed || mode_ == kEvolveMaterial) {
        std::vector<PetCardInfoBase*> held =
            listener_ ? listener_->getSupplementPetCard() : std::vector<PetCardInfoBase*>{};
        if (findAndDeletList(held, &card, false)) {
            row.setChecked(kTick, true);
            row.setChecked(kRowToggle, true);
            // The pick is this list's record and not the listener's: setCanSelect looks for picks
            // by address and would not find the other one.
            selected_.push_back(&card);
        }
        if (mode_ == kEvolveMaterial)
            showMaterialCount();
    }
}

// Opens or closes the list for further picks. When closed, rows that are not picked lose their
// tick and toggle, while picked rows keep theirs so that a pick can be taken back.
void PetCardSelect::setCanSelect(bool canSelect) {
    for (size_t index = 0; index < storeListUI.size(); ++index) {
        const LayoutView row(storeListUI[index].get());
        row.setVisible(kTick, !picksOne());
        if (canSelect) {
            row.show(kRowToggle);
            continue;
        }
        const PetCardInfoBase* card = index < rowCards_.size() ? rowCards_[index] : nullptr;
        if (card && std::ranges::find(selected_, card) == selected_.end())
            row.hide(kTick, kRowToggle);
    }
    // Evolution can be confirmed only with the picks complete, which is when no more can be
    // chosen.
    if (mode_ == kEvolveMaterial)
        layout_.setVisible("b1", !canSelect);
}

// Finds a card by id and tells whether it was there; it is removed from the list only if `erase`
// is set.
bool PetCardSelect::findAndDeletList(std::vector<PetCardInfoBase*>& list, const PetCardInfoBase* card,
                                     bool erase) {
    const auto found =
        std::ranges::find_if(list, [card](const PetCardInfoBase* each) { return sameCard(each, card); });
    if (found == list.end())
        return false;
    if (erase)
        list.erase(found);
    return true;
}

// The bonus is the main card's percentage of each card's experience, each share rounded down by itself.
PetCardSelect::Totals PetCardSelect::upgradeTotals() const {
    const PetCardInfoBase* main = listener_ ? listener_->getMasterPetCard() : nullptr;
    const uint32_t percent = main ? main->bonusPercent : 0;
    Totals totals;
    for (const PetCardInfoBase* card : selected_) {
        const auto& feed = static_cast<const PetCardInfoUpgrade&>(*card);
        totals.cost += feed.materialCost;
        totals.exp += feed.materialExp;
        // At 10 percent, cards worth 155 and 37 give 15 + 3 = 18, while their sum of 192 would
        // give 19.
        totals.bonus += feed.materialExp * percent / 100;
    }
    return totals;
}

// Shows cost, experience and what is left to the cap, and closes the list once the picks exceed
// it.
void PetCardSelect::showUpgradeTotals() {
    const Totals totals = upgradeTotals();
    const PetCardInfoBase* main = listener_ ? listener_->getMasterPetCard() : nullptr;
    const uint32_t room = main ? main->expToCap : 0;
    layout_.setNumber("tx3", totals.cost);

    if (Layout::Component* experience = layout_.get("tx4")) {
        // The labels made by an earlier call go first, or they would lie under the new figures.
        while (experience->getChildByTag(kMadeTag))
            experience->removeChildByTag(kMadeTag);
        if (totals.bonus > 0) {
            // With a bonus two labels replace the plain number: 155 with a bonus of 15 reads 155
            // in white, followed by +15 in green.
            layout_.setText("tx4", "");
            engine::LabelTTF* base =
                outlinedLabel(std::to_string(totals.exp), kTotalsFontSize, rgb::kWhite, kPetCardLabelFont);
            base->setAnchorPoint({0, 1});
            base->setPosition({0, 0});
            base->setTag(kMadeTag);
            // Inside the flipped label it stands the right way up already.
            engine::LabelTTF* bonus = engine::LabelTTF::labelWithStringCBG(
                qv::stringFormat("+{0%d}", int64_t(totals.bonus)), kPetCardLabelFont, kTotalsFontSize,
                kOutline, rgb::kGreen, rgb::kBlack);
            bonus->setAnchorPoint({0, 0});
            bonus->setPosition({base->getContentSize().width, 0});
            bonus->setTag(kMadeTag);
            base->addChild(bonus);
            experience->addChild(base);
        } else {
            layout_.setNumber("tx4", totals.exp);
        }
    }

    // Widened before the addition, so that the sum cannot wrap at 32 bits.
    const uint64_t gained = uint64_t(totals.exp) + totals.bonus;
    // With room for 500, picks worth 480 leave 20 to show, and picks worth 520 stop further
    // picking and show 0. If there is room but the number of picks has reached the limit, neither
    // branch runs and the list stays closed as the caller set it. Without a main card the room is
    // 0, so any gain closes the list.
    if (room < gained)
        setCanSelect(false);
    else if (int(selected_.size()) < selectLimit_)
        setCanSelect(true);
    layout_.setNumber("tx5", gained < room ? int64_t(room - gained) : 0);
}

void PetCardSelect::showMaterialCount() {
    // The material is the open evolution page's; the number it takes is this picker's limit.
    if (const PetCardEvolution* evolution = collection_ ? collection_->evolutionScreen.get() : nullptr)
        layout_.setText("tx1", evolution->materialName(), qualityColor(evolution->materialColour()));
    layout_.setText("tx2", qv::stringFormat("{0%d}/{1%d}", int(selected_.size()), selectLimit_));
}

void PetCardSelect::showSaleTotal() {
    uint64_t total = 0;
    for (const PetCardInfoBase* card : selected_)
        total += card->salePrice;
    layout_.setNumber("tx6", int64_t(total));
}

// Touches.

PetCardInfoBase* PetCardSelect::cardOfRow(const Layout::Component& component) const {
    // Null for a tag outside the rows, and for a row that shows no card.
    const int index = component.getTag() - kRowTag;
    return index >= 0 && size_t(index) < rowCards_.size() ? rowCards_[size_t(index)] : nullptr;
}

void PetCardSelect::touchIcon(Layout::Component& component) {
    // A row is a copy of the template, whose name it keeps; only the row's icon holds the card.
    const int index = component.getTag() - kRowTag;
    if (index >= 0 && size_t(index) < storeListUI.size() && storeListUI[size_t(index)].get() == &component)
        return;
    const PetCardInfoBase* card = cardOfRow(component);
    if (!card)
        return;
    // Main-card modes ask for a detail mode of their own, the picker's mode moved by
    // kDetailOfPicker; the others use that of the card screen.
    const uint8_t detailMode = picksOne() ? uint8_t(mode_ + kDetailOfPicker) : uint8_t(kDetailOfCardScreen);
    SendHandler::sendMessage(PetCardDetailRequest(card->id, detailMode));
    showNetWait();
}

void PetCardSelect::touchPick(Layout::Component& component) {
    PetCardInfoBase* card = cardOfRow(component);
    if (!card)
        return;
    if (picksOne()) {
        if (listener_)
            listener_->setMasterPetCard(card);
        return setClosedEvent();
    }
    if (mode_ == kNone)
        return;
    const size_t index = size_t(component.getTag() - kRowTag);
    const LayoutView row(storeListUI[index].get());
    // Removing doubles as the test: true means the card was picked and is now taken out, so the
    // ticks get the opposite value.
    const bool picked = findAndDeletList(selected_, card, true);
    row.setChecked(kTick, !picked);
    row.setChecked(kRowToggle, !picked);
    if (!picked)
        selected_.push_back(card);
    // Goes by the number of picks alone and must come before showUpgradeTotals, which may still
    // close the list because of the experience.
    setCanSelect(int(selected_.size()) < selectLimit_);
    if (mode_ == kUpgradeFeed)
        showUpgradeTotals();
    else if (mode_ == kEvolveMaterial)
        showMaterialCount();
    else if (mode_ == kSale)
        showSaleTotal();
}

// Tells the player why no more cards can be picked. In feeding both reasons are tested, so both
// messages can come from one touch.
void PetCardSelect::touchLimitArea() {
    if (mode_ == kUpgradeFeed) {
        if (int(selected_.size()) >= selectLimit_)
            showError(text(kPickedEnough));
        const PetCardInfoBase* main = listener_ ? listener_->getMasterPetCard() : nullptr;
        const Totals totals = upgradeTotals();
        if (main && uint64_t(totals.exp) + totals.bonus >= main->expToCap)
            showError(text(kExperienceFull));
    } else if (mode_ == kEvolveMaterial && int(selected_.size()) >= selectLimit_) {
        showError(text(kMaterialsComplete));
    }
}

void PetCardSelect::sellPicked() {
    if (selected_.empty())
        return;
    // One picked card of quality 3 or more is enough for the question; otherwise the sale goes out
    // at once.
    const bool rare = std::ranges::any_of(
        selected_, [](const PetCardInfoBase* card) { return card->quality > kCommonQuality; });
    if (rare) {
        boxes_.open({.text = text(kRareAmongSold),
                     .onOk = {this, &PetCardSelect::sell},
                     .okCommand = "sale",
                     .cancelCommand = "cancle",
                     .event = PopUpEvent::OneAtATime});
        return;
    }
    sell();
}

// The box's answer comes later: a list heard meanwhile has cleared the picks that it asked about, and then
// there is nothing to sell.
void PetCardSelect::sell() {
    if (selected_.empty())
        return;
    // The request names the cards by id, so it does not depend on the records that a later list
    // replaces.
    std::vector<uint64_t> ids;
    ids.reserve(selected_.size());
    for (const PetCardInfoBase* card : selected_)
        ids.push_back(card->id);
    SendHandler::sendMessage(PetCardSaleConfirmRequest(ids));
    showNetWait();
    // Remembers that nothing will be left to list, for example 12 picks out of 12 cards; onRefused
    // reads it, and the next drawn list resets it.
    soldAll_ = selected_.size() == cardList_.size();
}

} // namespace quivane
